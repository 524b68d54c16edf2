// A clock that stands still until told: tests and the autopilot's `clock` line set it.
// Owned by the test or the autopilot run.
#pragma once

#include "platform/base/LocalClock.hpp"

namespace lirabelle {

class ManualLocalClock : public LocalClock {
public:
    explicit ManualLocalClock(int64_t ticks = ticksFromDate(2024, 1, 1, 12, 0, 0)) : ticks_(ticks) {}

    int64_t nowTicks() const override { return ticks_; }
    int64_t milliseconds() const override { return milliseconds_; }

    void setTicks(int64_t ticks) { ticks_ = ticks; }
    void setDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        ticks_ = ticksFromDate(year, month, day, hour, minute, second);
    }
    // Moves both counts forward (or back, with a negative amount).
    void advanceSeconds(double seconds) {
        ticks_ += static_cast<int64_t>(seconds * kTicksPerSecond);
        milliseconds_ += static_cast<int64_t>(seconds * 1000.0);
    }
    void setMilliseconds(int64_t ms) { milliseconds_ = ms; }
    // The autopilot's "YYYY-MM-DDTHH:MM:SS"; false (clock unchanged) when it does not parse.
    bool setFromText(std::string_view localDateTime) { return parseLocalDateTime(localDateTime, ticks_); }

private:
    int64_t ticks_;
    int64_t milliseconds_ = 0;
};

}  // namespace lirabelle
