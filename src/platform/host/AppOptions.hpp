// The command line of the game: run mode, script, first scene and the folders it uses,
// with the defaults of a desktop installation. Parsed by src/app/lirabelle.cpp and handed
// to the Application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lirabelle {

struct AppOptions {
    bool headless = false;
    std::string script;      // --script FILE; empty for none
    std::string scene;       // --scene NAME; empty for the first scene
    std::string dataDir;     // preference store, thumbnails, the log file
    std::string galleryDir;  // saved pictures
    std::string assetsDir;   // the resource store
    int screenWidth = 1080;
    int screenHeight = 1920;

    // Fills every folder left empty with its default (see the functions below).
    // Returns an error message for bad usage, nullopt on success; --help sets help.
    static std::optional<std::string> parse(const std::vector<std::string>& args, AppOptions& out, bool& help);
    static const char* usage();
    // WxH with both sides from 16 to 16384 (--screen, the autopilot's `window`).
    static bool parseSize(const std::string& text, int& width, int& height);

    // $XDG_DATA_HOME/lirabelle, or ~/.local/share/lirabelle.
    static std::string defaultDataDir();
    // The pictures folder of the user's XDG folder settings + "/lirabelle", or
    // ~/Pictures/lirabelle when no pictures folder is configured.
    static std::string defaultGalleryDir();
    // The resource store found from the running executable (assetsDirBeside), else
    // "assets" in the working folder.
    static std::string defaultAssetsDir();
    // The resource store of an executable in `exeDir`: PREFIX/share/games/lirabelle for
    // PREFIX/bin when installed, else the nearest "assets" folder of a build tree at most
    // three folders up (build/<preset>/assets for build/<preset>/src/app). A folder counts
    // only when it holds Data/app.xml.
    static std::optional<std::filesystem::path> assetsDirBeside(const std::filesystem::path& exeDir);
    // Reads XDG_PICTURES_DIR from a user-dirs.dirs text; "$HOME" is expanded.
    static std::optional<std::string> picturesDirFromUserDirs(const std::string& text, const std::string& home);
};

}  // namespace lirabelle
