#include "platform/host/AppOptions.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lirabelle {
namespace {

TEST(AppOptionsTest, FlagsAndValues) {
    AppOptions o;
    bool help = false;
    auto err = AppOptions::parse({"--headless", "--script", "a.txt", "--scene", "Editor", "--data-dir", "/d",
                                  "--gallery-dir", "/g", "--screen", "1536x2048", "--assets", "/a"},
                                 o, help);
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
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(AppOptions::defaultDataDir(), "/x/data/lirabelle");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored as XDG says
    EXPECT_EQ(AppOptions::defaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/lirabelle");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST(AppOptionsTest, PicturesFolderFromUserDirs) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: no pictures folder
    };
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
            ASSERT_TRUE(got);
            EXPECT_EQ(*got, c.expected);
        } else {
            EXPECT_FALSE(got);
        }
    }
}

}  // namespace
}  // namespace lirabelle
