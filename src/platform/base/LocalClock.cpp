/*
 * Converts between calendar dates and ticks counted from 0001-01-01 00:00, with no time zone
 * applied. The day arithmetic works in closed form on 400-year eras of 146097 days and on years
 * that start in March, which puts the leap day last. ticksFromDate does not check its fields;
 * parseLocalDateTime does so before calling it.
 */
#include "platform/base/LocalClock.hpp"

namespace lirabelle {

namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's days_from_civil, shifted).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 April has month index 1, and (153 + 2) / 5 gives 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01 the shifted year is 0 and doe is 306, so this is -719162 and the function
    // returns 0.
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}
}  // namespace

int64_t LocalClock::ticksFromDate(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kTicksPerDay + (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * kTicksPerSecond;
}

void LocalClock::dateFromTicks(int64_t ticks, int& year, int& month, int& day, int& hour, int& minute, int& second) {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // The remainder takes the sign of ticks, so tick -1 must become the last tick of the day
    // before.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    const int64_t secs = rest / kTicksPerSecond;
    hour = static_cast<int>(secs / 3600);
    minute = static_cast<int>(secs / 60 % 60);
    second = static_cast<int>(secs % 60);
    // civil_from_days on days since 1970.
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365; the era's last day, 146096,
    // gives 145999 / 365 = 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February, which the next line moves
    // to the following year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool LocalClock::parseLocalDateTime(std::string_view text, int64_t& ticks) {
    // Sixteen characters end at the minutes and nineteen include the seconds, which otherwise stay
    // 0.
    if (text.size() != 16 && text.size() != 19) return false;
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, s = 0;
    if (!num(0, 4, y) || text[4] != '-' || !num(5, 2, mo) || text[7] != '-' || !num(8, 2, d) ||
        (text[10] != 'T' && text[10] != ' ') || !num(11, 2, h) || text[13] != ':' || !num(14, 2, mi)) {
        return false;
    }
    if (text.size() == 19 && (text[16] != ':' || !num(17, 2, s))) return false;
    // February allows 29 here; the leap test then refuses 2023-02-29 and 1900-02-29 but accepts
    // 2000-02-29.
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap) || h > 23 ||
        mi > 59 || s > 59) {
        return false;
    }
    // ticks is written only on success, so a refused text leaves the caller's value alone.
    ticks = ticksFromDate(y, mo, d, h, mi, s);
    return true;
}

}  // namespace lirabelle
