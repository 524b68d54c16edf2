// The hooks through which autopilot lines steer the system services (the local clock,
// permission answers, the image picker, the advertising service) and read and write the
// preference store. The Autopilot calls them; the services' test doubles and the store implement
// them. The default logs each request and does nothing, so scripts that use these lines
// run before the services are wired (the store's expectations then fail: nothing to read).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace lirabelle {

class AutopilotServices {
public:
    virtual ~AutopilotServices() = default;
    // "YYYY-MM-DDTHH:MM:SS", local time.
    virtual void setClock(const std::string& localDateTime);
    virtual void advanceClock(double hours);
    // kind is "gallery" or "storage".
    virtual void setPermission(const std::string& kind, bool granted);
    // The next image pick returns this file, or is cancelled.
    virtual void setNextPick(const std::string& file, bool cancel);
    // A file dropped onto the window, as the window's drop event hands it on.
    virtual void dropFile(const std::string& file);
    // "fill", "nofill", "complete" or "skip".
    virtual void setAds(const std::string& mode);

    struct Preference {
        bool wired = false;    // a store answered
        bool present = false;  // the key exists
        std::string text;      // its value as text
    };
    virtual Preference preference(const std::string& key);

    // Writes value under key (replacing whatever kind it held), or removes key; returns
    // what went wrong, empty when the store took it.
    using PrefValue = std::variant<std::int64_t, double, std::string>;
    virtual std::string setPreference(const std::string& key, const PrefValue& value);
    virtual std::string deletePreference(const std::string& key);
};

}  // namespace lirabelle
