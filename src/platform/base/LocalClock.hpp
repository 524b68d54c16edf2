// The local clock as the game stores it: ticks of 100 ns since 0001-01-01 00:00 local
// time, plus a millisecond tick count for seeding. An interface: DesktopLocalClock reads the
// system, ManualLocalClock is set by tests and the autopilot's `clock` line. The reward
// timers and the random source read it.
#pragma once

#include <cstdint>
#include <string_view>

namespace lirabelle {

class LocalClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // Ticks at 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~LocalClock() = default;
    // Local time now, in ticks.
    virtual int64_t nowTicks() const = 0;
    // Milliseconds of a steady count (since start-up, say); only differences matter.
    virtual int64_t milliseconds() const = 0;

    // Ticks of a proleptic Gregorian date and time (no time zone applied). Out-of-range
    // fields are not checked beyond what the arithmetic needs.
    static int64_t ticksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static void dateFromTicks(int64_t ticks, int& year, int& month, int& day, int& hour, int& minute, int& second);
    // "YYYY-MM-DDTHH:MM:SS" (or with a space for the T; seconds optional) to ticks;
    // false for anything else, including impossible dates.
    static bool parseLocalDateTime(std::string_view text, int64_t& ticks);
};

}  // namespace lirabelle
