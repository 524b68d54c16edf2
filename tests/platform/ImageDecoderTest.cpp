/*
 * Checks ImageDecoder by encoding pictures in memory with libpng and TurboJPEG, decoding them
 * again and comparing the texture's pixels, its size and the reported source size. Two helpers
 * overwrite the dimensions inside a finished PNG or JPEG, so a huge size can be declared without
 * holding its pixels. The tests pin down the pixel format, the fit to a longest side, the limits
 * in DecodeLimits and what a refused picture returns. Failures are also looked up in the static
 * Log, which the fixture clears before each test.
 */
#include "platform/media/ImageDecoder.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// Straight RGBA bytes, as a PNG stores them.
std::vector<uint8_t> encodePngRgba(int w, int h, const std::vector<uint8_t>& rgba) {
    // libpng's simplified API needs the structure zeroed, so that its opaque pointer starts as
    // null, and the version set before the first call.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the needed size. The second call fills a buffer of
    // that length and sets size to the bytes really written, so out is cut to it afterwards. The
    // positive row stride w * 4 means the first row in memory is the top one.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), w * 4, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), w * 4, nullptr));
    out.resize(size);
    return out;
}

std::vector<uint8_t> solidRgba(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

std::vector<uint8_t> encodeJpegRgb(int w, int h, const std::vector<uint8_t>& rgb, int quality = 90) {
    tjhandle tj = tjInitCompress();
    // A null buf lets TurboJPEG allocate the output itself. The bytes are copied into out before
    // tjFree, the matching release call, gives that memory back.
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(0, tjCompress2(tj, rgb.data(), w, w * 3, h, TJPF_RGB, &buf, &size, TJSAMP_444, quality, 0));
    std::vector<uint8_t> out(buf, buf + size);
    tjFree(buf);
    tjDestroy(tj);
    return out;
}

// Works out the CRC-32 that PNG chunks carry, bit by bit and without a table. The term 0u - (c &
// 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is mixed in only
// for set bits. With n = 0 the initial all-ones value is just inverted and the result is 0.
uint32_t crc32(const uint8_t* data, std::size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Stores v highest byte first, the order PNG uses. Each assignment keeps the low eight bits of the
// shifted value: 30000 is 0x7530 and becomes 00 00 75 30.
void putBe32(uint8_t* p, uint32_t v) {
    p[0] = v >> 24;
    p[1] = v >> 16;
    p[2] = v >> 8;
    p[3] = v;
}

// Rewrites the size in the IHDR chunk (always first, at byte 8) with a valid CRC.
std::vector<uint8_t> pngDeclaring(uint32_t w, uint32_t h) {
    auto png = encodePngRgba(1, 1, solidRgba(1, 1, 1, 2, 3, 255));
    putBe32(&png[16], w);
    putBe32(&png[20], h);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and sits
    // right behind them at 12 + 17 = 29. It has to be computed after both sizes are written, or
    // the header would be rejected for its checksum and not for its size.
    putBe32(&png[29], crc32(&png[12], 17));
    return png;
}

std::vector<uint8_t> jpegDeclaring(uint16_t w, uint16_t h) {
    auto jpg = encodeJpegRgb(8, 8, std::vector<uint8_t>(8 * 8 * 3, 100));
    // Starts behind the two-byte start marker and looks for a baseline, extended or progressive
    // frame header. Behind that marker come two length bytes and one precision byte, so the height
    // is at i + 5 and the width at i + 7, height first. The bound i + 9 keeps these writes inside
    // the buffer. JPEG has no checksum here, so nothing else needs updating.
    for (std::size_t i = 2; i + 9 < jpg.size(); ++i) {
        if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC1 || jpg[i + 1] == 0xC2)) {
            jpg[i + 5] = h >> 8;
            jpg[i + 6] = h & 0xFF;
            jpg[i + 7] = w >> 8;
            jpg[i + 8] = w & 0xFF;
            return jpg;
        }
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so this records the
    // failure and hands back the unpatched picture.
    ADD_FAILURE() << "no frame header";
    return jpg;
}

class ImageDecoderTest : public ::testing::Test {
protected:
    // The log is static and outlives a test, so old lines are dropped here, or Log::contains could
    // match one left by an earlier test. Being quiet does not stop lines from being recorded: the
    // failure tests find theirs while it is on.
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
    }
    void TearDown() override { Log::setQuiet(false); }
};

