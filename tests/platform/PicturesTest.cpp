/*
 * Cuts pictures out of rendered frames, encodes and decodes them, and stores bytes under file
 * names in a data folder. Row order is the thread through the picture tests: frames and textures
 * start at the top row, while a captured RgbImage starts at the bottom one, and the encoders turn
 * it over so that a decoded file is upright. Expected colours are worked out from pixel positions,
 * so a shifted or flipped read shows up as a wrong value. The folder tests work on real files in a
 * directory of their own.
 */
#include <gtest/gtest.h>

#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/media/ImageDecoder.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// A frame whose pixel colour encodes its position: red = x, green = row from the top.
Frame positionFrame(int w, int h) {
    // A channel keeps the low 8 bits of a coordinate, so positions past 255 wrap: x = 415 is
    // stored as 159.
    Frame f(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) f.pixels()[y * w + x] = 0xFF000000u | ((x & 0xFF) << 16) | ((y & 0xFF) << 8);
    return f;
}

TEST(ScreenCaptureTest, RowsCountFromTheBottomEdge) {
    Frame f = positionFrame(6, 5);
    RgbImage all = ScreenCapture::capture(f);
    ASSERT_EQ(all.width(), 6);
    ASSERT_EQ(all.height(), 5);
    EXPECT_EQ(all.pixel(0, 0), 0x000400u) << "row 0 is the frame's last row";
    EXPECT_EQ(all.pixel(5, 4), 0x050000u) << "the top row is the frame's first";

    // The y of the rectangle also counts from the bottom. Picture row 0 is frame row 5 - 1 - 1 = 3
    // and picture row 1 is frame row 2; columns start at x = 2.
    RgbImage part = ScreenCapture::readRect(f, 2, 1, 3, 2);
    ASSERT_EQ(part.width(), 3);
    EXPECT_EQ(part.pixel(0, 0), 0x020300u);
    EXPECT_EQ(part.pixel(2, 1), 0x040200u);
}

TEST(ScreenCaptureTest, SceneAndThumbnailRectanglesOfAPhoneScreen) {
    // 1080 x 1920: the scene picture is the full width from row 499 up to the top; the
    // thumbnail 270 x 270 at x = 415, y = 1559.
    Frame f = positionFrame(1080, 1920);
    // 499 + 1421 = 1920, so the last picture row is the frame's first. Row 0 is frame row 1420,
    // whose low 8 bits are 140.
    RgbImage scene = ScreenCapture::readRect(f, 0, 499, 1080, 1421);
    EXPECT_EQ(scene.pixel(7, 1420), 0x070000u) << "top row of the picture is the top of the screen";
    EXPECT_EQ(scene.pixel(7, 0), ((7u << 16) | (((1920 - 1 - 499) & 0xFF) << 8)));
    RgbImage icon = ScreenCapture::readRect(f, 415, 1559, 270, 270);
    // The thumbnail's top row is 1559 + 269 = 1828 from the bottom, which is frame row 91.
    EXPECT_EQ(icon.pixel(0, 269), (((415u & 0xFF) << 16) | (((1920 - 1 - 1828) & 0xFF) << 8)));
}

TEST(ScreenCaptureTest, OutsideTheFrameReadsBlack) {
    Frame f(4, 4);
    f.fill(0xFFFFFFFFu);
    // Covers x -2 to 1 and y 3 to 5 of a 4 by 4 frame. Picture columns 2 and 3 in row 0 are the
    // part inside; the columns to their left and the rows above are outside.
    RgbImage r = ScreenCapture::readRect(f, -2, 3, 4, 3);
    EXPECT_EQ(r.pixel(0, 0), 0u);
    EXPECT_EQ(r.pixel(2, 0), 0xFFFFFFu);
    EXPECT_EQ(r.pixel(3, 0), 0xFFFFFFu);
    EXPECT_EQ(r.pixel(2, 1), 0u) << "above the top edge";
    EXPECT_TRUE(ScreenCapture::readRect(f, 100, 100, 2, 2).pixel(1, 1) == 0u);
}

