#include "platform/host/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.hpp"
#include "platform/render/DrawCommand.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {
namespace {

// Runs on SDL's dummy video driver: a real window and its surface, no display.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::setQuiet(true);
    }
    void TearDown() override { Log::setQuiet(false); }

    static uint32_t shownPixel(SDL_Window* w, int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(w);
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xDEADBEEFu;
        uint32_t p = 0;
        SDL_ConvertPixels(1, 1, s->format->format,
                          static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, s->pitch,
                          SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFFu;
    }
};

TEST_F(SdlWindowTest, ShowsTheFrameAndUploadsOnlyWhatChanged) {
    SdlWindow window;
    if (!window.open("test", 64, 48)) GTEST_SKIP() << "no dummy video driver";
    Texture frame(64, 48, std::vector<uint32_t>(64 * 48, 0xFF102030u));
    window.present(frame);
    EXPECT_EQ(shownPixel(window.window(), 10, 10), 0x102030u);

    // Two areas change; only one is reported.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            frame.pixels()[y * 64 + x] = 0xFFFF0000u;
            frame.pixels()[(40 + y) * 64 + 50 + x] = 0xFF00FF00u;
        }
    }
    window.presentDamage(frame, {ClipRect{0, 0, 4, 4}});
    EXPECT_EQ(shownPixel(window.window(), 1, 1), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.window(), 51, 41), 0x102030u) << "outside the damage: not uploaded";

    // Nothing changed: nothing is uploaded.
    window.presentDamage(frame, {});
    EXPECT_EQ(shownPixel(window.window(), 51, 41), 0x102030u);

    window.present(frame);
    EXPECT_EQ(shownPixel(window.window(), 51, 41), 0x00FF00u);
}

// A frame of 64 x 48 pixels with 4 x 4 blocks painted on it: at half size every block shows
// as a 2 x 2 block of the window, whatever the rounding of the scale.
constexpr uint32_t kGround = 0xFF102030u, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

void paintBlock(Texture& frame, int bx, int by, uint32_t colour) {
    for (int y = by; y < by + 4; ++y)
        for (int x = bx; x < bx + 4; ++x) frame.pixels()[y * frame.width() + x] = colour;
}

TEST_F(SdlWindowTest, ScaledWindowShowsEachPartialPresentAndAResizeRepaintsAll) {
    SdlWindow window;
    if (!window.open("test", 64, 48)) GTEST_SKIP() << "no dummy video driver";
    SDL_SetWindowSize(window.window(), 32, 24);
    Texture frame(64, 48, std::vector<uint32_t>(64 * 48, kGround));
    window.present(frame);
    EXPECT_EQ(window.view().w, 32);
    EXPECT_EQ(shownPixel(window.window(), 31, 23), 0x102030u);

    // A sticker dragged right in three frames, each reporting where it was and where it is.
    paintBlock(frame, 8, 8, kRed);
    window.presentDamage(frame, {ClipRect{8, 8, 4, 4}});
    EXPECT_EQ(shownPixel(window.window(), 4, 4), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.window(), 5, 5), 0xFF0000u);
    for (int step = 1; step <= 2; ++step) {
        paintBlock(frame, 8 * step, 8, kGround);
        paintBlock(frame, 8 * (step + 1), 8, kRed);
        window.presentDamage(frame, {ClipRect{8 * step, 8, 4, 4}, ClipRect{8 * (step + 1), 8, 4, 4}});
    }
    // A change that nobody reported stays unseen until a whole repaint.
    paintBlock(frame, 40, 20, kGreen);
    window.presentDamage(frame, {ClipRect{0, 44, 4, 4}});
    for (int x : {4, 8}) {
        EXPECT_EQ(shownPixel(window.window(), x, 4), 0x102030u) << "the sticker left column " << x;
        EXPECT_EQ(shownPixel(window.window(), x + 1, 5), 0x102030u);
    }
    EXPECT_EQ(shownPixel(window.window(), 12, 4), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.window(), 13, 5), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.window(), 14, 4), 0x102030u);
    EXPECT_EQ(shownPixel(window.window(), 20, 10), 0x102030u) << "not reported, not copied";

    // Taller than the frame's proportion: bars above and below, and everything shown again
    // on the next frame even though nothing changed in it.
    SDL_SetWindowSize(window.window(), 64, 64);
    window.presentDamage(frame, {});
    EXPECT_EQ(window.view().y, 8);
    EXPECT_EQ(shownPixel(window.window(), 0, 0), 0x000000u);
    EXPECT_EQ(shownPixel(window.window(), 63, 63), 0x000000u);
    EXPECT_EQ(shownPixel(window.window(), 0, 8), 0x102030u);
    EXPECT_EQ(shownPixel(window.window(), 25, 8 + 9), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.window(), 41, 8 + 21), 0x00FF00u);

    // A partial present after the resize lands in the letterboxed place.
    paintBlock(frame, 60, 0, kBlue);
    window.presentDamage(frame, {ClipRect{60, 0, 4, 4}});
    EXPECT_EQ(shownPixel(window.window(), 61, 8 + 1), 0x0000FFu);
    EXPECT_EQ(shownPixel(window.window(), 61, 7), 0x000000u) << "the bar stays black";

    // Every pixel of the window now matches the frame it stands for.
    int wrong = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t want = y < 8 || y >= 56 ? 0u : frame.pixels()[(y - 8) * 64 + x] & 0xFFFFFFu;
            wrong += shownPixel(window.window(), x, y) != want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// At a scale that is no whole ratio, a window fed only the damaged rectangles shows,
