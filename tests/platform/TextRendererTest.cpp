/*
 * Lays out and draws text with the project's fonts and checks the result at two levels: the lines
 * and runs that layout reports, and the pixels that render returns. One renderer serves the whole
 * suite, so its cache carries over from test to test. A test fills a TextStyle, asks for the
 * layout, the texture or both, and measures the drawn pixels through their alpha. The Arabic test
 * also compares the output pixel by pixel with a rendering made directly by SDL_ttf.
 */
#include "platform/render/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// Bounding box of the drawn pixels, with both ends inclusive. It starts inside out, so the first
// pixel found sets all four sides. With a count of 0 the sides mean nothing.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
};

// Alpha is the top byte of a pixel. Values up to 64 are skipped, so the faint edge of smoothed
// glyphs does not widen the box.
Ink inkOf(const Texture& t) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if ((t.pixel(x, y) >> 24) > 64) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
                ++ink.count;
            }
    return ink;
}

class TextRendererTest : public ::testing::Test {
protected:
    // Built once for the suite, so the fonts are not loaded again for each test.
    static void SetUpTestSuite() { text = new TextRenderer({std::string(LIRABELLE_ASSETS_DIR) + "/Fonts"}); }
    static void TearDownTestSuite() {
        delete text;
        text = nullptr;
    }
    // A failed assertion in SetUp keeps the test body from running, so missing fonts give this
    // message and not a string of later failures.
    void SetUp() override { ASSERT_TRUE(text->ready()) << "NotoSans-Regular.ttf not found"; }
    static TextRenderer* text;
};
TextRenderer* TextRendererTest::text = nullptr;

const char* kArabicReset = "إعادة تعيين";

TEST_F(TextRendererTest, EveryLanguageRendersWithItsOwnGlyphs) {
    struct Case {
        const char* language;
        const char* sample;
        int expectedFace;
    };
    // Chinese and Japanese share characters such as 保存, so the text alone cannot decide the face.
    // The language does: zh must use face 3 and ja face 2.
    const Case cases[] = {
        {"en", "Dress up your anime oc!", 0},
        {"es", "¡Guarda tu personaje, niño! Añadir", 0},
        {"pt", "Ação: coração, não, você", 0},
        {"ar", "احفظ شخصيتك", 1},
        {"zh", "保存你的角色", 3},
        {"ru", "Сохранить персонажа? Ёжик", 0},
        {"ja", "キャラクターを保存しました", 2},
    };
    for (const auto& c : cases) {
        TextStyle s;
        s.text = c.sample;
        s.size = 32;
        s.language = c.language;
        auto layout = text->layout(s);
        ASSERT_EQ(layout.lines.size(), 1u) << c.language;
        bool sawFace = false;
        // One run in the expected face is enough, since a line may be split into runs with
        // different faces.
        for (const auto& r : layout.lines[0].runs) sawFace |= r.face == c.expectedFace;
        EXPECT_TRUE(sawFace) << c.language << " drawn in " << TextRenderer::faceName(c.expectedFace);
        auto tex = text->render(s);
        ASSERT_FALSE(tex->empty()) << c.language;
        EXPECT_GT(inkOf(*tex).count, 50) << c.language;
    }
    // Every letter of the samples has a real glyph (no missing-glyph boxes).
    for (char32_t ch : std::u32string(U"¡ñãçõêЁжاحفظ保存角色キャラクター")) {
        // The cast prints the code point as a number when the check fails.
        EXPECT_TRUE(text->hasGlyph(ch)) << static_cast<uint32_t>(ch);
    }
}