TEST_F(ImageDecoderTest, PngStraightAlphaBecomesPremultipliedArgb) {
    struct Case {
        uint8_t r, g, b, a;
        uint32_t expected;
    };
    // Colour channels are multiplied by alpha / 255 and rounded to nearest. In the last case alpha
    // 51 is a fifth, so 255 becomes 51 (0x33) and 128 becomes 25.6, stored as 26 (0x1A); cutting
    // off the fraction would give 0x19.
    const Case cases[] = {
        {255, 0, 0, 255, 0xFFFF0000u},
        {0, 0, 255, 255, 0xFF0000FFu},
        {255, 255, 255, 128, 0x80808080u},
        {200, 100, 50, 0, 0x00000000u},  // invisible colour is dropped
        {255, 128, 0, 51, 0x33331A00u},
    };
    std::vector<uint8_t> rgba;
    for (const auto& c : cases) {
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
    const int n = static_cast<int>(std::size(cases));
    auto r = ImageDecoder::decode(encodePngRgba(n, 1, rgba), 0, "row");
    // Has to stop the test on failure, because a failed result carries a null texture and the next
    // lines dereference it.
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.texture->width(), n);
    ASSERT_EQ(r.texture->height(), 1);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(r.texture->pixel(i, 0), cases[i].expected) << "case " << i;
    }
    EXPECT_EQ(r.texture->source(), "row");
}

TEST_F(ImageDecoderTest, PngRowsStayTopFirst) {
    auto rgba = solidRgba(2, 2, 0, 0, 0, 255);
    rgba[0] = 255;          // top-left red
    // A row is 2 * 4 bytes long, so this is the blue byte of the first pixel in the second row.
    // Only the two left pixels are coloured, so a flipped picture or swapped x and y would show.
    rgba[2 * 4 + 2] = 255;  // bottom-left blue
    auto r = ImageDecoder::decode(encodePngRgba(2, 2, rgba));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.texture->pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(r.texture->pixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(r.texture->pixel(1, 1), 0xFF000000u);
}

TEST_F(ImageDecoderTest, MaxSideFitsTheLongestSideAndNeverEnlarges) {
    struct Case {
        int w, h, maxSide, ew, eh;
    };
    // The longest side is brought down to maxSide and the other follows in proportion: 400 x 200
    // at 100 gives 100 x 50. A maxSide of 0 means no fitting, and a picture already small enough
    // keeps its size. For 1000 x 3 at 10 the height works out at 0.03 and is held at 1, so no side
    // vanishes.
    const Case cases[] = {
        {400, 200, 100, 100, 50}, {200, 400, 100, 50, 100}, {300, 300, 64, 64, 64},
        {50, 20, 100, 50, 20},    {400, 200, 0, 400, 200},  {1000, 3, 10, 10, 1},
    };
    for (const auto& c : cases) {
        auto r = ImageDecoder::decode(encodePngRgba(c.w, c.h, solidRgba(c.w, c.h, 10, 200, 30, 255)), c.maxSide);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.texture->width(), c.ew) << c.w << "x" << c.h << " max " << c.maxSide;
        EXPECT_EQ(r.texture->height(), c.eh) << c.w << "x" << c.h << " max " << c.maxSide;
        EXPECT_EQ(r.sourceWidth, c.w);
        EXPECT_EQ(r.sourceHeight, c.h);
        // A uniform picture keeps its colour everywhere, edges included.
        EXPECT_EQ(r.texture->pixel(0, 0), 0xFF0AC81Eu);
        EXPECT_EQ(r.texture->pixel(c.ew - 1, c.eh - 1), 0xFF0AC81Eu);
    }
}

