/*
 * Grants every request, answering through the queue rather than inside the call.
 */
#include "platform/services/DesktopPermissions.hpp"

namespace lirabelle {

void DesktopPermissions::request(const std::string&, std::function<void(bool)> done) {
    if (done) queue_.post([done = std::move(done)] { done(true); });
}

}  // namespace lirabelle
