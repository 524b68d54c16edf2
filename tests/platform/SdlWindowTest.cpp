#include "platform/host/SdlWindow.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.hpp"
#include "platform/render/DrawCommand.hpp"

namespace lirabelle {
namespace {

// Runs on SDL's dummy video driver: a real window and software renderer, no display.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::setQuiet(true);
    }
    void TearDown() override { Log::setQuiet(false); }

    static uint32_t shownPixel(SDL_Renderer* r, int x, int y) {
        uint32_t p = 0;
        const SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFFu;
    }
};

TEST_F(SdlWindowTest, ShowsTheFrameAndUploadsOnlyWhatChanged) {
    SdlWindow window;
    if (!window.open("test", 64, 48)) GTEST_SKIP() << "no dummy video driver";
    Texture frame(64, 48, std::vector<uint32_t>(64 * 48, 0xFF102030u));
    window.present(frame);
    EXPECT_EQ(shownPixel(window.renderer(), 10, 10), 0x102030u);

    // Two areas change; only one is reported.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            frame.pixels()[y * 64 + x] = 0xFFFF0000u;
            frame.pixels()[(40 + y) * 64 + 50 + x] = 0xFF00FF00u;
        }
    }
    window.presentDamage(frame, {ClipRect{0, 0, 4, 4}});
    EXPECT_EQ(shownPixel(window.renderer(), 1, 1), 0xFF0000u);
    EXPECT_EQ(shownPixel(window.renderer(), 51, 41), 0x102030u) << "outside the damage: not uploaded";

    // Nothing changed: nothing is uploaded.
    window.presentDamage(frame, {});
    EXPECT_EQ(shownPixel(window.renderer(), 51, 41), 0x102030u);

    window.present(frame);
    EXPECT_EQ(shownPixel(window.renderer(), 51, 41), 0x00FF00u);
}

}  // namespace
}  // namespace lirabelle