TEST_F(ImageDecoderTest, ShrinkingAveragesFineDetail) {
    // One-pixel black and white stripes shrunk 4x must come out grey, not one of the two.
    const int w = 64, h = 64;
    std::vector<uint8_t> rgba(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t v = (x % 2) ? 255 : 0;
            uint8_t* p = &rgba[(y * w + x) * 4];
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    auto r = ImageDecoder::decode(encodePngRgba(w, h, rgba), 16);
    ASSERT_TRUE(r.ok()) << r.error;
    const uint32_t mid = r.texture->pixel(8, 8);
    // Each target pixel spans two black and two white columns, so the mean is about 128. Picking a
    // single source pixel would give 0 or 255; the margin of 12 leaves room for the filter's
    // weights.
    EXPECT_NEAR(static_cast<int>((mid >> 8) & 0xFF), 128, 12);
}

TEST_F(ImageDecoderTest, JpegDecodesAndScalesToTheExactMaximum) {
    const int w = 1600, h = 1200;
    std::vector<uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = 200;
        rgb[i + 1] = 40;
        rgb[i + 2] = 90;
    }
    auto jpg = encodeJpegRgb(w, h, rgb);
    // JPEG scaling works in eighths, which take 1600 to 1000 or 1200 but not to 1080, so reaching
    // the exact maximum needs a further resize.
    for (int maxSide : {0, 1080, 500, 150, 7}) {
        auto r = ImageDecoder::decode(jpg, maxSide, "photo.jpg");
        ASSERT_TRUE(r.ok()) << r.error;
        int ew = w, eh = h;
        // The expected size comes from the decoder's own helper, so this checks that both agree.
        // The tests with fixed sizes check the arithmetic itself.
        ImageDecoder::fittedSize(w, h, maxSide, ew, eh);
        EXPECT_EQ(r.texture->width(), ew) << maxSide;
        EXPECT_EQ(r.texture->height(), eh) << maxSide;
        const uint32_t p = r.texture->pixel(r.texture->width() / 2, r.texture->height() / 2);
        EXPECT_EQ(p >> 24, 0xFFu);
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 4);
        EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 40, 4);
        EXPECT_NEAR(static_cast<int>(p & 0xFF), 90, 4);
    }
}

// A modern phone's 8000 x 8000 photo is more pixels than the decoder keeps in memory at
// once; fitted to a screen it is decoded at a reduced scale and accepted. Asked for at
// full size it is still refused, with the limit named.
TEST_F(ImageDecoderTest, LargeJpegIsDecodedAtAReducedScale) {
    const int side = 8000;
    const std::vector<uint8_t> rgb(static_cast<std::size_t>(side) * side * 3, 120);
    const auto jpg = encodeJpegRgb(side, side, rgb, 50);
    // An eighth of 8000 is 1000, short of 1080, so a quarter is the smallest scale in eighths that
    // covers the request: 2000 x 2000, or 4 million pixels in place of 64 million.
    auto fitted = ImageDecoder::decode(jpg, 1080, "phone.jpg");
    ASSERT_TRUE(fitted.ok()) << fitted.error;
    EXPECT_EQ(fitted.texture->width(), 1080);
    EXPECT_EQ(fitted.texture->height(), 1080);
    EXPECT_EQ(fitted.sourceWidth, side);
    EXPECT_NEAR(static_cast<int>(fitted.texture->pixel(540, 540) & 0xFF), 120, 3);

    auto whole = ImageDecoder::decode(jpg, 0, "phone.jpg");
    EXPECT_FALSE(whole.ok());
    EXPECT_NE(whole.error.find("8000 x 8000"), std::string::npos) << whole.error;
}

