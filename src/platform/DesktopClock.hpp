// The system's local clock in ticks, for the desktop game. Owned by the application.
#pragma once

#include "platform/Clock.hpp"

namespace lirabelle {

class DesktopClock : public Clock {
public:
    int64_t nowTicks() const override;
    int64_t milliseconds() const override;
};

}  // namespace lirabelle
