/*
 * Gives each hook a default that touches no service. The steering hooks log their line through
 * unwired and return, while the preference hooks also hand back an answer that shows nothing was
 * read or written. An implementation can still call these defaults, as
 * AutopilotServiceLines::dropFile does when it has no receiver.
 */
#include "platform/autopilot/AutopilotServices.hpp"

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {
void unwired(const std::string& what) { Log::warning("autopilot: no service wired for '" + what + "'; line ignored"); }
}  // namespace

void AutopilotServices::setClock(const std::string& t) { unwired("clock " + t); }
void AutopilotServices::advanceClock(double hours) { unwired("clock +" + std::to_string(hours)); }
void AutopilotServices::setPermission(const std::string& kind, bool granted) {
    unwired("permission " + kind + (granted ? " granted" : " denied"));
}
void AutopilotServices::setNextPick(const std::string& file, bool cancel) { unwired(cancel ? "pick cancel" : "pick " + file); }
void AutopilotServices::setAds(const std::string& mode) { unwired("ads " + mode); }
void AutopilotServices::dropFile(const std::string& file) { unwired("drop " + file); }
AutopilotServices::Preference AutopilotServices::preference(const std::string& key) {
    Log::warning("autopilot: no preference store wired to read '" + key + "'");
    // wired stays false here, which tells this case from a store that lacks the key.
    return {};
}
std::string AutopilotServices::setPreference(const std::string& key, const PrefValue&) {
    Log::warning("autopilot: no preference store wired to write '" + key + "'");
    // Must not be empty, since an empty string means success.
    return "no preference store wired";
}
std::string AutopilotServices::deletePreference(const std::string& key) {
    Log::warning("autopilot: no preference store wired to remove '" + key + "'");
    return "no preference store wired";
}

}  // namespace lirabelle
