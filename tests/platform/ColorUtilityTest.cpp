// Colour arithmetic: HSV both ways, 8-bit quantising, web colours, and reading pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/base/ColorUtility.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {
namespace {

void expectColor(const Color& got, const Color& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

TEST(ColorUtility, HsvOfPrimariesGreysAndBack) {
    struct Caso {
        Color rgb;
        Hsv hsv;
    };
    const Caso casos[] = {
        {{1, 0, 0}, {0.0f, 1.0f, 1.0f}},
        {{0, 1, 0}, {1.0f / 3, 1.0f, 1.0f}},
        {{0, 0, 1}, {2.0f / 3, 1.0f, 1.0f}},
        {{1, 0, 1}, {5.0f / 6, 1.0f, 1.0f}},  // magenta: the hue wraps below 0 and is brought back
        {{0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}},
        {{0, 0, 0}, {0.0f, 0.0f, 0.0f}},
        {{1.0f, 0.5f, 0.25f}, {1.0f / 18, 0.75f, 1.0f}},
    };
    for (const Caso& c : casos) {
        const Hsv h = ColorUtility::rgbToHsv(c.rgb);
        EXPECT_NEAR(h.h, c.hsv.h, 1e-5f) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(h.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(h.v, c.hsv.v, 1e-5f);
        expectColor(ColorUtility::hsvToRgb(h.h, h.s, h.v), {c.rgb.r, c.rgb.g, c.rgb.b, 1.0f});
    }
}

TEST(ColorUtility, SaturationBeyondTheRangeIsNotClampedUntilQuantised) {
    // A pale red pushed to saturation 2 goes below 0 on green and blue; at -1 above v.
    const Color rojo = ColorUtility::hsvToRgb(0.0f, 2.0f, 0.8f);
    EXPECT_LT(rojo.g, 0.0f);
    EXPECT_NEAR(rojo.r, 0.8f, 1e-6f);
    const Color palido = ColorUtility::hsvToRgb(0.0f, -1.0f, 0.8f);
    EXPECT_GT(palido.g, 0.8f);
    for (const Color& c : {rojo, palido}) {
        const Color q = ColorUtility::to8Bit(c);
        for (float v : {q.r, q.g, q.b, q.a}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
}

TEST(ColorUtility, QuantisingRoundsToMultiplesOf255AndClamps) {
    const Color q = ColorUtility::to8Bit({0.5f, -0.2f, 1.7f, NAN});
    EXPECT_FLOAT_EQ(q.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(q.g, 0.0f);
    EXPECT_FLOAT_EQ(q.b, 1.0f);
    EXPECT_FLOAT_EQ(q.a, 0.0f);
    // Quantising twice changes nothing, so equal swatches compare equal.
    const Color c{0.123f, 0.456f, 0.789f, 1.0f};
    EXPECT_EQ(ColorUtility::to8Bit(ColorUtility::to8Bit(c)), ColorUtility::to8Bit(c));
}

TEST(ColorUtility, WritesEightUpperCaseDigits) {
    EXPECT_EQ(ColorUtility::toHexRGBA(ColorUtility::from255(255, 136, 0)), "FF8800FF");
    EXPECT_EQ(ColorUtility::toHexRGBA({0.0f, 0.0f, 0.0f, 0.0f}), "00000000");
    EXPECT_EQ(ColorUtility::toHexRGBA(ColorUtility::from255(10, 171, 205, 128)), "0AABCD80");
}

TEST(ColorUtility, ReadsThreeFourSixOrEightDigits) {
    struct Caso {
        const char* texto;
        int r, g, b, a;
    };
    const Caso bien[] = {
        {"#abc", 0xAA, 0xBB, 0xCC, 255}, {"#ABC", 0xAA, 0xBB, 0xCC, 255}, {"#f008", 255, 0, 0, 0x88},
        {"#FF8800", 255, 136, 0, 255},   {"#FF000080", 255, 0, 0, 128},   {"#0aBcDe", 0x0A, 0xBC, 0xDE, 255},
    };
    for (const Caso& c : bien) {
        const auto col = ColorUtility::parseHtmlColor(c.texto);
        ASSERT_TRUE(col) << c.texto;
        EXPECT_EQ(*col, ColorUtility::from255(c.r, c.g, c.b, c.a)) << c.texto;
    }
    for (const char* mal : {"#12345", "#", "#1", "#12", "#1234567", "#123456789", "abc", "#ggg", "##abc", "# abc",
                            "#abc ", "red", "#red", ""}) {
        EXPECT_FALSE(ColorUtility::parseHtmlColor(mal)) << mal;
    }
}

TEST(ColorUtility, ReadsAPixelOfASpriteFromItsBottomRow) {
    // A 2 x 3 texture, rows from the top; the sprite is its right column.
    std::vector<uint32_t> px{0xFF000000u, 0xFFFF0000u,   // top row: black, red
                             0xFF000000u, 0x80400000u,   // half-transparent red, premultiplied
                             0xFF000000u, 0xFF0000FFu};  // bottom row: blue
    auto t = std::make_shared<Texture>(2, 3, px);
    Sprite s;
    s.texture = t;
    s.rect = {1, 0, 1, 3};
    EXPECT_EQ(*s.readPixel(0, 0), ColorUtility::from255(0, 0, 255));
    EXPECT_EQ(*s.readPixel(0, 2), ColorUtility::from255(255, 0, 0));
    const Color medio = *s.readPixel(0, 1);
    EXPECT_NEAR(medio.r, 128 / 255.0f, 1.0f / 255);
    EXPECT_NEAR(medio.a, 128 / 255.0f, 1e-6f);
    // Outside the sprite: the nearest edge pixel, never another sprite's or out of the texture.
    EXPECT_EQ(*s.readPixel(-5, -5), ColorUtility::from255(0, 0, 255));
    EXPECT_EQ(*s.readPixel(9, 99), ColorUtility::from255(255, 0, 0));
    Sprite vacio;
    EXPECT_FALSE(vacio.readPixel(0, 0));
}

}  // namespace
}  // namespace lirabelle
