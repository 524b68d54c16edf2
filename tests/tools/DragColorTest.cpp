// The picking ball: where it samples the gradient, how it follows a drag or jumps to the
// finger, and that the preview of a drag lags one move behind the ball.
#include "tools/PickerFixture.hpp"

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle::testing {
namespace {

class DragColorTest : public PickerFixture {
protected:
    Vector2 bolaEnEscena() const {
        const Vector3 p = bola->gameObject().position();
        return {p.x, p.y};
    }
    // A scene point at this local position of the ball's parent.
    Vector2 escenaDeLocal(float x, float y) const {
        return bola->gameObject().parent()->localToSceneMatrix().apply(Vector2{x, y});
    }
    Vector3 local() const { return bola->gameObject().localPosition(); }
    void ponerBola(float x, float y) { bola->gameObject().setLocalPosition({x, y, -1}); }
};

TEST_F(DragColorTest, TheLimitsComeFromTheAreaAndTheBallsWidth) {
    // Area 380 x 270 with its corner at (-190, -135), ball 52 wide.
    EXPECT_FLOAT_EQ(bola->xLimMin, -190.0f);
    EXPECT_FLOAT_EQ(bola->xLinMax, 190.0f);
    EXPECT_FLOAT_EQ(bola->yLimMin, -135.0f + 52.0f / 3);
    EXPECT_FLOAT_EQ(bola->yLimMax, 135.0f - 52.0f / 3);
    EXPECT_TRUE(bola->isBallInsideArea(-190.0f, bola->yLimMin));  // the limits themselves are inside
    EXPECT_FALSE(bola->isBallInsideArea(-190.01f, 0.0f));
    EXPECT_FALSE(bola->isBallInsideArea(0.0f, 130.0f));
}

TEST_F(DragColorTest, SamplesOneSeventhOfTheWidthHalvedRightAndAboveTheBall) {
    gradienteDePrueba();
    // Column bx + W/2 + W/14 and row by + H/2 + W/14 (W 380, H 270), truncated, rows from
    // the bottom; beyond the picture the edge pixel.
    struct Caso {
        float x, y;
        int col, fila;
    };
    const Caso casos[] = {
        {0, 0, 217, 162},      {-190, -135, 27, 27},  {-217.1f, -162.1f, 0, 0},
        {100.6f, -50.2f, 317, 111}, {190, 135, 379, 269}, {-300, 0, 0, 162},
    };
    for (const Caso& c : casos) {
        ponerBola(c.x, c.y);
        bola->changeColor();
        EXPECT_EQ(pixelDe(bola->colorActual), std::make_pair(c.col, c.fila)) << c.x << " " << c.y;
        // No brightness or saturation yet: the preview and the field show the sample.
        EXPECT_EQ(picker->colorShow->color, bola->colorActual);
        EXPECT_EQ(picker->inputColor->text, ColorUtility::toHexRGBA(bola->colorActual));
    }
}

TEST_F(DragColorTest, ThePreviewOfADragLagsOneMoveBehindTheBall) {
    gradienteDePrueba();
    ponerBola(-100, 0);
    const Vector2 inicio = bolaEnEscena();
    bola->seguirToque(TouchPhase::Began, inicio + Vector2{5, 5});  // on the ball, a little off its centre
    ASSERT_TRUE(bola->moveAllowed);
    EXPECT_NEAR(bola->deltaX, 5.0f, 1e-3f);

    const float xs[] = {-60, -20, 40};
    float anterior = -100;
    for (float x : xs) {
        bola->seguirToque(TouchPhase::Moved, escenaDeLocal(x, 0) + Vector2{5, 5});
        EXPECT_NEAR(local().x, x, 1e-3f);
        EXPECT_FLOAT_EQ(local().z, -1.0f);
        // The sample was taken where the ball stood before this move.
        EXPECT_EQ(pixelDe(picker->colorShow->color).first, static_cast<int>(anterior + 190 + 380.0f / 14)) << x;
        anterior = x;
    }
    bola->seguirToque(TouchPhase::Ended, escenaDeLocal(40, 0));
    EXPECT_FALSE(bola->moveAllowed);
    EXPECT_FALSE(bola->entroAqui);
    EXPECT_FALSE(bola->isTouhcInside);
}

TEST_F(DragColorTest, ADragThatLeavesTheAreaStopsWhereItsLastMovePutTheBall) {
    ponerBola(150, 0);
    bola->seguirToque(TouchPhase::Began, bolaEnEscena());
    ASSERT_TRUE(bola->moveAllowed);
    bola->seguirToque(TouchPhase::Moved, escenaDeLocal(260, 0));
    EXPECT_FALSE(bola->moveAllowed);
    EXPECT_NEAR(local().x, 260.0f, 1e-3f);
    // The finger goes on; the ball no longer follows a drag (it is no jump either).
    bola->seguirToque(TouchPhase::Moved, escenaDeLocal(400, 10));
    EXPECT_NEAR(local().x, 260.0f, 1e-3f);
}

TEST_F(DragColorTest, AJumpInsideTheAreaSamplesThereAndOneOutsidePutsTheBallBack) {
    gradienteDePrueba();
    ponerBola(0, 0);
    bola->changeColor();
    const Color antes = picker->colorShow->color;

    // Far outside the area (and off the ball): back where it was, nothing sampled.
    bola->seguirToque(TouchPhase::Began, escenaDeLocal(0, 600));
    EXPECT_NEAR(local().x, 0.0f, 1e-3f);
    EXPECT_NEAR(local().y, 0.0f, 1e-3f);
    EXPECT_EQ(picker->colorShow->color, antes);
    EXPECT_FALSE(bola->isTouhcInside);
    bola->seguirToque(TouchPhase::Ended, escenaDeLocal(0, 600));

    // Inside, away from the ball: the ball jumps to the finger and samples there.
    bola->seguirToque(TouchPhase::Began, escenaDeLocal(-150, 60));
    EXPECT_NEAR(local().x, -150.0f, 1e-3f);
    EXPECT_NEAR(local().y, 60.0f, 1e-3f);
    EXPECT_TRUE(bola->isTouhcInside);
    EXPECT_EQ(pixelDe(picker->colorShow->color), std::make_pair(67, 222));

    // Still in the jump mode, a move that leaves the area puts the ball back where it was.
    bola->seguirToque(TouchPhase::Moved, escenaDeLocal(-150, 400));
    EXPECT_NEAR(local().y, 60.0f, 1e-3f);
    EXPECT_FALSE(bola->isTouhcInside);
}

TEST_F(DragColorTest, TheBallFollowsTheFirstTouchButNotThroughTheDeletionPanel) {
    Input entrada;
    auto tocar = [&](float x, float y) {
        const Vector2 p = escenaDeLocal(x, y);
        entrada.pointerDown(0, {p.x, 1920.0f - p.y});
        entrada.beginFrame();
        bola->update();
        entrada.pointerUp(0, {p.x, 1920.0f - p.y});
        entrada.beginFrame();
        bola->update();
    };
    ponerBola(0, 0);
    tocar(-120, 50);
    EXPECT_NEAR(local().x, -120.0f, 0.5f);
    EXPECT_NEAR(local().y, 50.0f, 0.5f);
    picker->showPanelColores();  // tagged "ColorPicker"
    tocar(100, -60);
    EXPECT_NEAR(local().x, -120.0f, 0.5f);
}

TEST_F(DragColorTest, TheRealGradientIsPaleAboveAndDarkBelow) {
    // The store's gradient: hue across, full colours in the middle rows.
    ponerBola(-190, 110);
    bola->changeColor();
    const Hsv arriba = ColorUtility::rgbToHsv(bola->colorActual);
    ponerBola(-190, -110);
    bola->changeColor();
    const Hsv abajo = ColorUtility::rgbToHsv(bola->colorActual);
    EXPECT_LT(arriba.s, 0.5f);
    EXPECT_GT(arriba.v, 0.9f);
    EXPECT_LT(abajo.v, 0.8f);
    EXPECT_EQ(bola->colorActual.a, 1.0f);
}

}  // namespace
}  // namespace lirabelle::testing
