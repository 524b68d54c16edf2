// Permissions on the desktop: there is no runtime permission, everything is granted.
// Owned by the application.
#pragma once

#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/Permissions.hpp"

namespace lirabelle {

class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(MainThreadQueue& queue) : queue_(queue) {}
    bool granted(const std::string&) const override { return true; }
    void request(const std::string&, std::function<void(bool)> done) override;

private:
    MainThreadQueue& queue_;
};

}  // namespace lirabelle
