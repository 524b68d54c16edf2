/*
 * Checks that a rectangle of a picture holds one expected colour, or one expected opacity, within
 * a tolerance. Small textures are built in memory, given a few deviating pixels, and checked
 * directly or after being encoded to a file and read back. A check yields an error text, a count
 * of pixels off and the first of them; ok() has to fail for an error as well as for a wrong pixel.
 * The script tests cover the text lines that carry the same rectangle, expected value and
 * tolerance.
 */
#include "platform/media/PictureRegion.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/autopilot/AutopilotScript.hpp"
#include "platform/media/ImageEncoder.hpp"

namespace lirabelle {
namespace {

constexpr uint32_t kFondo = 0xFFFFF5F7u;    // 255 245 247, the editor's backdrop
// It differs from the backdrop by at least 165 in each channel, far beyond the tolerances used
// here.
constexpr uint32_t kControl = 0xFF5A3A3Au;  // a dark outline

// The width is widened before the multiplication, so the product is worked out as a size_t and not
// as an int.
Texture lamina(int w, int h) { return Texture(w, h, std::vector<uint32_t>(static_cast<std::size_t>(w) * h, kFondo)); }

// Expects the backdrop colour and leaves alpha at its default, which keeps the check on colour.
// Tests that need another expectation change the fields afterwards.
PictureRegion region(int x, int y, int w, int h, int tol = 0) {
    PictureRegion r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.red = 255;
    r.green = 245;
    r.blue = 247;
    r.tolerance = tol;
    return r;
}

TEST(PictureRegionTest, OnePixelOfAnotherColourInsideTheRectangleIsFoundAndNamed) {
    Texture t = lamina(40, 30);
    // Pixels are stored row by row from the top, so the index is 21 * 40 + 7 = 847.
    t.pixels()[static_cast<std::size_t>(21) * 40 + 7] = kControl;  // x 7, y 21 from the top
    struct Case {
        PictureRegion r;
        long off;
    };
    // The last three rectangles stop right beside the pixel: 21 rows from 0 end at row 20, and the
    // others start at column 8 and row 22. An edge wrong by one would count it.
    const Case cases[] = {
        {region(0, 0, 40, 30), 1},   // the whole picture
        {region(7, 21, 1, 1), 1},    // just that pixel
        {region(8, 0, 32, 30), 0},   // right of it
        {region(0, 0, 40, 21), 0},   // above it: rows count from the top
        {region(0, 22, 40, 8), 0},   // below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r.x) + " " + std::to_string(c.r.y) + " " + std::to_string(c.r.width) + "x" +
                     std::to_string(c.r.height));
        const auto res = c.r.check(t);
        EXPECT_TRUE(res.error.empty()) << res.error;
        EXPECT_EQ(res.pixelsOff, c.off);
        // The first-pixel fields are compared only where a pixel was off, as there is none to name
        // otherwise.
        if (c.off) {
            EXPECT_EQ(res.firstX, 7);
            EXPECT_EQ(res.firstY, 21);
            EXPECT_EQ(res.firstRed, 0x5A);
            EXPECT_EQ(res.firstGreen, 0x3A);
            EXPECT_EQ(res.firstBlue, 0x3A);
        }
    }
}

TEST(PictureRegionTest, TheToleranceHoldsOnEachChannelUpToItsEdge) {
    Texture t = lamina(4, 1);
    t.pixels()[0] = 0xFFFBF5F7u;  // red 4 less
    t.pixels()[1] = 0xFFFFF9F7u;  // green 4 more
    t.pixels()[2] = 0xFFFFF5F2u;  // blue 5 less
    // A difference equal to the tolerance passes, whether the channel is above or below the
    // expected value. With 3 both pixels fail.
    EXPECT_EQ(region(0, 0, 2, 1, 4).check(t).pixelsOff, 0);
    EXPECT_EQ(region(0, 0, 2, 1, 3).check(t).pixelsOff, 2);
    // Only the third pixel, 5 away in blue, exceeds 4; the fourth is still the plain backdrop.
    EXPECT_EQ(region(0, 0, 4, 1, 4).check(t).pixelsOff, 1);
}

TEST(PictureRegionTest, ARectangleLeavingThePictureOrAMissingFileIsAnErrorNotAPass) {
    const Texture t = lamina(10, 10);
    // Each rectangle breaks one bound of the 10 by 10 picture: left of 0, 11 wide, ending at row 6
    // + 5 = 11, and no width at all.
    for (const PictureRegion& r : {region(-1, 0, 5, 5), region(0, 0, 11, 10), region(5, 6, 5, 5), region(0, 0, 0, 3)}) {
        EXPECT_FALSE(r.check(t).error.empty());
        EXPECT_FALSE(r.check(t).ok());
    }
    EXPECT_FALSE(region(0, 0, 1, 1).checkFile("/nonexistent/capture0.JPG").ok());
}

TEST(PictureRegionTest, AJpegFileOfThePlainColourPassesWithASmallToleranceAndADarkBarFails) {
    const auto dir = std::filesystem::temp_directory_path() / "lirabelle_picture_region";
    std::filesystem::create_directories(dir);
    Texture t = lamina(64, 48);
    // Encoded before the bar is drawn, because both files come from the same texture.
    const auto plano = ImageEncoder::encodeJpeg(t, 75);
    // Rows 40 to 47 fill the last row of the 8 by 8 blocks JPEG works in, which keeps the
    // distortion around the bar far from the upper 24 rows checked last.
    for (int y = 40; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) t.pixels()[static_cast<std::size_t>(y) * 64 + x] = kControl;
    }
    const auto barra = ImageEncoder::encodeJpeg(t, 75);
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // checkFile opens the file.
    std::ofstream(dir / "plano.jpg", std::ios::binary).write(reinterpret_cast<const char*>(plano.data()), plano.size());
    std::ofstream(dir / "barra.jpg", std::ios::binary).write(reinterpret_cast<const char*>(barra.data()), barra.size());
    EXPECT_TRUE(region(0, 0, 64, 48, 4).checkFile((dir / "plano.jpg").string()).ok());
    EXPECT_FALSE(region(0, 0, 64, 48, 4).checkFile((dir / "barra.jpg").string()).ok());
    // Well above the bar, the JPEG's own ringing stays within the tolerance.
    EXPECT_TRUE(region(0, 0, 64, 24, 4).checkFile((dir / "barra.jpg").string()).ok());
    std::filesystem::remove_all(dir);
}

