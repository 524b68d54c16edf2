/*
 * Checks the editor controller's state when it is created, what its start reads from the store,
 * how it turns pages and what it registers for scenes. Tests on a bare engine run no frame and so
 * see only the initial field values. Those on the fixture see the state after one frame, and a
 * derived fixture can fill the store first through antesDeIniciar. Start positions are static, so
 * they are shared between controllers and rebuilt by each start.
 */
#include "editor/ControlJuego.hpp"

#include <gtest/gtest.h>

#include "ControlJuegoFixture.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "records/ObjetoDragable.hpp"

namespace lirabelle {
namespace {

using testing::ControlJuegoFixture;

// No frame is run, so the values that the start fills in, such as personajeslista, are still
// absent here.
TEST(ControlJuegoCreado, StartsWithAnEmptyCharacterAndTheInitialFieldValues) {
    Engine engine;
    ControlJuego* c = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
    ASSERT_TRUE(c->personaje().Elementos().has_value());
    EXPECT_TRUE(c->personaje().Elementos()->empty());
    EXPECT_FALSE(c->personaje().Name().has_value());
    EXPECT_EQ(c->personaje().X(), 0.0f);
    EXPECT_EQ(c->max, 15);
    EXPECT_EQ(c->pestañaActiva, 0);
    EXPECT_EQ(c->currentNum, 0);
    EXPECT_EQ(c->ActivePanel, "");
    EXPECT_EQ(c->itmFD, (std::array<std::string, 4>{"collar", "colitas", "cuernos", "alas"}));
    EXPECT_FALSE(c->paquetes.has_value());
    EXPECT_FALSE(c->personajeslista.has_value());
    EXPECT_EQ(c->btnCategoriaActual, nullptr);
}

using ControlJuegoInicio = ControlJuegoFixture;

// Background and floor are present but empty texts, and the lists are present but empty, so later
// code can tell "nothing chosen" from "not loaded". The empty store shows that making these
// defaults saves nothing.
TEST_F(ControlJuegoInicio, OnAFreshInstallationStartsWithAnEmptySceneAndStickerListAndWritesNothing) {
    EXPECT_EQ(control->manager, &ManejadorDatos::Instance());
    ASSERT_TRUE(control->personajeslista.has_value());
    ASSERT_TRUE(control->personajeslista->PersonajesLista().has_value());
    EXPECT_EQ(control->personajeslista->PersonajesLista()->size(), 0u);
    EXPECT_EQ(control->personajeslista->Fondo(), std::optional<std::string>(""));
    EXPECT_EQ(control->personajeslista->Piso(), std::optional<std::string>(""));
    ASSERT_TRUE(control->ObjetosD.has_value());
    EXPECT_TRUE(control->ObjetosD->empty());
    EXPECT_EQ(control->itemsColor, "");
    EXPECT_EQ(control->itemsPorAd, "");
    EXPECT_TRUE(store->Entries().empty());
    const auto& todas = ListasCategorias::categorias();
    EXPECT_EQ(control->categorias, std::vector<std::string>(todas.begin(), todas.end()));
}

TEST_F(ControlJuegoInicio, TheFigureOpensInTheDefaultLookWithoutTouchingTheRecord) {
    // Gives the name of layer 0 of an item. Asking the catalogue keeps the expectation in step
    // with the picture names in the store.
    auto primera = [&](std::string_view tema, int i) {
        std::vector<SpritePtr> capas = control->obtenerSprite(tema, i);
        return capas.empty() || !capas[0] ? std::string("(none)") : capas[0]->name;
    };
    EXPECT_EQ(mostrado("ojos", "ojos_0"), primera("ojos", 37));
    EXPECT_NE(mostrado("cabelloFrente"), "(none)");
    EXPECT_NE(mostrado("cabelloFrente"), "mascara");
    EXPECT_EQ(mostrado("cuerpo", "cuerpo_0"), primera("cuerpo", 0));
    EXPECT_EQ(mostrado("gorro"), "mascara");
    ASSERT_TRUE(control->personaje().Elementos().has_value());
    EXPECT_TRUE(control->personaje().Elementos()->empty());
    EXPECT_TRUE(store->Entries().empty());
}

// A hand has no entry in the map, and asking for one throws instead of answering with a zero
// position.
TEST_F(ControlJuegoInicio, RecordsTheStartPositionOfThirtyCategoriesButNotTheHands) {
    EXPECT_EQ(ControlJuego::pInicial.size(), 30u);
    EXPECT_EQ(control->obtenerPosicionInicial("sellos"), Vector3(0, 831.5f, 0));
    EXPECT_EQ(control->obtenerPosicionInicial("zapatos"), Vector3(0, -110, 0));
    EXPECT_THROW(control->obtenerPosicionInicial("manoI"), ErrorConfiguracion);
    EXPECT_THROW(control->obtenerPosicionInicial("manoD"), ErrorConfiguracion);
}

// The map outlives any one controller because it is static. A new start has to drop the entry
// "viejo" and record the eyes where they stand now, at (5, 6, 0).
TEST_F(ControlJuegoInicio, StartPositionsAreRebuiltAtEachStartNotKeptFromAnEarlierOne) {
    ControlJuego::pInicial["viejo"] = {1, 2, 3};
    figura->child("ojos")->setLocalPosition({5, 6, 0});
    control->start();
    EXPECT_EQ(ControlJuego::pInicial.count("viejo"), 0u);
    EXPECT_EQ(control->obtenerPosicionInicial("ojos"), Vector3(5, 6, 0));
}

// Saves a scene with a background but no sticker list, before the controller exists, so that its
// start finds the scene.
struct ConEscenaSinStickers : ControlJuegoFixture {
    void antesDeIniciar() override {
        Personajes p;
        p.PersonajesLista() = MapaPosiciones{};
        p.Fondo() = "fondo_3";
        p.Piso() = "";
        ManejadorDatos::Instance().guardarPersonajes(p);
    }
};

// The sticker list stays without a value here, which is not the same as the empty list of a fresh
// installation, so has_value must be checked before using it.
TEST_F(ConEscenaSinStickers, KeepsTheStoredSceneAndLeavesTheStickerListAbsent) {
    ASSERT_TRUE(control->personajeslista.has_value());
    EXPECT_EQ(control->personajeslista->Fondo(), std::optional<std::string>("fondo_3"));
    EXPECT_FALSE(control->ObjetosD.has_value());
    EXPECT_TRUE(Log::contains("scene of characters"));
}

// The opposite case: stickers are saved but no scene is, and stored stickers are taken up only
// together with a stored scene.
struct ConStickersSinEscena : ControlJuegoFixture {
    void antesDeIniciar() override {
        ListaDragables l{std::make_shared<ObjetoDragable>(1.0f, 2.0f, std::string("sticker_3"))};
        ManejadorDatos::Instance().guardarDrags(l);
    }
};

TEST_F(ConStickersSinEscena, IgnoresTheStoredStickersAndStartsWithAnEmptyList) {
    ASSERT_TRUE(control->ObjetosD.has_value());
    EXPECT_TRUE(control->ObjetosD->empty());
    ASSERT_TRUE(control->personajeslista.has_value());
    EXPECT_EQ(control->personajeslista->Fondo(), std::optional<std::string>(""));
}

// With max at 15 the pages run from 0 to 14: fourteen steps to the right reach 14 and the
// fifteenth changes nothing. Words are compared exactly, so "Izquierda" with a capital is ignored.
TEST(ControlJuegoPaginas, MovesBetweenZeroAndOneLessThanMaxAndIgnoresOtherWords) {
    Engine engine;
    ControlJuego* c = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
    for (int i = 0; i < 14; ++i) c->MoverIzquierdaDerecha("derecha");
    EXPECT_EQ(c->pestañaActiva, 14);
    c->MoverIzquierdaDerecha("derecha");
    EXPECT_EQ(c->pestañaActiva, 14);
    c->MoverIzquierdaDerecha("arriba");
    c->MoverIzquierdaDerecha("Izquierda");
    EXPECT_EQ(c->pestañaActiva, 14);
    c->MoverIzquierdaDerecha("izquierda");
    EXPECT_EQ(c->pestañaActiva, 13);
    c->pestañaActiva = 0;
    c->MoverIzquierdaDerecha("izquierda");
    EXPECT_EQ(c->pestañaActiva, 0);
    // Called at page 0, this leaves the page at 0: it does not jump to the page it is given.
    c->cargarPagina(3);
    EXPECT_EQ(c->pestañaActiva, 0);
}

TEST(ControlJuegoRegistro, ScenesCanSetItsFieldsAndButtonsReachItsOperations) {
    registerControlJuegoComponents(ComponentRegistry::global());
    const ComponentType* t = ComponentRegistry::global().find("ControlJuego");
    ASSERT_NE(t, nullptr);
    // Fields and operations are looked up by these texts, so renaming one in the registration
    // breaks whatever refers to it by name.
    for (const char* f : {"infoBio", "panelConfirmar", "inputNombre", "uploader", "prefabPersonaje", "buttonClick",
                          "surpriseSound", "ActivePanel", "pestañaActiva", "max", "ObjetosDrag", "pacCompra"}) {
        EXPECT_NE(t->field(f), nullptr) << f;
    }
    for (const char* o : {"CambiarItem", "MoverIzquierdaDerecha", "cargarPagina", "reestablecerPersonaje",
                          "colocarZudor", "construirPersonaje", "sonidoClick", "unloadAsset"}) {
        EXPECT_NE(t->operation(o), nullptr) << o;
    }
    // The controller must start after the layer components, hence the higher order.
    EXPECT_GT(t->startOrder, kOrdenInicioCapas);
}

}  // namespace
}  // namespace lirabelle