TEST_F(TextRendererTest, ArabicIsJoinedAndRightToLeftLikeTheShapedRun) {
    TextStyle s;
    s.text = kArabicReset;
    s.size = 40;
    auto layout = text->layout(s);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.rightToLeft);
    for (const auto& r : layout.lines[0].runs) {
        EXPECT_TRUE(r.rightToLeft);
        EXPECT_EQ(r.face, 1);
    }
    auto ours = text->render(s);

    // The reference: the same string shaped right to left as Arabic by SDL_ttf itself.
    TTF_Font* f = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 40);
    // The checks on the layout have already run by now. The skip leaves out just the comparison
    // with the reference.
    if (!f) GTEST_SKIP() << "system Arabic font missing";
    // Script and direction are settings of the font and hold for later renderings, so they are set
    // before the reference is drawn and changed again for the deliberately wrong one.
    TTF_SetFontScriptName(f, "Arab");
    TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
    SDL_Surface* ref = TTF_RenderUTF8_Blended(f, kArabicReset, SDL_Color{255, 255, 255, 255});
    TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, "Latn");
    SDL_Surface* wrong = TTF_RenderUTF8_Blended(f, kArabicReset, SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(ref && wrong);
    // alphaAt takes the top byte as alpha, which holds for this pixel format.
    ASSERT_EQ(ref->format->format, SDL_PIXELFORMAT_ARGB8888);
    // Points outside the surface count as transparent, so images of different sizes can be
    // compared. The pitch is in bytes and may include padding, hence the division by 4 to step in
    // pixels.
    auto alphaAt = [](SDL_Surface* sf, int x, int y) {
        if (x >= sf->w || y >= sf->h) return 0u;
        return (static_cast<const uint32_t*>(sf->pixels)[y * (sf->pitch / 4) + x]) >> 24;
    };
    int differRef = 0, differWrong = 0;
    for (int y = 0; y < ours->height(); ++y)
        for (int x = 0; x < ours->width(); ++x) {
            const uint32_t a = ours->pixel(x, y) >> 24;
            // Adds 1 for each pixel whose alpha differs. Colour is left out, as the shape of the
            // text is what matters here.
            differRef += a != alphaAt(ref, x, y);
            differWrong += a != alphaAt(wrong, x, y);
        }
    EXPECT_EQ(differRef, 0) << "pixels unlike the shaped right-to-left run";
    // Guards the check above: if the wrong rendering looked the same, a match with the reference
    // would prove nothing.
    EXPECT_GT(differWrong, 100) << "the fixture tells a left-to-right rendering apart";

    // Joined letters are narrower than the same letters drawn one by one.
    int isolated = 0;
    // The letters of kArabicReset in order, with the space, measured one at a time in the same
    // font and size. Joining changes their shapes, so the sum must exceed the width of the laid
    // out line.
    for (const char* letter : {"إ", "ع", "ا", "د", "ة", " ", "ت", "ع", "ي", "ي", "ن"}) {
        int w = 0, h = 0;
        TTF_SizeUTF8(f, letter, &w, &h);
        isolated += w;
    }
    EXPECT_LT(layout.lines[0].width, isolated);
    SDL_FreeSurface(ref);
    SDL_FreeSurface(wrong);
    TTF_CloseFont(f);
}

TEST_F(TextRendererTest, MixedDirectionsAreOrderedVisually) {
    struct Case {
        const char* text;
        bool rtlBase;
        std::vector<std::pair<Script, bool>> visual;  // script and direction, left to right
    };
    // In the second case the base direction is right to left, so the Latin word, though last in
    // the string, stands leftmost and comes first in the expected list.
    const Case cases[] = {
        {"Hello مرحبا world", false, {{Script::Latin, false}, {Script::Arabic, true}, {Script::Latin, false}}},
        {"مرحبا Hello", true, {{Script::Latin, false}, {Script::Arabic, true}}},
        {"Привет мир", false, {{Script::Cyrillic, false}}},
        {"abc 日本語", false, {{Script::Latin, false}, {Script::Han, false}}},
    };
    for (const auto& c : cases) {
        TextStyle s;
        s.text = c.text;
        s.size = 24;
        auto layout = text->layout(s);
        ASSERT_EQ(layout.lines.size(), 1u) << c.text;
        EXPECT_EQ(layout.rightToLeft, c.rtlBase) << c.text;
        std::vector<std::pair<Script, bool>> got;
        int x = 0;
        for (const auto& r : layout.lines[0].runs) {
            if (r.text.find_first_not_of(' ') == std::string::npos) continue;  // a lone space between
            // Neighbouring runs with the same script and direction are merged. Two Cyrillic words
            // split at the space therefore still count as one entry, and the table does not depend
            // on how finely the layout cuts its runs.
            if (got.empty() || got.back() != std::pair{r.script, r.rightToLeft}) got.push_back({r.script, r.rightToLeft});
            EXPECT_GE(r.x, x) << c.text << ": runs are placed left to right";
            x = r.x;
        }
        EXPECT_EQ(got, c.visual) << c.text;
    }
}