TEST(PictureRegionTest, TheScriptLineNamesFolderFileRectangleColourAndTolerance) {
    auto s = AutopilotScript::parse("expect-pixels gallery capture0.JPG 10 20 300 400 255 245 247 3\n"
                                    "expect-pixels data sendFile.JPG 0 0 1 1 1 2 3\n");
    // The streamed message is evaluated only when the assertion fails, so errors() is not indexed
    // after a successful parse.
    ASSERT_TRUE(s.ok()) << s.errors()[0].message;
    const ScriptLine& a = s.lines()[0];
    EXPECT_EQ(a.command, ScriptCommand::ExpectPixels);
    EXPECT_EQ(a.component, "gallery");
    EXPECT_EQ(a.text, "capture0.JPG");
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);
    EXPECT_EQ(a.width, 300);
    EXPECT_EQ(a.height, 400);
    // The expected red, green and blue travel in the first three tint slots and the tolerance in
    // the fourth.
    EXPECT_EQ(a.tint[0], 255);
    EXPECT_EQ(a.tint[1], 245);
    EXPECT_EQ(a.tint[2], 247);
    EXPECT_EQ(a.tint[3], 3);
    EXPECT_EQ(s.lines()[1].component, "data");
    EXPECT_GT(s.lines()[1].tint[3], 0);  // a tolerance of its own when none is given
    // Each line has one defect: an unknown folder, a zero width, a channel above 255, a missing
    // channel, and a channel that is not a number.
    for (const char* bad : {"expect-pixels home a.png 0 0 1 1 0 0 0", "expect-pixels data a.png 0 0 0 1 0 0 0",
                            "expect-pixels data a.png 0 0 1 1 256 0 0", "expect-pixels data a.png 0 0 1 1 0 0",
                            "expect-pixels data a.png 0 0 1 1 0 0 x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AutopilotScript::parse(bad).ok());
    }
}

