/*
 * Posts each answer to the queue with the setting read at request time, so a later set() does not
 * change an answer already posted.
 */
#include "platform/autopilot/ScriptedPermissions.hpp"

namespace lirabelle {

bool ScriptedPermissions::granted(const std::string& permission) const {
    const auto it = granted_.find(permission);
    return it == granted_.end() || it->second;
}

void ScriptedPermissions::request(const std::string& permission, std::function<void(bool)> done) {
    requests_.push_back(permission);
    const bool answer = granted(permission);
    if (done) queue_.post([done = std::move(done), answer] { done(answer); });
}

}  // namespace lirabelle