TEST_F(TextRendererTest, WrapsToTheBoxWidth) {
    struct Case {
        const char* text;
        int width;
    };
    // The Chinese text has no spaces, so it has to break between characters, while the English and
    // Arabic ones can break between words.
    const Case cases[] = {
        {"Your character has been saved successfully and it looks great", 300},
        {"角色已成功保存角色已成功保存角色已成功保存", 200},
        {"تم حفظ شخصيتك بنجاح في المعرض الخاص بك", 220},
        {"Supercalifragilisticexpialidocious", 120},  // one word: cut where it stops fitting
    };
    for (const auto& c : cases) {
        TextStyle s;
        s.text = c.text;
        s.size = 30;
        s.boxWidth = c.width;
        auto layout = text->layout(s);
        EXPECT_GT(layout.lines.size(), 1u) << c.text;
        for (const auto& l : layout.lines) EXPECT_LE(l.width, c.width) << c.text;
        auto tex = text->render(s);
        // The texture takes the full box width even when the lines are shorter. No box height is
        // given, so its height follows the layout.
        EXPECT_EQ(tex->width(), c.width);
        EXPECT_EQ(tex->height(), layout.height());
    }
    TextStyle unwrapped;
    unwrapped.text = cases[0].text;
    unwrapped.size = 30;
    unwrapped.boxWidth = 300;
    // Without wrapping the text stays on one line, and the overflow shows up in fits instead.
    unwrapped.wrap = false;
    EXPECT_EQ(text->layout(unwrapped).lines.size(), 1u);
    EXPECT_FALSE(text->layout(unwrapped).fits);
}

TEST_F(TextRendererTest, BestFitPicksTheLargestSizeThatFits) {
    const char* samples[] = {"Save direction: lirabelle", "Vuelve mañana para obtener tu regalo diario",
                             "ارجع غدا للحصول على هديتك", "明日また来てください"};
    for (const char* sample : samples) {
        TextStyle s;
        s.text = sample;
        s.bestFit = true;
        s.minSize = 8;
        s.maxSize = 90;
        s.boxWidth = 360;
        s.boxHeight = 100;
        auto layout = text->layout(s);
        EXPECT_TRUE(layout.fits) << sample;
        EXPECT_GE(layout.size, 8);
        EXPECT_LE(layout.height(), 100) << sample;
        // To prove that the size is the largest one, the next size up is laid out with best fit
        // off and must not fit. If 31 were chosen, 32 would have to fail. At 90 the upper limit
        // decided, so there is nothing larger to try.
        if (layout.size < 90) {
            TextStyle bigger = s;
            bigger.bestFit = false;
            bigger.size = layout.size + 1;
            EXPECT_FALSE(text->layout(bigger).fits) << sample << " at " << layout.size + 1;
        }
    }
}

