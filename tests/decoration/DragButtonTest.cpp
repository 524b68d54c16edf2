// The draggable button: it follows the finger only while it is the selected control, and
// Delete removes it only while the delete switch is on.
#include <gtest/gtest.h>

#include "DecoracionFixture.hpp"
#include "decoration/DragButton.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle::testing {
namespace {

// Puts real buttons on the canvas and checks when a drag moves them and when Delete removes them.
// Each button is a 120 x 120 picture with Button and DragButton, and boton runs a frame so that it
// has started before it is touched. The press that begins a drag also selects the button under it,
// so where the finger comes down decides which one moves.
struct DragButtonTest : DecoracionFixture {
    GameObject* boton(const std::string& nombre, Vector2 en) {
        GameObject* b = GameObject::create(nombre, lienzo);
        b->addRect().sizeDelta = {120, 120};
        b->setPosition({en.x, en.y, 0});
        b->addComponent<Picture>();
        b->addComponent<Button>();
        b->addComponent<DragButton>();
        frame();
        return b;
    }
};

TEST_F(DragButtonTest, SigueAlDedoCuandoEsElControlSeleccionado) {
    GameObject* b = boton("Boton", {300, 300});
    // The finger comes down 10 right of and 10 below the centre, and that grip is kept: ending at
    // 510 490 leaves the centre at 500 500.
    drag({310, 290}, {510, 490});
    EXPECT_FLOAT_EQ(b->position().x, 500.0f);
    EXPECT_FLOAT_EQ(b->position().y, 500.0f);
    EXPECT_FLOAT_EQ(b->localPosition().z, -1.0f);
    EXPECT_FALSE(b->getComponent<DragButton>()->moveAllowed);
}

TEST_F(DragButtonTest, OtroControlSeleccionadoNoLoMueve) {
    GameObject* b = boton("Boton", {300, 300});
    boton("Otro", {800, 300});
    drag({800, 300}, {600, 600});
    EXPECT_FLOAT_EQ(b->position().x, 300.0f);
    EXPECT_FLOAT_EQ(b->position().y, 300.0f);
}

TEST_F(DragButtonTest, DeleteSoloConElInterruptorEncendido) {
    GameObject* b = boton("Boton", {300, 300});
    GameObject* tg = GameObject::create("tgDelete", lienzo);
    tg->addRect();
    Toggle* t = tg->addComponent<Toggle>();
    frame();

    t->isOn = false;
    b->getComponent<DragButton>()->Delete();
    // Destruction takes effect with the frame, so without it a removal would not show in the
    // search by name.
    frame();
    EXPECT_NE(GameObject::find("Boton"), nullptr);

    t->isOn = true;
    b->getComponent<DragButton>()->Delete();
    frame();
    EXPECT_EQ(GameObject::find("Boton"), nullptr);
}

TEST_F(DragButtonTest, DeleteSinInterruptorNoHaceNada) {
    GameObject* b = boton("Boton", {300, 300});
    b->getComponent<DragButton>()->Delete();
    frame();
    EXPECT_NE(GameObject::find("Boton"), nullptr);
}

}  // namespace
}  // namespace lirabelle::testing
