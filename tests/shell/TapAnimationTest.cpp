/*
 * Drives the tap effect with simulated touches and checks where its ring sits, which animator
 * state plays, how visible it is and what is left beside it. The fixture builds an engine, makes
 * the effect through crear and runs two frames before each test. The tests then send touches with
 * down, move, up and tap, advance time with frame and frames, and read the result through the
 * small helpers, which look at the live objects each time. Copies of the ring are found as its
 * siblings under the same parent.
 */
#include "shell/TapAnimation.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "pictures/PNGUploader.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/ComponentesDetalles.hpp"
#include "support/ToquesPantalla.hpp"

namespace lirabelle {
namespace {

// The tap effect as the game's start-up builds it, over the built resource store, on a
// 1080 x 1920 screen; touches in scene points.
class TapAnimationTest : public ::testing::Test, public testing::ToquesPantalla {
protected:
    // The base is constructed before engine, input and events, so at this point it can be handed
    // references to them but must not use them yet.
    TapAnimationTest() : ToquesPantalla(engine, input, events, 5) {}
    void SetUp() override {
        Log::setQuiet(true);
        registerDetallesComponents(ComponentRegistry::global());
        // A failed ASSERT here skips the test body, but TearDown still runs, so the log does not
        // stay quiet for later suites.
        efecto = TapAnimation::crear(engine);
        ASSERT_NE(efecto, nullptr);
        frames(2);
    }
    void TearDown() override { Log::setQuiet(false); }

    Vector2 donde() const {
        const Vector3 p = efecto->gameObject().position();
        return {p.x, p.y};
    }
    Animator& animador() const { return *efecto->gameObject().getComponent<Animator>(); }
    float alfa() const { return efecto->gameObject().getComponent<Picture>()->color.a; }
    // Counts the siblings of the ring, so anything else placed under its parent would be taken for
    // a copy.
    int copias() const {
        int n = 0;
        for (GameObject* o : efecto->gameObject().parent()->children()) n += o != &efecto->gameObject();
        return n;
    }
    // How long a left-behind copy fades, from the controller file.
    float largoCopia() const {
        // Looking the state up by name lets the wait in the copy test follow the controller file
        // when the length there changes.
        const AnimatorController* c = animador().controller();
        return c->states()[static_cast<std::size_t>(c->stateIndex(TapAnimation::ESTADO_COPIA))].length;
    }

    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    Input input;
    // Built from input, so it has to stay declared after it.
    EventSystem events{input};
    TapAnimation* efecto = nullptr;
};

// A second crear must hand back the effect that exists rather than stack another ring, and its
// canvas must sit in the persistent scene.
TEST_F(TapAnimationTest, LivesAboveEverySceneOnceAndKeptOutOfPictures) {
    EXPECT_EQ(TapAnimation::crear(engine), efecto);
    GameObject* canvas = efecto->gameObject().parent();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->scene(), &engine.scenes().persistent());
    EXPECT_EQ(canvas->tag(), PNGUploader::ETIQUETA_FUERA_DE_FOTO);
    EXPECT_EQ(alfa(), 0.0f) << "at rest the ring is not seen";
}

TEST_F(TapAnimationTest, OnlyATouchThatJustBeganMovesTheRingAndPlaysItsState) {
    const Vector2 a{300, 500}, b{800, 1400};
    down(a);
    EXPECT_NEAR(donde().x, a.x, 0.5f);
    EXPECT_NEAR(donde().y, a.y, 0.5f);
    EXPECT_EQ(animador().currentState(), TapAnimation::ESTADO);
    EXPECT_GT(alfa(), 0.5f);
    // Moving, holding still, a second finger and lifting leave it where the touch began.
    move(b);
    frame();
    // A second finger goes down while the first is still held. The ring must not jump to it, so
    // the checks below still expect the first point.
    input.pointerDown(2, px({900, 200}));
    frame();
    input.pointerUp(2, px({900, 200}));
    frame();
    up(b);
    EXPECT_NEAR(donde().x, a.x, 0.5f);
    EXPECT_NEAR(donde().y, a.y, 0.5f);
    // Played to its end, it rests unseen.
    frames(40);
    // By now the state has ended by itself, since no touch arrived during those frames.
    EXPECT_NE(animador().currentState(), TapAnimation::ESTADO);
    EXPECT_EQ(alfa(), 0.0f);
    // The next touch begins somewhere else.
    down(b);
    EXPECT_NEAR(donde().x, b.x, 0.5f);
    EXPECT_NEAR(donde().y, b.y, 0.5f);
    EXPECT_EQ(animador().currentState(), TapAnimation::ESTADO);
}

TEST_F(TapAnimationTest, ATapWhileTheRingPlaysLeavesACopyThatFadesAndGoes) {
    tap({200, 300});
    EXPECT_EQ(copias(), 0);
    tap({700, 900});
    // Fatal on purpose: with no copy, the pointer searched for below would stay null and be
    // dereferenced.
    ASSERT_EQ(copias(), 1);
    GameObject* copia = nullptr;
    for (GameObject* o : efecto->gameObject().parent()->children()) {
        if (o != &efecto->gameObject()) copia = o;
    }
    EXPECT_NEAR(copia->position().x, 200.0f, 0.5f);
    EXPECT_NEAR(copia->position().y, 300.0f, 0.5f);
    EXPECT_EQ(copia->getComponent<TapAnimation>(), nullptr) << "the copy follows no touch";
    // The original ring moves on to the new touch while the copy keeps the old place.
    EXPECT_NEAR(donde().x, 700.0f, 0.5f);
    // Seconds times 60 gives frames, the cast drops the fraction and two more frames cover it: a
    // length of 0.5 would wait 30 + 2 = 32 frames.
    frames(static_cast<int>(largoCopia() * 60.0f) + 2);
    EXPECT_EQ(copias(), 0);
    // A tap after the ring has finished leaves nothing behind.
    frames(40);
    tap({500, 500});
    EXPECT_EQ(copias(), 0);
}

TEST_F(TapAnimationTest, TheRingTakesNoTouch) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addRect();
    canvas->addComponent<Canvas>()->fit();
    GameObject* boton = GameObject::create("Boton", canvas);
    RectTransform& r = boton->addRect();
    // With both anchors on one corner the size is exactly sizeDelta and does not stretch with the
    // canvas.
    r.anchorMin = r.anchorMax = {0.0f, 0.0f};
    r.anchoredPosition = {540, 960};
    r.sizeDelta = {200, 200};
    boton->addComponent<Picture>();
    int pulsado = 0;
    // The counter is captured by reference, so the button must not be clicked once the test body
    // has returned.
    boton->addComponent<Button>()->onClick.set([&] { ++pulsado; });
    frames(2);
    // The second tap lands with the ring of the first over the button.
    tap({540, 960});
    tap({545, 965});
    // If the ring caught touches, the second tap would stop at it and the count would stay at 1.
    EXPECT_EQ(pulsado, 2);
}

}  // namespace
}  // namespace lirabelle