TEST(ScreenCaptureTest, DirectJpegMatchesTheCapturedPicture) {
    // Top third red, middle green, bottom third blue, one column of white at x = 30.
    Frame f(60, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 60; ++x)
            f.pixels()[y * 60 + x] = x == 30 ? 0xFFFFFFFFu : y < 30 ? 0xFFFF0000u : y < 60 ? 0xFF00FF00u : 0xFF0000FFu;
    struct Case {
        int x, y, w, h;
    };
    // Inside the frame (read in place) and reaching past its edges (read through a copy).
    const Case cases[] = {{0, 0, 60, 90}, {10, 20, 40, 50}, {-8, 70, 40, 40}};
    for (const auto& c : cases) {
        auto direct = ImageDecoder::decode(ScreenCapture::encodeJpeg(f, c.x, c.y, c.w, c.h, 95));
        auto viaCopy = ImageDecoder::decode(ImageEncoder::encodeJpeg(ScreenCapture::readRect(f, c.x, c.y, c.w, c.h), 95));
        ASSERT_TRUE(direct.ok() && viaCopy.ok());
        // The sizes are asserted before the loops, which use them as bounds for reading pixels
        // from both textures.
        ASSERT_EQ(direct.texture->width(), c.w);
        ASSERT_EQ(direct.texture->height(), c.h);
        for (int y = 0; y < c.h; y += 3)
            for (int x = 0; x < c.w; x += 3) {
                const uint32_t a = direct.texture->pixel(x, y), b = viaCopy.texture->pixel(x, y);
                // The shifts pick red, green and blue. Opacity is left out, as JPEG stores none.
                for (int s : {16, 8, 0}) {
                    ASSERT_NEAR(static_cast<int>((a >> s) & 0xFF), static_cast<int>((b >> s) & 0xFF), 6)
                        << c.x << "," << c.y << " at " << x << "," << y;
                }
            }
    }
    // The middle rectangle's top rows are red (frame rows 20..), its bottom rows blue.
    auto mid = ImageDecoder::decode(ScreenCapture::encodeJpeg(f, 10, 20, 40, 50, 95));
    // Decoded row 2 is frame row 22, in the red third, and row 47 is frame row 67, in the blue
    // one. Column 2 is frame column 12, clear of the white line at 30.
    EXPECT_GT((mid.texture->pixel(2, 2) >> 16) & 0xFF, 200u);
    EXPECT_GT(mid.texture->pixel(2, 47) & 0xFF, 200u);
}

TEST(ImageEncoderTest, JpegKeepsColoursAndOrientation) {
    RgbImage img(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixels are three bytes each, in red, green, blue order, and row 0 is the bottom of
            // the picture.
            uint8_t* p = img.row(y) + x * 3;
            p[0] = y < 24 ? 220 : 20;  // bottom half red
            p[1] = 60;
            p[2] = y < 24 ? 30 : 200;  // top half blue
        }
    const auto jpg = ImageEncoder::encodeJpeg(img, 75);
    ASSERT_FALSE(jpg.empty());
    auto decoded = ImageDecoder::decode(jpg);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // The decoded texture starts at the top, so y = 5 comes from source row 42 and is blue, while
    // y = 42 comes from row 5 and is red. The limits below leave room for JPEG loss.
    const uint32_t top = decoded.texture->pixel(32, 5), bottom = decoded.texture->pixel(32, 42);
    EXPECT_LT(((top >> 16) & 0xFF), 50u);
    EXPECT_GT((top & 0xFF), 170u);
    EXPECT_GT(((bottom >> 16) & 0xFF), 190u);
    EXPECT_LT((bottom & 0xFF), 60u);
}

TEST(ImageEncoderTest, QualityChangesTheSize) {
    RgbImage img(128, 128);
    // Consecutive bytes step by 138 modulo 251, which fills the picture with detail. A flat
    // picture would leave quality little to act on.
    for (std::size_t i = 0; i < img.bytes().size(); ++i) img.bytes()[i] = static_cast<uint8_t>((i * 7919) % 251);
    EXPECT_LT(ImageEncoder::encodeJpeg(img, 20).size(), ImageEncoder::encodeJpeg(img, 95).size());
    EXPECT_FALSE(ImageEncoder::encodeJpeg(img, 500).empty()) << "quality is clamped";
}

TEST(ImageEncoderTest, PngRoundTripsATexture) {
    // Colours are premultiplied, while PNG stores them straight, so each value is converted twice.
    // Red 0x40 at opacity 0x80 becomes 127 or 128 in the file, and either rounds back to 0x40; the
    // exact comparison below depends on that.
    Texture t(3, 2, {0xFFFF0000u, 0x00000000u, 0x80400000u, 0xFF00FF00u, 0xFF0000FFu, 0x40404040u});
    const auto png = ImageEncoder::encodePng(t);
    auto back = ImageDecoder::decode(png);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.texture->pixels(), t.pixels());
}

TEST(ImageEncoderTest, PngOfACaptureIsTopFirst) {
    Frame f = positionFrame(5, 4);
    auto back = ImageDecoder::decode(ImageEncoder::encodePng(ScreenCapture::capture(f)));
    ASSERT_TRUE(back.ok()) << back.error;
    // The capture drops opacity, so the match also needs the decoder to return opaque pixels, as
    // the frame's are.
    EXPECT_EQ(back.texture->pixels(), f.pixels());
}

