// The trash can's hover look: its animator flag "encima" (data/animations/
// decoracionPapelera.xml) is up only while a dragged object stays inside its trigger area,
// and comes down once nothing is inside any more: when the object is dragged out again,
// and by the next time the can shows after the finger let go over it.
#include <gtest/gtest.h>

#include <string>

#include "DecoracionFixture.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/2d/AnimatorController.hpp"

namespace lirabelle::testing {
namespace {

struct PapeleraEncima : DecoracionFixture {
    Animator* animador = nullptr;
    void SetUp() override {
        DecoracionFixture::SetUp();
        std::string error;
        auto controlador = AnimatorController::load(LIRABELLE_SOURCE_DIR "/data/animations/decoracionPapelera.xml", error);
        ASSERT_TRUE(controlador) << error;
        animador = papelera->addComponent<Animator>();
        animador->setController(controlador);
        papelera->getComponent<BorrarScript>()->animador = animador;
    }
    // The sticker is grabbed and held over the middle of the can (540 1000), with the
    // finger up and to the right of it, where the can's ray misses the can: the sticker
    // is over the can without being thrown away.
    GameObject* sobreLaPapelera() {
        GameObject* p = crear("sticker", "sticker_6");
        down({p->position().x, p->position().y});
        p->setPosition({540, 1000, 0});
        DragScript* d = p->getComponent<DragScript>();
        EXPECT_TRUE(d->moveAllowed);
        d->deltaX = 800 - 540;
        d->deltaY = 1300 - 1000;
        move({800, 1300});
        frame();  // the move is seen by the next physics step
        return p;
    }
};

TEST_F(PapeleraEncima, TheFlagIsUpWhileTheDraggedStickerIsOverTheCanAndDownOnceItLeaves) {
    GameObject* p = sobreLaPapelera();
    const std::string nombre = p->name();
    ASSERT_NE(GameObject::find(nombre), nullptr);
    EXPECT_TRUE(animador->getBool("encima"));
    move({800, 1310});
    EXPECT_TRUE(animador->getBool("encima")) << "still inside";

    // Dragged well clear of the area (the sticker at 540 1450): the flag comes down.
    move({800, 1750});
    frame();
    EXPECT_FALSE(animador->getBool("encima"));
    frame();
    EXPECT_FALSE(animador->getBool("encima"));

    // Back over the can, then out again and let go away from it.
    move({800, 1300});
    frame();
    EXPECT_TRUE(animador->getBool("encima"));
    move({800, 1750});
    frame();
    up({800, 1750});
    frame();
    EXPECT_FALSE(animador->getBool("encima"));
    EXPECT_NE(GameObject::find(nombre), nullptr);
}

// Let go over the can (where the ray misses it): the can hides with the drag, and the
// next drag, of a sticker far from it, shows it with the flag down.
TEST_F(PapeleraEncima, AfterAFingerLiftedOverTheCanTheNextDragShowsItWithTheFlagDown) {
    GameObject* p = sobreLaPapelera();
    EXPECT_TRUE(animador->getBool("encima"));
    up({800, 1300});
    frame();
    EXPECT_NE(GameObject::find(p->name()), nullptr);
    EXPECT_FALSE(papelera->activeSelf());

    GameObject* otra = crear("sticker", "sticker_2");
    const Vector2 en{otra->position().x, otra->position().y};
    down(en);
    move({en.x + 10, en.y + 10});
    frame();
    EXPECT_TRUE(papelera->activeSelf());
    EXPECT_FALSE(animador->getBool("encima"));
    up({en.x + 10, en.y + 10});
}

}  // namespace
}  // namespace lirabelle::testing
