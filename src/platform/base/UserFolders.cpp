/*
 * Works out folder paths from environment variables and, for pictures, from the user-dirs.dirs
 * file. Nothing here creates a folder or checks that it exists. Pictures falls back step by step:
 * a usable entry in the file, then the Pictures folder under HOME.
 */
#include "platform/base/UserFolders.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lirabelle {
namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one look the same to the callers.
    return v ? std::string(v) : std::string();
}

}  // namespace

std::optional<fs::path> UserFolders::gameData() {
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/') return fs::path(xdg) / "lirabelle";
    const std::string home = env("HOME");
    if (home.empty()) return std::nullopt;
    return fs::path(home) / ".local" / "share" / "lirabelle";
}

std::optional<fs::path> UserFolders::pictures() {
    const std::string home = env("HOME");
    if (home.empty()) return std::nullopt;
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') config = home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (auto dir = picturesDirFromUserDirs(ss.str(), home)) return fs::path(*dir);
    }
    return fs::path(home) / "Pictures";
}

std::optional<std::string> UserFolders::picturesDirFromUserDirs(const std::string& text, const std::string& homeDir) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        auto start = line.find_first_not_of(" \t");
        // The key must be the first thing after any blanks, so a line commented out with # doesn't
        // match.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string v = line.substr(start + key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With home /home/me, $HOME/Photos becomes /home/me/Photos; the 5 is the length of $HOME.
        if (v.rfind("$HOME", 0) == 0) v = homeDir + v.substr(5);
        // The first line with the key decides: an unusable value ends the search.
        if (v.empty() || v[0] != '/' || v == homeDir || v == homeDir + "/") return std::nullopt;
        return v;
    }
    return std::nullopt;
}

}  // namespace lirabelle
