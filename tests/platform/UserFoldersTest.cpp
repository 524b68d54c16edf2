#include "platform/base/UserFolders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/base/DataFolder.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

using Env = std::optional<std::string>;

// Sets HOME and the XDG variables for one case and puts back what was there.
class EnvFor {
public:
    EnvFor(Env home, Env dataHome, Env configHome) {
        set("HOME", home);
        set("XDG_DATA_HOME", dataHome);
        set("XDG_CONFIG_HOME", configHome);
    }
    ~EnvFor() {
        for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    void set(const char* name, const Env& value) {
        const char* old = std::getenv(name);
        saved_[name] = old ? Env(old) : std::nullopt;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    std::map<std::string, Env> saved_;
};

// The data folder: every reader of the default (the data folder itself, the preference
// store and its inspector) lands in the same place.
TEST(UserFoldersTest, GameDataFollowsXdgDataHomeThenHome) {
    struct Case {
        Env home, dataHome;
        Env expected;
    };
    const Case cases[] = {
        {"/home/ana", "/srv/datos", "/srv/datos/lirabelle"},
        {"/home/ana", std::nullopt, "/home/ana/.local/share/lirabelle"},
        {"/home/ana", "", "/home/ana/.local/share/lirabelle"},
        // A relative XDG_DATA_HOME is ignored, as the rule says.
        {"/home/ana", "datos", "/home/ana/.local/share/lirabelle"},
        {std::nullopt, "/srv/datos", "/srv/datos/lirabelle"},
        {std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home.value_or("(unset)") + " " + c.dataHome.value_or("(unset)"));
        EnvFor env(c.home, c.dataHome, std::nullopt);
        const auto got = UserFolders::gameData();
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (!got) {
            EXPECT_EQ(DataFolder::defaultRoot(), std::filesystem::path("lirabelle-data"));
            EXPECT_TRUE(PreferenceStore::defaultDataDir().empty());
            continue;
        }
        EXPECT_EQ(*got, std::filesystem::path(*c.expected));
        EXPECT_EQ(DataFolder::defaultRoot(), *got);
        EXPECT_EQ(PreferenceStore::defaultDataDir(), *got);
    }
}

// The pictures folder from the user's folder settings, read where XDG_CONFIG_HOME or
// ~/.config puts them; the photo gallery's own default is the same folder.
TEST(UserFoldersTest, PicturesFollowTheUsersFolderSettings) {
    testing::TempDir tmp;
    const std::string home = (tmp.path() / "home").string();
    const std::string config = (tmp.path() / "config").string();
    struct Case {
        const char* where;  // "xdg": in $XDG_CONFIG_HOME, "home": in ~/.config, "": no file
        Env configHome;
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"xdg", config, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home + "/Bilder"},
        {"home", std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Imágenes\"\n",
         home + "/Imágenes"},
        // A relative XDG_CONFIG_HOME is ignored: ~/.config is read.
        {"home", "config", "XDG_PICTURES_DIR=\"/srv/fotos\"\n", "/srv/fotos"},
        // The home folder itself means "no pictures folder".
        {"xdg", config, "XDG_PICTURES_DIR=\"$HOME/\"\n", home + "/Pictures"},
        {"xdg", config, "XDG_PICTURES_DIR=\"$HOME\"\n", home + "/Pictures"},
        {"xdg", config, "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", home + "/Pictures"},
        {"", config, "", home + "/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + ": " + c.text);
        std::filesystem::remove_all(tmp.path());
        const std::string where = c.where;
        if (!where.empty()) {
            const std::string folder = where == "xdg" ? config : home + "/.config";
            std::filesystem::create_directories(folder);
            std::ofstream(folder + "/user-dirs.dirs") << c.text;
        }
        EnvFor env(home, std::nullopt, c.configHome);
        const auto got = UserFolders::pictures();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, std::filesystem::path(c.expected));
        EXPECT_EQ(DesktopPhotoGallery::defaultRoot(), *got);
    }
    EnvFor noHome(std::nullopt, std::nullopt, config);
    EXPECT_FALSE(UserFolders::pictures());
}

}  // namespace
}  // namespace lirabelle
