// The decoration parts of the real editor scene: the sticker layer, templates, trash can,
// background and floor reach the controller, the layer table and each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "records/Personaje.hpp"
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

// A saved look of a few parts, as the game stores it.
Personaje guardado(const std::string& nombre) {
    Personaje p{TextoOpcional(nombre)};
    p.Elementos() = std::vector<Elemento>{};
    for (const auto& [c, item] : {std::pair{"cuerpo", "cuerpo_0"}, {"ojos", "ojos_3"}, {"camiseta", "camiseta_4"}}) {
        p.Elementos()->emplace_back(std::string(item), std::vector<Color>{Color::white(), Color::white()}, std::string(c), false,
                                    Vector3{});
    }
    return p;
}

// Every sticker and figure looks the trash can up when it starts; on a scene already full
// of them that look-up must not walk the scene, and a character named like the can is not
// taken for it.
TEST_F(EscenaEditor, LoQueSeColocaEncuentraLaPapeleraSinRecorrerLaEscena) {
    const std::vector<std::string> nombres{"Sol", "borrar1.1", "Luna", "Nube", "Mar", "Rio"};
    for (const std::string& n : nombres) ManejadorDatos::Instance().guardar(guardado(n), n);
    GameObject* papelera = en("Canvas/Escenario/borrar1.1");
    ASSERT_NE(papelera, nullptr);
    GameObject* boton = GameObject::create("extra_4", en("Canvas"));
    boton->addRect();
    events.setSelected(boton->addComponent<Button>());

    GameObject* capa = en("Canvas/Escenario/ObjetosDrag");
    for (const std::string& n : nombres) {
        control->CargarPersonajeMulti(n);
        control->CrearDragables("extra");
        control->CrearDragables("extra");
        engine.step(1.0f / 60.0f);
    }
    // The look-up each of them made as it started, now on the full scene.
    const std::size_t antes = engine.context().sceneSearches();
    EXPECT_EQ(DragScript::buscarPapelera(), papelera);
    EXPECT_EQ(engine.context().sceneSearches(), antes) << "the trash can was looked up over the whole scene";
    GameObject* figuras = editor.escena();
    ASSERT_EQ(figuras->childCount(), static_cast<int>(nombres.size()));
    ASSERT_EQ(capa->childCount(), static_cast<int>(2 * nombres.size()));
    for (GameObject* o : figuras->children()) EXPECT_EQ(o->getComponent<DragScript>()->btnBorrar, papelera) << o->name();
    for (GameObject* o : capa->children()) EXPECT_EQ(o->getComponent<DragScript>()->btnBorrar, papelera) << o->name();
}

}  // namespace
}  // namespace lirabelle::testing
