/*
 * Derives local time from the system clock, and milliseconds from the steady clock, which changes
 * to the wall clock do not move.
 */
#include "platform/services/DesktopLocalClock.hpp"

#include <chrono>
#include <ctime>

namespace lirabelle {

int64_t DesktopLocalClock::nowTicks() const {
    const auto now = std::chrono::system_clock::now();
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(micros / 1'000'000);
    std::tm local{};
    localtime_r(&secs, &local);
    // A microsecond is 10 ticks; at UTC+2 tm_gmtoff is 7200, adding two hours of ticks.
    return kUnixEpochTicks + micros * 10 + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

int64_t DesktopLocalClock::milliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace lirabelle
