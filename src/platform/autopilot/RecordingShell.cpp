/*
 * Records accepted addresses in the order asked without opening anything; a refused one is logged
 * and not recorded.
 */
#include "platform/autopilot/RecordingShell.hpp"

#include "platform/base/Log.hpp"

namespace lirabelle {

bool RecordingShell::openAddress(const std::string& address) {
    if (!isWebAddress(address)) {
        Log::error("shell: refused to open \"" + forLog(address) + "\": not an http or https address");
        return false;
    }
    opened_.push_back(address);
    return true;
}

}  // namespace lirabelle
