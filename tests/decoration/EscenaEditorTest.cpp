// The decoration parts of the real editor scene: the sticker layer, templates, trash can,
// background and floor reach the controller, the layer table and each other.
#include <gtest/gtest.h>

#include <memory>

#include "decoration/ControlFondo.hpp"
#include "decoration/DragScript.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"
#include "support/TempDir.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {
namespace {

class EscenaEditor : public ::testing::Test {
protected:
    EscenaEditor() : engine(EngineConfig{LIRABELLE_ASSETS_DIR}), input(CanvasScaler(1080, 1920)), events(input) {
        static const bool registrado = [] {
            registerGameComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        Canvas::setScreen(input.scaler());
        store = std::make_unique<PreferenceStore>(dir.path());
        ManejadorDatos::configurar(*store, nullptr);
    }
    void SetUp() override {
        ASSERT_TRUE(engine.scenes().load("Editor")) << (Log::lines().empty() ? "" : Log::lines().back());
        engine.step(1.0f / 60.0f);
        GameObject* o = en("Canvas/ControlJuego");
        ASSERT_NE(o, nullptr);
        control = o->getComponent<ControlJuego>();
        ASSERT_NE(control, nullptr);
    }
    GameObject* en(const std::string& ruta) { return engine.scenes().active().findPath(ruta); }

    TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    Input input;
    EventSystem events;
    ControlJuego* control = nullptr;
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