// The pixel limit counts what is decoded: a picture over it passes only when the scale
// that covers the asked side brings it under.
TEST_F(ImageDecoderTest, JpegPixelLimitAppliesToTheDecodedScale) {
    const std::vector<uint8_t> rgb(200 * 200 * 3, 60);
    const auto jpg = encodeJpegRgb(200, 200, rgb);
    DecodeLimits limits;
    limits.maxDeclaredPixels = 10000;
    struct Case { int maxSide; bool ok; };
    // The full picture has 40000 pixels. Covering a side of 150 takes at least 150 x 150 = 22500,
    // still too many, while 100 is met at half size with exactly 10000, so a count equal to the
    // limit is accepted.
    for (const Case c : {Case{0, false}, Case{150, false}, Case{100, true}, Case{60, true}, Case{20, true}}) {
        auto r = ImageDecoder::decode(jpg, c.maxSide, "limited.jpg", limits);
        EXPECT_EQ(r.ok(), c.ok) << c.maxSide << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find("10000 pixels"), std::string::npos) << r.error;
        }
    }
}

// Two damaged JPEGs that declare tall frames over a few hundred bytes of data. Over the
// pixel limit the whole picture is refused for that limit while the fitted one is read at
// a reduced scale; with the limit out of the way both decodes reach the same verdict, and
// a fitted result has the fitted size of the declared frame.
TEST_F(ImageDecoderTest, WholeAndFittedJpegDecodesDifferOnlyByThePixelLimit) {
    struct Case {
        const char* file;
        int declaredW, declaredH;
        int maxSide, fittedW, fittedH;
    };
    // Widths are rounded to nearest: 3072 * 37 / 9776 is 11.6 and gives 12, and 3072 * 1000 /
    // 16193 is 189.7 and gives 190. The frames declare about 30 and 49.7 million pixels, between
    // the tight and the roomy limits below.
    const Case cases[] = {
        {"jpeg_broken_3072x9776.jpg", 3072, 9776, 37, 12, 37},
        {"jpeg_broken_3072x9776.jpg", 3072, 9776, 1000, 314, 1000},
        {"jpeg_broken_3072x16193.jpg", 3072, 16193, 37, 7, 37},
        {"jpeg_broken_3072x16193.jpg", 3072, 16193, 1000, 190, 1000},
    };
    DecodeLimits tight;
    tight.maxDeclaredPixels = 4'000'000;
    tight.maxFullPixels = 4'000'000;
    DecodeLimits roomy;
    roomy.maxDeclaredPixels = 60'000'000;
    roomy.maxFullPixels = 60'000'000;
    for (const auto& c : cases) {
        const std::string path = std::string(LIRABELLE_TEST_DATA_DIR "/pictures/") + c.file;
        const std::string declared = std::to_string(c.declaredW) + " x " + std::to_string(c.declaredH);
        auto whole = ImageDecoder::decodeFile(path, 0, tight);
        EXPECT_FALSE(whole.ok()) << c.file;
        EXPECT_NE(whole.error.find(declared), std::string::npos) << whole.error;
        EXPECT_NE(whole.error.find("4000000 pixels"), std::string::npos) << whole.error;

        auto fitted = ImageDecoder::decodeFile(path, c.maxSide, tight);
        // Whether the damaged data decodes at all is left open; only the verdicts have to match.
        // The sizes are checked just when there is a texture to ask.
        EXPECT_EQ(fitted.ok(), ImageDecoder::decodeFile(path, c.maxSide, roomy).ok()) << c.file;
        EXPECT_EQ(fitted.ok(), ImageDecoder::decodeFile(path, 0, roomy).ok()) << c.file << ": " << fitted.error;
        if (fitted.ok()) {
            EXPECT_EQ(fitted.sourceWidth, c.declaredW) << c.file;
            EXPECT_EQ(fitted.sourceHeight, c.declaredH) << c.file;
            EXPECT_EQ(fitted.texture->width(), c.fittedW) << c.file << " max " << c.maxSide;
            EXPECT_EQ(fitted.texture->height(), c.fittedH) << c.file << " max " << c.maxSide;
        }
    }
}

