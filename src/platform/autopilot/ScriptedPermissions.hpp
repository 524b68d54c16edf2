// Permissions a test or the autopilot's `permission` line decides; all granted until
// set otherwise. Requests are answered with the current setting and recorded.
#pragma once

#include <map>
#include <vector>

#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/Permissions.hpp"

namespace lirabelle {

class ScriptedPermissions : public Permissions {
public:
    explicit ScriptedPermissions(MainThreadQueue& queue) : queue_(queue) {}

    bool granted(const std::string& permission) const override;
    void request(const std::string& permission, std::function<void(bool)> done) override;

    void set(const std::string& permission, bool granted) { granted_[permission] = granted; }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    MainThreadQueue& queue_;
    std::map<std::string, bool> granted_;
    std::vector<std::string> requests_;
};

}  // namespace lirabelle
