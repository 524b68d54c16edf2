// The decoration parts of the real editor scene: the sticker layer, templates, trash can,
// background and floor reach the controller, the layer table and each other.
#include <gtest/gtest.h>

#include "ads/AdMobControl.hpp"
#include "decoration/ControlFondo.hpp"
#include "decoration/DragScript.hpp"
#include "editor/ControlBotones.hpp"
#include "editor/ControlJuego.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "tools/PositionController.hpp"
#include "tools/ZoomPersonaje.hpp"

namespace lirabelle::testing {
namespace {

class EscenaEditor : public EscenaEditorFixture {
protected:
    EscenaEditor() : input(CanvasScaler(1080, 1920)), events(input) { Canvas::setScreen(input.scaler()); }
    GameObject* en(const std::string& ruta) { return editor.en(ruta); }

    Input input;
    EventSystem events;
};

// The editor scene holds every collaborator of the controller but the advertising, which
// has no component yet: each is found once at start, and none is told missing.
TEST_F(EscenaEditor, ElControlEncuentraASusColaboradoresEnLaEscena) {
    const ControlJuego::Colaboradores& k = control->colaboradores;
    const auto componente = [](const auto* interfaz) { return dynamic_cast<const Component*>(interfaz); };
    EXPECT_EQ(componente(k.zoom.get()), en("Canvas/ControlCapas")->getComponent<ZoomPersonaje>());
    EXPECT_EQ(componente(k.posicion.get()), en("Canvas/PositionController")->getComponent<PositionController>());
    EXPECT_EQ(componente(k.imagenes.get()), en("Canvas/PNGUploader")->getComponent<PNGUploader>());
    EXPECT_EQ(componente(k.fondo.get()), en("Canvas/Escenario/ControlFondo")->getComponent<ControlFondo>());
    EXPECT_EQ(componente(k.vista.get()), en("Canvas/ControlBotones")->getComponent<ControlBotones>());
    EXPECT_EQ(componente(k.publicidad.get()), en("Canvas/ControlAdmob")->getComponent<AdMobControl>());
    EXPECT_FALSE(Log::contains("the scene has no")) << "a collaborator told missing";
    // The position tool's reference to the controller, typed by what the tool needs of it.
    const PositionController* posicion = en("Canvas/PositionController")->getComponent<PositionController>();
    EXPECT_EQ(componente(posicion->cj), control);
}

TEST_F(EscenaEditor, LasPiezasLleganAlControlYALaTablaDeCapas) {
    EXPECT_EQ(control->ObjetosDrag, en("Canvas/Escenario/ObjetosDrag"));
    EXPECT_EQ(control->DragablePrefab, en("Plantillas/DragablePrefab"));
    EXPECT_EQ(control->TextoDrag, en("Plantillas/TextoDrag"));
    EXPECT_EQ(control->controlFondo, en("Canvas/Escenario/ControlFondo"));
    ASSERT_NE(moverCapa::Instance(), nullptr);
    EXPECT_EQ(moverCapa::Instance()->fondo, en("Canvas/Escenario/fondo"));
    EXPECT_EQ(moverCapa::Instance()->piso, en("Canvas/Escenario/piso"));
    ASSERT_NE(control->colaboradores.fondo.get(), nullptr);
    ASSERT_NE(control->colaboradores.fondo.get()->spriteSubirFondo(), nullptr);
    EXPECT_EQ(control->colaboradores.fondo.get()->spriteSubirFondo()->name, "subirFondo");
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
