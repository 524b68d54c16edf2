/*
 * Presents frames in a small window and reads single pixels back from its renderer. The one test
 * runs in order, each step relying on what the last left on show: a whole frame, then a changed
 * frame with a damage list, then the same frame without one.
 */
#include "platform/WindowPresenter.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.hpp"

namespace lirabelle {
namespace {

// Runs on SDL's dummy video driver: a real window and software renderer, no display.
class WindowPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a presenter is made, as SDL picks its driver when video starts; the 1
        // overrides a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::setQuiet(true);
    }
    void TearDown() override { Log::setQuiet(false); }

    // The result stays 0 if the read fails. The last argument is the row length: one pixel of 4
    // bytes.
    static uint32_t shownPixel(SDL_Renderer* r, int x, int y) {
        uint32_t p = 0;
        const SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p;
    }
};

TEST_F(WindowPresenterTest, ShowsTheFrameAndUploadsOnlyDamage) {
    WindowPresenter presenter("test", 64, 48);
    if (!presenter.ok()) GTEST_SKIP() << "no dummy video driver";
    int w = 0, h = 0;
    presenter.pixelSize(w, h);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    Frame frame(64, 48);
    frame.fill(0xFF102030u);
    presenter.present(frame);
    EXPECT_EQ(shownPixel(presenter.renderer(), 10, 10) & 0xFFFFFF, 0x102030u);

    // Change two areas; upload only one of them.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            frame.pixels()[y * 64 + x] = 0xFFFF0000u;
            // This block covers columns 50 to 53 and rows 40 to 43, so the pixel read at (51, 41)
            // lies inside it.
            frame.pixels()[(40 + y) * 64 + 50 + x] = 0xFF00FF00u;
        }
    const std::vector<ClipRect> damage{{0, 0, 4, 4}};
    presenter.present(frame, &damage);
    EXPECT_EQ(shownPixel(presenter.renderer(), 1, 1) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shownPixel(presenter.renderer(), 51, 41) & 0xFFFFFF, 0x102030u) << "outside the damage: not uploaded";

    // With no damage list the whole frame goes up, including the green left out before.
    presenter.present(frame);
    EXPECT_EQ(shownPixel(presenter.renderer(), 51, 41) & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
}  // namespace lirabelle
