// The user's folders as the XDG base-directory and user-directory rules name them: the
// game's data folder and the pictures folder. One rule for every default: the command
// line's (AppOptions), the data folder's, the preference store's and the photo gallery's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace lirabelle {

class UserFolders {
public:
    // $XDG_DATA_HOME/lirabelle when XDG_DATA_HOME is an absolute path (anything else is
    // ignored, as the rule says), else $HOME/.local/share/lirabelle; none without either.
    static std::optional<std::filesystem::path> gameData();
    // XDG_PICTURES_DIR of user-dirs.dirs in $XDG_CONFIG_HOME (when absolute) or
    // ~/.config, else ~/Pictures; none without HOME.
    static std::optional<std::filesystem::path> pictures();
    // XDG_PICTURES_DIR in the text of a user-dirs.dirs file, "$HOME" expanded to `home`.
    // None when it is missing, not absolute, or the home folder itself (which is how the
    // settings say "no pictures folder").
    static std::optional<std::string> picturesDirFromUserDirs(const std::string& text, const std::string& home);
};

}  // namespace lirabelle
