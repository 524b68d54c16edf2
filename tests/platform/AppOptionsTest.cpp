/*
 * Turns command lines, environment variables and folders on disk into application options and
 * checks the outcome, both for values given and for defaults worked out from the user's folders.
 * Parsing returns an error text, or nothing on success, and fills the options and the help flag it
 * is handed. The environment belongs to the whole process, so tests that change it put it back,
 * and those that build folders empty them between cases.
 */
#include "platform/host/AppOptions.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

TEST(AppOptionsTest, FlagsAndValues) {
    AppOptions o;
    bool help = false;
    auto err = AppOptions::parse({"--headless", "--script", "a.txt", "--scene", "Editor", "--data-dir", "/d",
                                  "--gallery-dir", "/g", "--screen", "1536x2048", "--assets", "/a"},
                                 o, help);
    // The result holds the error, so empty means success; it is dereferenced only when the check
    // fails.
    ASSERT_FALSE(err) << *err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_EQ(o.scene, "Editor");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.galleryDir, "/g");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.screenWidth, 1536);
    EXPECT_EQ(o.screenHeight, 2048);
    EXPECT_FALSE(help);
}

// Covers an unknown flag, a flag without its value, an empty folder and malformed sizes. "0x100"
// is a width of zero by a height of 100, not a hexadecimal number.
TEST(AppOptionsTest, BadUsage) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--script"}, {"--screen", "1080"}, {"--screen", "0x100"}, {"--screen", "10x20x30"},
             {"--screen", "99999x100"}, {"--data-dir", ""}}) {
        AppOptions o;
        bool help = false;
        EXPECT_TRUE(AppOptions::parse(args, o, help).has_value()) << args[0];
    }
}

TEST(AppOptionsTest, DataDirFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(AppOptions::defaultDataDir(), "/x/data/lirabelle");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored as XDG says
    EXPECT_EQ(AppOptions::defaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/lirabelle");
    // A variable that was not set is removed again, since set but empty is a different condition.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST(AppOptionsTest, PicturesFolderFromUserDirs) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: no pictures folder
    };
    // "$HOME" becomes the second argument, so "$HOME/Bilder" gives /home/u/Bilder. Comments, other
    // keys and leading spaces are passed over. "$HOME/" alone, the home folder itself, counts as
    // no pictures folder.
    const Case cases[] = {
        {"# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr},
        {"XDG_PICTURES_DIR=\"relative\"\n", nullptr},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = AppOptions::picturesDirFromUserDirs(c.text, "/home/u");
        if (c.expected) {
            // Stops here when there is no result, as the next line dereferences it.
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got);
        }
    }
}


// Sets environment variables for one test and puts back what was there.
class EnvFor {
public:
    // An empty optional removes the variable.
    void set(const char* name, const std::optional<std::string>& value) {
        // Only the first call for a name records it; a later one would save the test's own value
        // as the one to restore.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Runs when a failed ASSERT returns early too, so later tests find the environment as it was.
    ~EnvFor() {
        for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    // An empty optional means the variable did not exist.
    std::map<std::string, std::optional<std::string>> saved_;
};

// The command line's defaults: the game's album is a "lirabelle" folder inside the user's
// pictures folder (UserFoldersTest has the folder rules), and the data folder is the XDG one.
TEST(AppOptionsTest, DefaultFoldersAreTheUsersOnes) {
    testing::TempDir tmp;
    const std::string home = (tmp.path() / "home").string();
    struct Case {
        const char* userDirs;  // the text of ~/.config/user-dirs.dirs; nullptr: no file
        std::string gallery;
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder/lirabelle"},
        {nullptr, home + "/Pictures/lirabelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userDirs ? c.userDirs : "no file");
        // Removes the user-dirs file of the case before, which would decide the folder in the case
        // that has none.
        std::filesystem::remove_all(tmp.path());
        if (c.userDirs) {
            std::filesystem::create_directories(home + "/.config");
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before parse looks for it. It does not create folders, hence the line above.
            std::ofstream(home + "/.config/user-dirs.dirs") << c.userDirs;
        }
        // Declared inside the loop, so each case ends with the environment restored.
        EnvFor env;
        env.set("HOME", home);
        // Set on the machine running the test, these two could lead the defaults away from the
        // temporary home.
        env.set("XDG_CONFIG_HOME", std::nullopt);
        env.set("XDG_DATA_HOME", std::nullopt);
        AppOptions o;
        bool help = false;
        ASSERT_FALSE(AppOptions::parse({"--headless"}, o, help));
        EXPECT_EQ(o.galleryDir, c.gallery);
        EXPECT_EQ(o.dataDir, home + "/.local/share/lirabelle");
    }
}

// The store is found from where the executable lies: installed under a prefix, or in a
// build tree; folders that do not hold the application settings are passed by.
TEST(AppOptionsTest, ResourceStoreBesideTheExecutable) {
    testing::TempDir tmp;
    const std::filesystem::path t = tmp.path();
    // What makes a folder a store is its Data/app.xml; the folders listed in `empty` lack it.
    auto store = [&](const std::string& dir) {
        std::filesystem::create_directories(t / dir / "Data");
        std::ofstream(t / dir / "Data" / "app.xml") << "<app firstScene=\"Editor\"/>";
    };
    struct Case {
        std::vector<std::string> stores;  // folders under the temporary one made into stores
        std::vector<std::string> empty;   // folders made without the settings
        std::string exeDir;
        std::optional<std::string> expected;
    };
    // From prefix/bin the store is at ../share/games/lirabelle; from build/release/src/app it is
    // two levels up, in assets. Two levels up from home/.local/bin is home, so the stray
    // home/assets is a candidate that has to be passed over.
    const Case cases[] = {
        {{"prefix/share/games/lirabelle"}, {}, "prefix/bin", "prefix/share/games/lirabelle"},
        // ~/.local/bin with a stray ~/assets holding no store, and the installed store.
        {{"home/.local/share/games/lirabelle"}, {"home/assets"}, "home/.local/bin", "home/.local/share/games/lirabelle"},
        {{"build/release/assets"}, {}, "build/release/src/app", "build/release/assets"},
        {{"build/release/assets"}, {}, "build/release/tests/platform", "build/release/assets"},
        {{}, {"home/assets", "home/.local/share/games/lirabelle"}, "home/.local/bin", std::nullopt},
        {{}, {}, "prefix/bin", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exeDir);
        // A store left by the previous case could be found by this one.
        std::filesystem::remove_all(t);
        for (const auto& s : c.stores) store(s);
        for (const auto& e : c.empty) std::filesystem::create_directories(t / e);
        std::filesystem::create_directories(t / c.exeDir);
        auto got = AppOptions::assetsDirBeside(t / c.exeDir);
        if (c.expected) {
            ASSERT_TRUE(got);
            // Both sides are made canonical, so "..", or a symbolic link in the temporary path,
            // does not make equal folders differ.
            EXPECT_EQ(std::filesystem::weakly_canonical(*got), std::filesystem::weakly_canonical(t / *c.expected));
        } else {
            EXPECT_FALSE(got) << got->string();
        }
    }
}

}  // namespace
}  // namespace lirabelle
