/*
 * Turns the command line into an AppOptions and finds the folders the game uses when none are
 * named. parse walks the arguments once and stops at the first bad one with a message; after the
 * last one it fills each folder still empty from the matching default function. Those defaults ask
 * UserFolders or look around the running executable, and fall back to fixed paths, so no folder is
 * left empty on success.
 */
#include "platform/host/AppOptions.hpp"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/base/UserFolders.hpp"

namespace lirabelle {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// An unset HOME and an empty one both lead to /tmp, so the paths built on the result stay absolute
// instead of starting at the working folder.
std::string home() {
    std::string h = env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

}  // namespace

bool AppOptions::parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    // The whole piece must be a number: "1080x1920x2" fails because its second piece, "1920x2",
    // leaves "x2" unread. The outputs are written as the digits are read, so a caller must not use
    // w and h after a false result.
    auto num = [](std::string_view t, int& out) {
        auto r = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && r.ec == std::errc{} && r.ptr == t.data() + t.size() && out >= 16 && out <= 16384;
    };
    std::string_view sv(s);
    return num(sv.substr(0, x), w) && num(sv.substr(x + 1), h);
}

const char* AppOptions::usage() {
    return "usage: lirabelle [--headless] [--script FILE] [--scene NAME] [--data-dir DIR]\n"
           "                 [--gallery-dir DIR] [--screen WxH] [--assets DIR]\n";
}

std::optional<std::string> AppOptions::parse(const std::vector<std::string>& args, AppOptions& out, bool& help) {
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value it takes, so the loop does not read it again as an option. A
        // value may begin with a dash: "--script --headless" takes "--headless" as the script.
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            into = args[++i];
            return true;
        };
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--script" || a == "--scene" || a == "--data-dir" || a == "--gallery-dir" || a == "--assets" ||
                   a == "--screen") {
            std::string v;
            if (!value(v)) return a + " needs a value";
            if (a == "--script") out.script = v;
            else if (a == "--scene") out.scene = v;
            else if (a == "--data-dir") out.dataDir = v;
            else if (a == "--gallery-dir") out.galleryDir = v;
            else if (a == "--assets") out.assetsDir = v;
            else if (!parseSize(v, out.screenWidth, out.screenHeight)) return "--screen needs WxH between 16 and 16384, got '" + v + "'";
        } else {
            return "unknown argument '" + a + "'";
        }
    }
    if (out.dataDir.empty()) out.dataDir = defaultDataDir();
    if (out.galleryDir.empty()) out.galleryDir = defaultGalleryDir();
    if (out.assetsDir.empty()) out.assetsDir = defaultAssetsDir();
    return std::nullopt;
}

std::string AppOptions::defaultDataDir() {
    if (auto dir = UserFolders::gameData()) return dir->string();
    return home() + "/.local/share/lirabelle";
}

std::optional<std::string> AppOptions::picturesDirFromUserDirs(const std::string& text, const std::string& homeDir) {
    return UserFolders::picturesDirFromUserDirs(text, homeDir);
}

std::string AppOptions::defaultGalleryDir() {
    if (auto dir = UserFolders::pictures()) return (*dir / "lirabelle").string();
    return home() + "/Pictures/lirabelle";
}

std::string AppOptions::defaultAssetsDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto dir = assetsDirBeside(exe.parent_path())) return dir->string();
    }
    return "assets";
}

std::optional<std::filesystem::path> AppOptions::assetsDirBeside(const std::filesystem::path& exeDir) {
    namespace fs = std::filesystem;
    // A folder counts as the store only when it holds the application settings, so that an
    // unrelated "assets" folder above an installed game (~/assets for ~/.local/bin) is passed by.
    auto isStore = [](const fs::path& dir) {
        // The error_code overload does not throw, so a folder that cannot be examined counts as no
        // store and the search goes on.
        std::error_code ec;
        return fs::is_regular_file(dir / "Data" / "app.xml", ec);
    };
    // Installed: PREFIX/bin/lirabelle -> PREFIX/share/games/lirabelle (games' own folder, so
    // that a game installed under ~/.local never shares ~/.local/share/lirabelle, the saves').
    const fs::path installed = exeDir.parent_path() / "share" / "games" / "lirabelle";
    if (isStore(installed)) return installed.lexically_normal();
    // A build tree: build/<preset>/src/app/lirabelle -> build/<preset>/assets.
    fs::path dir = exeDir;
    // Tries exeDir itself and then three parents. From build/x/src/app the tries are app, src and
    // build/x, where the third finds build/x/assets.
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (isStore(dir / "assets")) return dir / "assets";
        // The root folder is its own parent; without this stop it would be tried again.
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

}  // namespace lirabelle
