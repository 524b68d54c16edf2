/*
 * Checks how raw pointer, mouse, finger and text events become the per-frame state that Input
 * reports, and how CanvasScaler converts between pixels and canvas units. Events wait until
 * beginFrame, which moves a finger on by at most one phase, so the tests alternate between feeding
 * events and starting frames. Incoming positions count y from the top, while reported ones count
 * it from the bottom.
 */
#include "platform/ui/Input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace lirabelle {
namespace {

TEST(CanvasScalerTest, MatchesWidthAndFollowsTheScreenProportion) {
    struct Case {
        int w, h;
        float scale, canvasW, canvasH;
    };
    // The scale is the width over 1080, and the canvas height is the screen height divided by it:
    // 1536 / 1080 is about 1.422, and 2048 / 1.422 gives 1440. The canvas width therefore stays
    // 1080 in these cases.
    const Case cases[] = {
        {1080, 1920, 1.0f, 1080.0f, 1920.0f},
        {1536, 2048, 1536.0f / 1080.0f, 1080.0f, 1440.0f},
        {1080, 2400, 1.0f, 1080.0f, 2400.0f},
        {540, 960, 0.5f, 1080.0f, 1920.0f},
    };
    for (const Case& c : cases) {
        CanvasScaler s(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(s.scaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(s.canvasSize().x, c.canvasW, 1e-2);
        EXPECT_NEAR(s.canvasSize().y, c.canvasH, 1e-2);
    }
}

TEST(CanvasScalerTest, MatchHeightBlendsInLogSpace) {
    CanvasScaler height(1536, 2048, 1.0f);
    EXPECT_NEAR(height.canvasSize().y, 1920.0f, 1e-2);
    CanvasScaler half(1536, 2048, 0.5f);
    // Halfway in log space is the geometric mean of the two ratios: the root of 1.4222 * 1.0667 is
    // about 1.2317. A plain average would give 1.2444, far outside the tolerance.
    EXPECT_NEAR(half.scaleFactor(), std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f)), 1e-4);
}

TEST(CanvasScalerTest, TopLeftCanvasPointsFlipAgainstTheCanvasHeight) {
    CanvasScaler tablet(1536, 2048);
    Vector2 p = tablet.topLeftCanvasToCanvas({100.0f, 40.0f});
    EXPECT_NEAR(p.x, 100.0f, 1e-3);
    EXPECT_NEAR(p.y, 1400.0f, 1e-2);
    // Goes on to pixels and back to a top-left origin: the distance from the top must again be 40
    // canvas units, now about 56.9 pixels, so the two flips cancel out.
    Vector2 px = tablet.canvasToScreen(p);
    EXPECT_NEAR(tablet.screenToTopLeftPixels(px).y, 40.0f * tablet.scaleFactor(), 1e-2);
}

class InputTest : public ::testing::Test {
protected:
    // At 1080 x 1920 the scale is 1, so expected positions differ from the fed ones only by the
    // flip y = 1920 - y.
    Input input{CanvasScaler(1080, 1920)};
};

TEST_F(InputTest, ATapBetweenTwoFramesIsBeganThenEndedThenGone) {
    input.pointerDown(1, {100, 1820});
    input.pointerUp(1, {100, 1820});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, Vector2(100, 100));  // y flipped to bottom-left
    // No new event arrived; the lift was held back so that a tap shorter than a frame is still
    // seen as Began.
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, PhasesFollowTheFingerFrameByFrame) {
    input.pointerDown(7, {10, 1900});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    input.pointerMove(7, {20, 1900});
    input.pointerMove(7, {30, 1890});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, Vector2(30, 30));
    // Both moves fall into one frame and are merged: the finger goes from (10, 20) to (30, 30) in
    // flipped coordinates, and the delta spans the whole way, not just the last step.
    EXPECT_EQ(input.touch(0).deltaPosition, Vector2(20, 10));
    EXPECT_EQ(input.touch(0).startPosition, Vector2(10, 20));
    input.pointerMove(7, {40, 1890});
    input.pointerUp(7, {40, 1890});
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);  // the last move is not folded into the lift
    input.beginFrame();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheFirstTouchIsTheOldestFingerStillDown) {
    input.pointerDown(5, {0, 0});
    input.beginFrame();
    input.pointerDown(2, {50, 50});
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).fingerId, 5);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Began);
    input.pointerUp(5, {0, 0});
    input.beginFrame();
    // The first frame reports finger 5 as Ended and this one drops it, which moves finger 2 to
    // index 0. An index is thus no lasting name for a finger; fingerId is.
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 2);
}

TEST_F(InputTest, CancelAndStrayEvents) {
    input.pointerMove(3, {1, 1});  // no finger down: ignored
    input.pointerUp(3, {1, 1});
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    input.pointerDown(3, {1, 1});
    input.beginFrame();
    // Cancelling is reported like a lift: the touch stays for one frame with its final phase and
    // is gone in the next.
    input.cancelAll();
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    input.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputScaledTest, CanvasPositionUsesTheScaleAndAWindowSmallerThanTheScreen) {
    Input input{CanvasScaler(1536, 2048)};
    // Mouse positions arrive in window units and are doubled to screen pixels: x 384 becomes 768,
    // and y 0 at the top becomes 2048 after the flip. Divided by the scale of 1.422 this is 540
    // and 1440 on the canvas.
    input.setWindowSize(768, 1024);  // the device shown at half size on a desktop
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = 384;
    e.button.y = 0;
    ASSERT_TRUE(input.handleEvent(e));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, Input::kMouseFinger);
    EXPECT_NEAR(input.touch(0).position.x, 768.0f, 1e-3);
    EXPECT_NEAR(input.touch(0).position.y, 2048.0f, 1e-3);
    EXPECT_NEAR(input.touch(0).canvasPosition.x, 540.0f, 1e-2);
    EXPECT_NEAR(input.touch(0).canvasPosition.y, 1440.0f, 1e-2);
}

TEST(InputSdlTest, TouchSynthesisedMouseEventsAreIgnoredAndFingersAreNormalised) {
    Input input{CanvasScaler(1080, 1920)};
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    // SDL also sends mouse events for touches and marks them with this id. Accepting them would
    // count one finger twice, once as itself and once as the mouse.
    m.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(input.handleEvent(m));
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.touchId = 1;
    f.tfinger.fingerId = 9;
    // SDL gives finger positions as fractions of the window, from the top left: 0.5 * 1080 is 540,
    // and 0.25 * 1920 is 480 from the top, so 1440 from the bottom.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    EXPECT_TRUE(input.handleEvent(f));
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 9);
    EXPECT_NEAR(input.touch(0).position.x, 540.0f, 1e-3);
    EXPECT_NEAR(input.touch(0).position.y, 1440.0f, 1e-3);
}

TEST(InputSdlTest, TextAndKeysLastOneFrame) {
    Input input;
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The event holds a fixed-size array, so the copy is bounded. The characters take two and
    // three bytes in UTF-8 and must come through whole.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "á日本");
    input.handleEvent(t);
    input.keyDown(SDLK_RETURN);
    input.beginFrame();
    EXPECT_EQ(input.typedText(), "á日本");
    EXPECT_TRUE(input.keyPressed(SDLK_RETURN));
    input.beginFrame();
    EXPECT_EQ(input.typedText(), "");
    EXPECT_FALSE(input.keyPressed(SDLK_RETURN));
}

}  // namespace
}  // namespace lirabelle