// A clear pixel and an opaque black one have the same colour (premultiplied 0 0 0): only
// the opacity tells them apart, and a PNG file keeps it.
TEST(PictureRegionTest, AnOpacityIsComparedInsteadOfTheColourWhenAskedFor) {
    Texture t(8, 4);  // clear
    t.pixels()[static_cast<std::size_t>(2) * 8 + 5] = 0xFF000000u;  // opaque black at x 5, y 2
    t.pixels()[static_cast<std::size_t>(3) * 8 + 1] = 0x80402020u;  // half clear at x 1, y 3
    PictureRegion negro = region(0, 0, 8, 4);
    negro.red = negro.green = negro.blue = 0;
    // Its stored red is 0x40, or 64, against an expected 0. The clear pixels and the opaque black
    // one match.
    EXPECT_EQ(negro.check(t).pixelsOff, 1);  // only the half-clear pixel's colour is off
    PictureRegion claro = negro;
    // Setting alpha switches the check to opacity, and the black colour no longer counts.
    // Opacities 255 and 128 both differ from 0, and row 2 comes before row 3, so the black pixel
    // is named first.
    claro.alpha = 0;
    const auto r = claro.check(t);
    EXPECT_EQ(r.pixelsOff, 2);
    EXPECT_EQ(r.firstX, 5);
    EXPECT_EQ(r.firstY, 2);
    EXPECT_EQ(r.firstAlpha, 255);
    claro.y = 0;
    // Rows 0 and 1 hold only clear pixels.
    claro.height = 2;
    EXPECT_TRUE(claro.check(t).ok());

    const auto dir = std::filesystem::temp_directory_path() / "lirabelle_picture_region_alpha";
    std::filesystem::create_directories(dir);
    const auto png = ImageEncoder::encodePng(t);
    std::ofstream(dir / "a.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    // Back to the full height, so the file is checked over the same pixels as the texture was.
    claro.height = 4;
    EXPECT_EQ(claro.checkFile((dir / "a.png").string()).pixelsOff, 2);
    PictureRegion medio = claro;
    medio.x = 1;
    medio.y = 3;
    medio.width = medio.height = 1;
    // 0x80 is 128, the opacity of the single pixel this rectangle covers.
    medio.alpha = 128;
    medio.tolerance = 2;
    EXPECT_TRUE(medio.checkFile((dir / "a.png").string()).ok());
    std::filesystem::remove_all(dir);
}

TEST(PictureRegionTest, TheOpacityLineNamesFolderFileRectangleOpacityAndTolerance) {
    auto s = AutopilotScript::parse("expect-alpha gallery avatar_Mia.PNG 0 0 851 54 0 2\n"
                                    "expect-alpha data a.png 1 2 3 4 255\n");
    ASSERT_TRUE(s.ok()) << s.errors()[0].message;
    const ScriptLine& a = s.lines()[0];
    EXPECT_EQ(a.command, ScriptCommand::ExpectAlpha);
    EXPECT_EQ(a.component, "gallery");
    EXPECT_EQ(a.text, "avatar_Mia.PNG");
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.width, 851);
    EXPECT_EQ(a.height, 54);
    // The expected opacity takes the first tint slot; the tolerance stays in the fourth, as on a
    // colour line.
    EXPECT_EQ(a.tint[0], 0);
    EXPECT_EQ(a.tint[3], 2);
    EXPECT_EQ(s.lines()[1].tint[0], 255);
    EXPECT_GT(s.lines()[1].tint[3], 0);  // a tolerance of its own when none is given
    // One defect each: an unknown folder, a zero width, an opacity above 255, none given, one that
    // is not a number, and an extra value after the tolerance.
    for (const char* bad : {"expect-alpha home a.png 0 0 1 1 0", "expect-alpha data a.png 0 0 0 1 0",
                            "expect-alpha data a.png 0 0 1 1 256", "expect-alpha data a.png 0 0 1 1",
                            "expect-alpha data a.png 0 0 1 1 x", "expect-alpha data a.png 0 0 1 1 0 1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AutopilotScript::parse(bad).ok());
    }
}

}  // namespace
}  // namespace lirabelle
