/*
 * Writes a texture as PNG, reads it back with SDL_image so that the check does not rest on the
 * project's own decoder, and reads picture sizes from file headers alone. Failures are expected as
 * a false or empty result, with a log line when a file cannot be opened for writing.
 */
#include "platform/media/PngWriter.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/Log.hpp"
#include "platform/media/PictureSize.hpp"

namespace lirabelle {
namespace {

TEST(PngWriterTest, WritesStraightAlphaThatReadsBack) {
    Texture t(3, 2);
    t.pixels()[0] = 0xffff0000u;  // opaque red, top-left
    t.pixels()[1] = 0x80400000u;  // half-transparent red 0x80, premultiplied to 0x40
    t.pixels()[5] = 0x00000000u;
    auto path = (std::filesystem::temp_directory_path() / "lirabelle_png_test.png").string();
    ASSERT_TRUE(PngWriter::write(t, path));
    auto size = PictureSize::read(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);

    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    // The loader may choose another pixel layout. RGBA32 puts the bytes in memory as red, green,
    // blue, opacity on any byte order, so px[4] is the second pixel's red and px[7] its opacity.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    auto* px = static_cast<unsigned char*>(rgba->pixels);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    // 64 * 255 / 128 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(px[4], 0x80, 1);  // un-premultiplied red
    EXPECT_EQ(px[7], 0x80);
    // The conversion returned a new surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}

TEST(PngWriterTest, UnwritablePathIsALoggedFailure) {
    Log::setQuiet(true);
    Texture t(1, 1);
    EXPECT_FALSE(PngWriter::write(t, "/nonexistent-dir/x.png"));
    EXPECT_TRUE(Log::contains("cannot open /nonexistent-dir/x.png"));
    Log::setQuiet(false);
}

TEST(PictureSizeTest, JpegHeaderAndJunk) {
    auto dir = std::filesystem::temp_directory_path();
    // A minimal JPEG start: SOI, an APP0 segment, then SOF0 with height 7 and width 9.
    const unsigned char jpeg[] = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff, 0xc0, 0x00, 0x0b,
                                  0x08, 0x00, 0x07, 0x00, 0x09, 0x01, 0x01, 0x11, 0x00};
    auto jpg = (dir / "lirabelle_size.jpg").string();
    std::ofstream(jpg, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), sizeof jpeg);
    auto size = PictureSize::read(jpg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 9);
    EXPECT_EQ(size->height, 7);

    auto junk = (dir / "lirabelle_size.txt").string();
    std::ofstream(junk) << "not a picture at all, just text";
    EXPECT_FALSE(PictureSize::read(junk));
    EXPECT_FALSE(PictureSize::read((dir / "no-such-file.png").string()));
    const unsigned char truncated[] = {0xff, 0xd8, 0xff, 0xe0, 0x00};
    // Reuses the earlier path but cuts the file to five bytes. It ends before any size is given,
    // so the reader has to stop at the end of the data and report none.
    std::ofstream(jpg, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(truncated), sizeof truncated);
    EXPECT_FALSE(PictureSize::read(jpg));
}

}  // namespace
}  // namespace lirabelle