TEST_F(ImageDecoderTest, BadInputGivesAnErrorResultAndALogLine) {
    auto png = encodePngRgba(32, 32, solidRgba(32, 32, 1, 2, 3, 255));
    std::vector<uint8_t> jpg = encodeJpegRgb(64, 64, std::vector<uint8_t>(64 * 64 * 3, 77));
    std::vector<uint8_t> garbledPng = png;
    // Leaves the signature and the IHDR chunk, bytes 0 to 32, and the closing 12-byte IEND chunk
    // as they were, so the failure has to come from what lies between a readable header and a
    // proper end.
    for (std::size_t i = 40; i < garbledPng.size() - 12; ++i) garbledPng[i] ^= 0x5A;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* expectedInError;
    };
    // The patched PNG headers carry a valid checksum, so they are refused for their dimensions. A
    // picture cut in half must fail as well and not come back partly filled.
    const Case cases[] = {
        {"empty", {}, "no data"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), "PNG"},
        {"png truncated", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), "PNG"},
        {"png garbled data", garbledPng, "PNG"},
        {"png 30000 x 30000", pngDeclaring(30000, 30000), "30000 x 30000"},
        {"png 1 x 2^31-1", pngDeclaring(1, 0x7FFFFFFFu), "PNG"},
        {"png 10000 x 10000", pngDeclaring(10000, 10000), "exceeds"},
        {"png zero width", pngDeclaring(0, 5), "PNG"},
        {"jpeg truncated", std::vector<uint8_t>(jpg.begin(), jpg.begin() + jpg.size() / 2), "JPEG"},
        {"jpeg header only", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 4), ""},
        {"jpeg 30000 x 30000", jpegDeclaring(30000, 30000), "30000 x 30000"},
        {"jpeg 65535 x 65535", jpegDeclaring(65535, 65535), "JPEG"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the line found below was logged by this decode and not by an
        // earlier one.
        Log::clearLines();
        auto r = ImageDecoder::decode(c.bytes, 0, c.what);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_EQ(r.texture, nullptr) << c.what;
        EXPECT_NE(r.error.find(c.expectedInError), std::string::npos) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.what), std::string::npos) << "error names the picture: " << r.error;
        EXPECT_TRUE(Log::contains(c.what)) << c.what;
    }
}

TEST_F(ImageDecoderTest, LimitsAreConfigurable) {
    DecodeLimits tight;
    tight.maxDeclaredSide = 16;
    auto png = encodePngRgba(17, 4, solidRgba(17, 4, 1, 2, 3, 255));
    EXPECT_FALSE(ImageDecoder::decode(png, 0, "wide", tight).ok());
    // The same bytes pass under the default limits, so the refusal above came from the width, 17
    // against 16, and the tight limits did not outlast their call.
    EXPECT_TRUE(ImageDecoder::decode(png, 0, "wide").ok());
}

TEST_F(ImageDecoderTest, DecodeFileReadsAndReportsMissingFiles) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "lirabelle_decoder";
    std::filesystem::create_directories(dir);
    const auto path = (dir / "p.png").string();
    auto png = encodePngRgba(3, 2, solidRgba(3, 2, 0, 255, 0, 255));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before decodeFile opens it. Binary mode keeps newline bytes from being translated on
    // platforms that do so.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
    auto r = ImageDecoder::decodeFile(path);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.texture->width(), 3);
    EXPECT_EQ(r.texture->pixel(2, 1), 0xFF00FF00u);

    auto missing = ImageDecoder::decodeFile((dir / "nothing.png").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("nothing.png"), std::string::npos);
    EXPECT_TRUE(Log::contains("nothing.png"));
}

}  // namespace
}  // namespace lirabelle
