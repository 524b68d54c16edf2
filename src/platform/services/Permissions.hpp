// Runtime permissions by their Android names. An interface: DesktopPermissions grants
// everything, ScriptedPermissions is set by tests and the autopilot's `permission` line.
// The start-up scene asks for storage; the picture capture checks both.
#pragma once

#include <functional>
#include <string>

namespace lirabelle {

class Permissions {
public:
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kReadGallery = "android.permission.READ_EXTERNAL_STORAGE";

    virtual ~Permissions() = default;
    virtual bool granted(const std::string& permission) const = 0;
    // Asks the user; `done` runs on the main thread with the answer.
    virtual void request(const std::string& permission, std::function<void(bool granted)> done) = 0;
};

}  // namespace lirabelle
