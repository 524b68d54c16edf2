// The system's local clock in ticks, for the desktop game. Owned by the application.
#pragma once

#include "platform/base/LocalClock.hpp"

namespace lirabelle {

class DesktopLocalClock : public LocalClock {
public:
    int64_t nowTicks() const override;
    int64_t milliseconds() const override;
};

}  // namespace lirabelle
