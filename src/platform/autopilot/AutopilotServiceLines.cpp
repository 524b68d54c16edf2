/*
 * Carries out script lines on the services of a running game. Clock, permission and pick lines
 * look up their scripted counterpart through StandIns on each call; without one they log a warning
 * and have no effect. Preference lines go to the store that services_ gives, and a missing store
 * or a PreferenceError comes back as a value or text, so the caller decides what it means for the
 * script. Picked and dropped files are found by the same search, resolvePick.
 */
#include "platform/autopilot/AutopilotServiceLines.hpp"

#include <charconv>

#include "platform/base/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"
#include "platform/autopilot/ScriptedServices.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

namespace {

void noDouble(const std::string& line) {
    Log::warning("autopilot: '" + line + "' needs the scripted services; line ignored");
}

std::string asText(const PreferenceStore::Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char b[32];
        const auto r = std::to_chars(b, b + sizeof b, *d);
        // to_chars writes no terminating zero; the end of the text is r.ptr.
        return std::string(b, r.ptr);
    }
    return std::get<std::string>(v);
}

}  // namespace

AutopilotServiceLines::AutopilotServiceLines(GameServices& services, fs::path scriptDir)
    : services_(services), scriptDir_(std::move(scriptDir)) {}

void AutopilotServiceLines::setClock(const std::string& localDateTime) {
    ManualLocalClock* c = StandIns(services_).clock;
    if (!c) return noDouble("clock " + localDateTime);
    if (!c->setFromText(localDateTime)) Log::error("autopilot: 'clock " + localDateTime + "' is no date; clock unchanged");
}

void AutopilotServiceLines::advanceClock(double hours) {
    ManualLocalClock* c = StandIns(services_).clock;
    if (!c) return noDouble("clock +" + std::to_string(hours));
    c->advanceSeconds(hours * 3600.0);
}

void AutopilotServiceLines::setPermission(const std::string& kind, bool granted) {
    ScriptedPermissions* p = StandIns(services_).permissions;
    if (!p) return noDouble("permission " + kind);
    // Each kind other than "gallery" sets the storage permission; the kind is not checked here.
    p->set(kind == "gallery" ? Permissions::kReadGallery : Permissions::kWriteStorage, granted);
}

std::string AutopilotServiceLines::resolvePick(const std::string& file) const {
    const fs::path path(file);
    std::error_code ec;
    // With ec, a file system failure does not throw but counts as "not there". The working folder
    // wins when both folders hold the file.
    if (path.is_absolute() || fs::exists(path, ec) || scriptDir_.empty()) return file;
    const fs::path beside = scriptDir_ / path;
    // A file found in neither folder comes back as written, not as an error.
    return fs::exists(beside, ec) ? beside.string() : file;
}

void AutopilotServiceLines::setNextPick(const std::string& file, bool cancel) {
    ScriptedPhotoGallery* g = StandIns(services_).gallery;
    if (!g) return noDouble(cancel ? "pick cancel" : "pick " + file);
    if (cancel) {
        g->queuePick(std::nullopt);
    } else {
        g->queuePick(resolvePick(file));
    }
}

void AutopilotServiceLines::dropFile(const std::string& file) {
    if (!droppedFile) return AutopilotServices::dropFile(file);
    droppedFile(resolvePick(file));
}

void AutopilotServiceLines::setAds(const std::string& mode) {
    if (!services_.setAdsMode(mode)) Log::error("autopilot: 'ads " + mode + "' is not an ads mode");
}

AutopilotServices::Preference AutopilotServiceLines::preference(const std::string& key) {
    Preference p;
    PreferenceStore* store = services_.preferences();
    if (!store) return p;
    // wired and present are set one after the other, so that the caller can tell no store, a store
    // without the key and a stored value apart.
    p.wired = true;
    std::string stored = key;
    // storedKeyOf is asked only when key itself is missing, so a direct match wins. Its "" for
    // none ends at the next line.
    if (!store->HasKey(stored) && storedKeyOf) stored = storedKeyOf(key);
    if (stored.empty() || !store->HasKey(stored)) return p;
    p.present = true;
    try {
        p.text = asText(store->GetValue(stored));
    } catch (const PreferenceError& e) {
        // present stays true: the key exists, and the reason takes the place of its value.
        p.text = std::string("(unreadable: ") + e.what() + ")";
    }
    return p;
}

std::string AutopilotServiceLines::setPreference(const std::string& key, const PrefValue& value) {
    PreferenceStore* store = services_.preferences();
    if (!store) return "no preference store open";
    try {
        // The alternative held by value picks the setter, so the integer 5 goes to SetInt and the
        // double 5 to SetFloat, though the log shows "5" for both.
        if (const auto* i = std::get_if<std::int64_t>(&value)) {
            store->SetInt(key, *i);
        } else if (const auto* d = std::get_if<double>(&value)) {
            store->SetFloat(key, *d);
        } else {
            store->SetText(key, std::get<std::string>(value));
        }
    } catch (const PreferenceError& e) {
        return e.what();
    }
    // A refused write has already returned from the catch, so this line names only values the
    // store took.
    Log::info("autopilot: stored '" + key + "' as " + asText(value));
    return {};
}

std::string AutopilotServiceLines::deletePreference(const std::string& key) {
    PreferenceStore* store = services_.preferences();
    if (!store) return "no preference store open";
    try {
        store->DeleteKey(key);
    } catch (const PreferenceError& e) {
        return e.what();
    }
    return {};
}

}  // namespace lirabelle
