// The decoration parts of the real editor scene: the sticker layer, templates, trash can,
// background and floor reach the controller, the layer table and each other.
#include <gtest/gtest.h>

#include "decoration/ControlFondo.hpp"
#include "decoration/DragScript.hpp"
#include "platform/Button.hpp"
#include "platform/Canvas.hpp"
#include "platform/EventSystem.hpp"
#include "platform/Input.hpp"
#include "platform/Picture.hpp"
#include "support/EscenaEditorFixture.hpp"

namespace lirabelle::testing {
namespace {

class EscenaEditor : public EscenaEditorFixture {
protected:
    EscenaEditor() : input(CanvasScaler(1080, 1920)), events(input) { Canvas::setScreen(input.scaler()); }
    GameObject* en(const std::string& ruta) { return editor.en(ruta); }

    Input input;
    EventSystem events;
};

TEST_F(EscenaEditor, LasPiezasLleganAlControlYALaTablaDeCapas) {
    EXPECT_EQ(control->ObjetosDrag, en("Canvas/Escenario/ObjetosDrag"));
    EXPECT_EQ(control->DragablePrefab, en("Plantillas/DragablePrefab"));
    EXPECT_EQ(control->TextoDrag, en("Plantillas/TextoDrag"));
    EXPECT_EQ(control->controlFondo, en("Canvas/Escenario/ControlFondo"));
    ASSERT_NE(moverCapa::Instance(), nullptr);
    EXPECT_EQ(moverCapa::Instance()->fondo, en("Canvas/Escenario/fondo"));
    EXPECT_EQ(moverCapa::Instance()->piso, en("Canvas/Escenario/piso"));
    EXPECT_TRUE(control->pasosFondo.ponerPisoFondo && control->pasosFondo.subirFondo);
    ASSERT_NE(control->pasosFondo.subirFondo(), nullptr);
    EXPECT_EQ(control->pasosFondo.subirFondo()->name, "subirFondo");
    // The figure stands in front of the background and floor, the stickers in front of it.
    const GameObject* escenario = en("Canvas/Escenario");
    EXPECT_LT(en("Canvas/Escenario/piso")->siblingIndex(), en("Canvas/Escenario/campoPersonaje")->siblingIndex());
    EXPECT_LT(en("Canvas/Escenario/campoPersonaje")->siblingIndex(), en("Canvas/Escenario/ObjetosDrag")->siblingIndex());
    EXPECT_EQ(escenario->child("borrar1.1")->activeSelf(), false);
}

TEST_F(EscenaEditor, UnaPegatinaNuevaEncuentraLaPapeleraYSeGuarda) {
    GameObject* boton = GameObject::create("extra_4", en("Canvas"));
    boton->addRect();
    events.setSelected(boton->addComponent<Button>());
    control->CrearDragables("extra");
    engine.step(1.0f / 60.0f);
    GameObject* capa = en("Canvas/Escenario/ObjetosDrag");
    ASSERT_EQ(capa->childCount(), 1);
    GameObject* p = capa->childAt(0);
    EXPECT_EQ(p->getComponent<Picture>()->sprite->name, "extra_0_4");
    EXPECT_EQ(p->getComponent<DragScript>()->btnBorrar, en("Canvas/Escenario/borrar1.1"));
    auto lista = ManejadorDatos::Instance().cargarDraggables();
    ASSERT_TRUE(lista && lista->size() == 1u);
    // On the phone the new sticker lands in the character area, right of the middle.
    EXPECT_FLOAT_EQ(p->position().x, 840.0f);
    EXPECT_FLOAT_EQ(p->position().y, 1460.0f);
}

}  // namespace
}  // namespace lirabelle::testing
