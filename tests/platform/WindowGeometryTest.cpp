/*
 * Writes window geometry to a file and reads it back, then checks where a remembered window lands
 * on a given list of displays. The file tests go through one path in a temporary folder, and a
 * refused file must yield no geometry and leave both its reason and its path in the log. The
 * placement test touches no file: it hands placedOn the display areas and compares the whole
 * result.
 */
#include "platform/host/WindowGeometry.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }
    // Truncating leaves nothing of an earlier case in the file, and the temporary stream closes at
    // the end of the statement, so read sees all of the text.
    void store(const std::string& text) const { std::ofstream(path, std::ios::trunc) << text; }
    testing::TempDir work;
    // Built from work, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path = (work.path() / WindowGeometry::kFileName).string();
};

TEST_F(WindowGeometryTest, WhatIsWrittenIsReadBackAndNoFileIsNoGeometry) {
    EXPECT_FALSE(WindowGeometry::read(path).has_value());
    // A negative x is valid, as a display may lie left of the main one, so the sign must survive
    // the file.
    const WindowGeometry g{-300, 45, 1600, 900, true};
    ASSERT_TRUE(g.write(path));
    const std::optional<WindowGeometry> leida = WindowGeometry::read(path);
    ASSERT_TRUE(leida.has_value());
    EXPECT_EQ(*leida, g);
    // A file written by hand in another order, with Windows line ends, reads the same.
    store("maximised 0\r\nheight 1500\r\nwidth 800\r\ny 10\r\nx 20\r\n");
    EXPECT_EQ(WindowGeometry::read(path), (WindowGeometry{20, 10, 800, 1500, false}));
}

TEST_F(WindowGeometryTest, ADamagedFileIsLoggedAndIgnored) {
    // Each text departs from a good file in one point, so only the reason named beside it can
    // explain the refusal. 99999999999 is all digits but does not fit a 32-bit integer.
    const struct {
        const char* texto;
        const char* motivo;
    } casos[] = {
        {"x 1\ny 2\nwidth 800\nmaximised 0\n", "no \"height\""},
        {"x 1\ny 2\nwidth 800\nheight wide\nmaximised 0\n", "\"height\" is not a whole number"},
        {"x 1\ny 2\nwidth 800\nheight 900px\nmaximised 0\n", "\"height\" is not a whole number"},
        {"x 1\ny 2\nwidth 80\nheight 900\nmaximised 0\n", "a size of 80x900"},
        {"x 1\ny 2\nwidth 800\nheight -900\nmaximised 0\n", "a size of 800x-900"},
        {"x 1\ny 2\nwidth 800\nheight 900\nmaximised 7\n", "\"maximised\" is neither 0 nor 1"},
        {"x 1\ny 2\nwidth 800\nheight 900\nmaximised 0\ncolour 3\n", "unknown key \"colour\""},
        {"x 1 2\ny 2\nwidth 800\nheight 900\nmaximised 0\n", "more than a key and a value"},
        {"x 99999999999\ny 2\nwidth 800\nheight 900\nmaximised 0\n", "\"x\" is not a whole number"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Two cases share the same reason, so a line left by the earlier one would let the later
        // one pass.
        Log::clearLines();
        store(c.texto);
        EXPECT_FALSE(WindowGeometry::read(path).has_value());
        EXPECT_TRUE(Log::contains(c.motivo));
        EXPECT_TRUE(Log::contains(path));
    }
}

TEST_F(WindowGeometryTest, TheWindowOpensOnADisplayThereIsNow) {
    using Area = WindowGeometry::Area;
    const std::vector<Area> dos = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    const std::vector<Area> uno = {{0, 0, 1920, 1040}};
    // Centring halves the space left on the first area: a 700x900 window on 1920x1040 goes to x
    // (1920 - 700) / 2 = 610 and y (1040 - 900) / 2 = 70. A window that still overlaps a display
    // is not centred.
    const struct {
        const char* caso;
        WindowGeometry recordada;
        std::vector<Area> pantallas;
        WindowGeometry esperada;
    } casos[] = {
        {"on the main display: as it was", {100, 50, 600, 900, false}, uno, {100, 50, 600, 900, false}},
        {"on the second display: stays there", {2100, 60, 700, 900, true}, dos, {2100, 60, 700, 900, true}},
        {"its monitor unplugged: centred on the main one", {2100, 60, 700, 900, false}, uno, {610, 70, 700, 900, false}},
        {"far above every display: centred", {100, -5000, 600, 900, false}, dos, {660, 70, 600, 900, false}},
        {"partly off the right edge: kept where it is", {1700, 100, 600, 800, false}, uno, {1700, 100, 600, 800, false}},
        {"larger than its display: shrunk onto it", {1950, 10, 1600, 1400, false}, dos, {1920, 0, 1280, 1024, false}},
        {"larger than the main display and off it: shrunk and centred", {5000, 5000, 3000, 2000, false}, uno,
         {0, 0, 1920, 1040, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.recordada.placedOn(c.pantallas), c.esperada);
    }
}

}  // namespace
}  // namespace lirabelle