// pixel for pixel, what a window shown the whole frame each time shows.
TEST_F(SdlWindowTest, PartialPresentsAtAnUnevenScaleShowWhatAWholePresentShows) {
    SdlWindow partial, whole;
    if (!partial.open("partial", 64, 48) || !whole.open("whole", 64, 48)) GTEST_SKIP() << "no dummy video driver";
    for (SdlWindow* w : {&partial, &whole}) SDL_SetWindowSize(w->window(), 45, 37);
    Texture frame(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) frame.pixels()[y * 64 + x] = 0xFF000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 5);
    partial.present(frame);
    int x = 1, y = 2;
    for (int step = 0; step < 10; ++step) {  // the box stays inside the frame
        const ClipRect before{x, y, 7, 5};
        for (int yy = y; yy < y + 5; ++yy)
            for (int xx = x; xx < x + 7; ++xx) frame.pixels()[yy * 64 + xx] ^= 0x00FFFF00u;
        x += 5;
        y += 3;
        for (int yy = y; yy < y + 5; ++yy)
            for (int xx = x; xx < x + 7; ++xx) frame.pixels()[yy * 64 + xx] ^= 0x00FFFF00u;
        partial.presentDamage(frame, {before, ClipRect{x, y, 7, 5}});
        whole.present(frame);
        int differ = 0;
        for (int py = 0; py < 37; ++py)
            for (int px = 0; px < 45; ++px) differ += shownPixel(partial.window(), px, py) != shownPixel(whole.window(), px, py);
        EXPECT_EQ(differ, 0) << "after step " << step;
    }
}

TEST_F(SdlWindowTest, MouseInALetterboxedWindowLandsOnTheScreenPixelItPoints) {
    SdlWindow window;
    if (!window.open("test", 64, 48)) GTEST_SKIP() << "no dummy video driver";
    SDL_SetWindowSize(window.window(), 32, 40);  // half size, 8 rows of bar above and below
    Texture frame(64, 48, std::vector<uint32_t>(64 * 48, kGround));
    window.present(frame);
    CanvasScaler scaler(64, 48);
    Input input(scaler);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 10;
    e.button.y = 8 + 6;
    SDL_PushEvent(&e);
    ASSERT_TRUE(window.pollEvents(input));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // Window (10, 14) is screen (20, 12) from the top-left: y = 48 - 12 from the bottom.
    EXPECT_FLOAT_EQ(input.touch(0).position.x, 20.0f);
    EXPECT_FLOAT_EQ(input.touch(0).position.y, 36.0f);
}

}  // namespace
}  // namespace lirabelle
