// The autopilot's service lines on the scriptable doubles of a GameServices: `clock` sets
// the manual clock, `permission` the scripted permissions, `pick` queues the gallery's next
// answer, `ads` sets the house ads, the preference expectations read its store and `set-pref` / `delete-pref` write it. Made
// by the program entry for a scripted run and handed to the Autopilot (setServices).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/autopilot/AutopilotServices.hpp"

namespace lirabelle {

class GameServices;

class AutopilotServiceLines : public AutopilotServices {
public:
    // scriptDir: where a `pick` file not found in the working folder is looked for.
    AutopilotServiceLines(GameServices& services, std::filesystem::path scriptDir);

    void setClock(const std::string& localDateTime) override;
    void advanceClock(double hours) override;
    void setPermission(const std::string& kind, bool granted) override;
    void setNextPick(const std::string& file, bool cancel) override;
    void setAds(const std::string& mode) override;
    // Found as a `pick` file is, then handed to droppedFile.
    void dropFile(const std::string& file) override;
    // The value under key as text (integers in decimal, floats in their shortest form);
    // when key is missing, the key storedKeyOf gives for it (a character record's key).
    Preference preference(const std::string& key) override;
    // Straight into the store of the data folder, as a damaged or hand-edited save would
    // hold it: nothing of the game's own reading or repair runs.
    std::string setPreference(const std::string& key, const PrefValue& value) override;
    std::string deletePreference(const std::string& key) override;

    // The key a value named `key` may be stored under instead ("" for none).
    std::function<std::string(const std::string& key)> storedKeyOf;
    // Whoever takes a file dropped onto the window (the program entry's start-up).
    std::function<void(const std::string& path)> droppedFile;

    // What a `pick FILE` line hands to the game: FILE as it stands when absolute or present
    // in the working folder, else beside the script when there.
    std::string resolvePick(const std::string& file) const;

private:
    GameServices& services_;
    std::filesystem::path scriptDir_;
};

}  // namespace lirabelle