TEST(ImageEncoderTest, EmptyPicturesFailWithALogLine) {
    Log::setQuiet(true);
    Log::clearLines();
    EXPECT_TRUE(ImageEncoder::encodeJpeg(RgbImage(), 75).empty());
    EXPECT_TRUE(ImageEncoder::encodePng(Texture()).empty());
    EXPECT_TRUE(Log::contains("empty picture"));
    Log::setQuiet(false);
}

// Silences and clears the shared log for each test. The data folder path is one level below the
// temporary directory, which leaves room to notice a file written outside it.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        base = temp.path();
        root = base / "data";
    }
    // Runs even when an assertion ends the test early, so quiet mode does not leak into the tests
    // that follow.
    void TearDown() override { Log::setQuiet(false); }
    testing::TempDir temp;  // one folder per test: the suite's tests run in parallel
    std::filesystem::path base, root;
};

TEST_F(DataFolderTest, HostileNamesNeverLeaveTheFolder) {
    DataFolder folder(root);
    // Mixes separators of both kinds, parent references, absolute paths and control characters.
    // The explicit length 8 keeps the NUL inside the string instead of ending it there, and 256
    // characters is one more than the longest accepted name.
    const std::string hostile[] = {
        "", ".", "..", "../escape.JPG", "a/../../b", "/etc/passwd", "/LoadedFondo.JPG", "sub/file",
        "..\\win.JPG", std::string("nul\0.JPG", 8), "line\nbreak", "tab\there", std::string(256, 'a'),
    };
    const std::vector<uint8_t> bytes{1, 2, 3};
    // Every operation is tried with the name, since each takes it directly and has to refuse it
    // without relying on an earlier isSafeName call.
    for (const auto& name : hostile) {
        EXPECT_FALSE(DataFolder::isSafeName(name)) << name;
        EXPECT_FALSE(folder.pathOf(name).has_value()) << name;
        EXPECT_FALSE(folder.write(name, bytes)) << name;
        EXPECT_FALSE(folder.read(name).has_value()) << name;
        EXPECT_FALSE(folder.exists(name)) << name;
    }
    EXPECT_TRUE(Log::contains("refused the file name"));
    // This is where "../escape.JPG" would land if it were joined to the root.
    EXPECT_FALSE(std::filesystem::exists(base / "escape.JPG"));
    // Nothing but the data folder itself was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(base), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 0);
}

TEST_F(DataFolderTest, OrdinaryNamesIncludingTypedCharacterNames) {
    DataFolder folder(root);
    // Two dots are accepted as part of a longer name, accented and non-Latin letters are accepted
    // too, and 255 characters is the longest length that passes.
    const std::string names[] = {"sendFile.JPG", "LoadedFondo.JPG", "María José.JPG", "ليلى.JPG",
                                 "小花.JPG",     "..hidden",        "a..b.JPG",       std::string(255, 'z')};
    for (const auto& name : names) {
        ASSERT_TRUE(DataFolder::isSafeName(name)) << name;
        // Each file holds its own name as content, so a read that reached another file would
        // return the wrong bytes.
        const std::vector<uint8_t> bytes(name.begin(), name.end());
        ASSERT_TRUE(folder.write(name, bytes)) << name;
        EXPECT_TRUE(folder.exists(name));
        EXPECT_EQ(folder.read(name), bytes) << name;
        EXPECT_EQ(folder.pathOf(name)->parent_path(), root);
    }
}

TEST_F(DataFolderTest, WriteReplacesAndMissingFilesReadAsNone) {
    DataFolder folder(root);
    EXPECT_FALSE(folder.read("sendFile.JPG").has_value());
    EXPECT_TRUE(folder.write("sendFile.JPG", std::vector<uint8_t>{1, 2, 3, 4}));
    // The second content is shorter, so bytes left over from the first write would show in the
    // read below.
    EXPECT_TRUE(folder.write("sendFile.JPG", std::vector<uint8_t>{9}));
    EXPECT_EQ(folder.read("sendFile.JPG"), (std::vector<uint8_t>{9}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1) << "no temporary file is left";
    // The second argument is the largest size accepted; the file holds one byte, so a limit of 0
    // yields no content.
    EXPECT_FALSE(folder.read("sendFile.JPG", 0).has_value()) << "larger than allowed";
    EXPECT_TRUE(folder.remove("sendFile.JPG"));
    EXPECT_FALSE(folder.exists("sendFile.JPG"));
}

}  // namespace
}  // namespace lirabelle