TEST_F(TextRendererTest, AlignmentPlacesTheInk) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    const Case cases[] = {{HAlign::Left, VAlign::Top},     {HAlign::Center, VAlign::Middle},
                          {HAlign::Right, VAlign::Bottom}, {HAlign::Right, VAlign::Top}};
    for (const auto& c : cases) {
        TextStyle s;
        s.text = "OK";
        s.size = 30;
        s.boxWidth = 300;
        s.boxHeight = 200;
        s.hAlign = c.h;
        s.vAlign = c.v;
        auto tex = text->render(s);
        const Ink ink = inkOf(*tex);
        // Must hold before the sides are used: without ink they still have their starting values.
        ASSERT_GT(ink.count, 0);
        // Free space on each side of the ink. The last column is 299 and the last row 199, so ink
        // ending in column 295 leaves 4 pixels on the right.
        const int left = ink.x0, right = 299 - ink.x1, top = ink.y0, bottom = 199 - ink.y1;
        switch (c.h) {
            case HAlign::Left: EXPECT_LT(left, 8); break;
            case HAlign::Center: EXPECT_NEAR(left, right, 4); break;
            case HAlign::Right: EXPECT_LT(right, 8); break;
        }
        switch (c.v) {
            case VAlign::Top: EXPECT_LT(top, 20); break;
            // The vertical tolerances are wider than the horizontal ones, because a line also
            // reserves room above and below the letters, and OK has nothing below the baseline.
            case VAlign::Middle: EXPECT_NEAR(top, bottom, 12); break;
            case VAlign::Bottom: EXPECT_LT(bottom, 20); break;
        }
    }
}

TEST_F(TextRendererTest, ColourIsPremultipliedIntoTheInk) {
    TextStyle s;
    s.text = "H";
    s.size = 60;
    s.colour = {1.0f, 0.5f, 0.0f, 1.0f};
    auto tex = text->render(s);
    bool sawSolid = false;
    for (uint32_t p : tex->pixels()) {
        const uint32_t a = p >> 24;
        // Red is 1.0 in this colour, so after premultiplying it may reach the pixel's alpha but
        // not exceed it.
        ASSERT_LE((p >> 16) & 0xFF, a);
        if (a == 255) {
            sawSolid = true;
            // At full alpha the colour comes through unchanged: red 255, green 0.5 * 255 = 127.5
            // rounded up to 128 (0x80), blue 0.
            EXPECT_EQ(p, 0xFFFF8000u);
        }
    }
    EXPECT_TRUE(sawSolid);
    s.colour.a = 0.5f;
    uint32_t maxA = 0;
    for (uint32_t p : text->render(s)->pixels()) maxA = std::max(maxA, p >> 24);
    // Half of 255 is 127.5, so the strongest pixel may land on either side of it.
    EXPECT_NEAR(static_cast<int>(maxA), 128, 1);
}

TEST_F(TextRendererTest, RenderedTextIsCachedByItsStyle) {
    TextStyle s;
    s.text = "Cached";
    s.size = 20;
    auto a = text->render(s);
    // Equality here means the very same texture, not one with equal pixels. A different colour or
    // box width must give another texture, and the last check shows that those renderings did not
    // push the first one out.
    EXPECT_EQ(text->render(s), a);
    TextStyle other = s;
    other.colour = {1, 0, 0, 1};
    EXPECT_NE(text->render(other), a);
    other = s;
    other.boxWidth = 200;
    EXPECT_NE(text->render(other), a);
    EXPECT_EQ(text->render(s), a);
}

TEST_F(TextRendererTest, BrokenAndEmptyTextIsHarmless) {
    // The cases are empty text, bytes that are not valid UTF-8, a zero byte in the middle, bare
    // line breaks, a word far wider than the box, and a short string given as raw bytes. The
    // length 3 is needed, or the string would end at the zero byte.
    for (std::string t : {std::string(""), std::string("\xff\xfe\xc3"), std::string("a\0b", 3), std::string("\n\n"),
                          std::string(2000, 'x'), std::string("\xe2\x80\x8f\xd8\xa7")}) {
        TextStyle s;
        s.text = t;
        s.size = 20;
        s.boxWidth = 100;
        auto tex = text->render(s);
        ASSERT_NE(tex, nullptr);
    }
    TextStyle huge;
    huge.text = "x";
    // 1 << 20 is 1048576. The layout reports the size it really used, which must be held to 512 or
    // less.
    huge.size = 1 << 20;
    EXPECT_LE(text->layout(huge).size, 512);
}

}  // namespace
}  // namespace lirabelle
