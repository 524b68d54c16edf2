/*
 * Converts between calendar dates and ticks counted from 0001-01-01. Both directions count years
 * from March within 400-year eras of 146097 days, which puts the leap day at the end of the year.
 */
#include "platform/Clock.hpp"

namespace lirabelle {

namespace {
// Days from 0001-01-01 to the given civil date (Howard Hinnant's days_from_civil, shifted).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before: 1970-01-01 is counted in 1969, as day 306
    // after 1 March.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}
}  // namespace

int64_t Clock::ticksFromDate(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return days * kTicksPerDay + (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * kTicksPerSecond;
}

void Clock::dateFromTicks(int64_t ticks, int& year, int& month, int& day, int& hour, int& minute, int& second) {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // Division truncates towards zero, so ticks before year 1 need a borrow: -1 becomes day -1
    // with its last tick, which is 31 December of year 0.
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
    // Taking out the leap days first makes every year 365 days long. On the era's last day,
    // 146096, the final term keeps the result at 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months count from March = 0, so 10 and 11 are January and February, and the year goes up by
    // one for them below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace lirabelle
