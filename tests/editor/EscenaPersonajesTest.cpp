// The scene of several characters: switching the button sets, placing saved characters,
// keeping their positions, rebuilding the stored scene at start and clearing it.
#include <algorithm>

#include <gtest/gtest.h>

#include "GaleriaFixture.hpp"
#include "languages/IDIOMA.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "records/Helper.hpp"

namespace lirabelle {
namespace {

struct Escena : testing::GaleriaFixture {
    IDIOMA en{0};

    Personajes guardada() {
        auto p = ManejadorDatos::Instance().CargarPersonajes();
        if (!p) throw std::runtime_error("no stored scene");
        return *p;
    }
    std::vector<std::pair<std::string, Vector3>> mapa() {
        std::vector<std::pair<std::string, Vector3>> out;
        const Personajes p = guardada();
        for (const auto& e : *p.PersonajesLista()) out.push_back(e);
        return out;
    }
};

TEST_F(Escena, EachModeShowsItsSetAndHidesTheOther) {
    GameObject* zoom = GameObject::create("ZoomPrueba");
    botones->soloEditor = {zoom};
    struct Caso {
        const char* tipo;
        bool editor;
    };
    for (const Caso c : {Caso{"multi", false}, Caso{"editor", true}, Caso{"multi", false}, Caso{"editor", true}}) {
        botones->verEditorMulti(c.tipo);
        EXPECT_EQ(panelEditor->activeSelf(), c.editor) << c.tipo;
        EXPECT_EQ(campo->activeSelf(), c.editor) << c.tipo;
        EXPECT_EQ(panelMulti->activeSelf(), !c.editor) << c.tipo;
        EXPECT_EQ(zoom->activeSelf(), c.editor) << c.tipo;
        EXPECT_EQ(escena->activeSelf(), !c.editor) << c.tipo;
        EXPECT_EQ(control->escenaPersonajesVisible(), !c.editor) << c.tipo;
    }
    botones->verEditorMulti("Multi");
    botones->verEditorMulti("");
    EXPECT_TRUE(campo->activeSelf());
    EXPECT_FALSE(escena->activeSelf());
}

TEST_F(Escena, ASavedCharacterStandsOnTheSceneOnceAtTheOriginDressedFromItsRecord) {
    control->ponerItem("ojos", "ojos_16", false);
    guardarComo("Luna");
    control->reestablecerPersonaje();
    std::vector<std::string> arrastrables;
    pasosDoble->paso.hacerArrastrable = [&](GameObject& f) { arrastrables.push_back(f.name()); };

    control->CargarPersonajeMulti("Luna");
    control->CargarPersonajeMulti("Luna");
    EXPECT_EQ(arrastrables, (std::vector<std::string>{"Luna"}));
    ASSERT_EQ(figuras(), (std::vector<std::string>{"Luna"}));
    GameObject* luna = escena->child("Luna");
    EXPECT_EQ(luna->tag(), "Personaje");
    EXPECT_EQ(luna->localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(luna->localPosition(), (Vector3{}));
    BoxCollider2D* area = luna->getComponent<BoxCollider2D>();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->size, (Vector2{500.0f, 1300.0f}));
    EXPECT_EQ(area->offset, (Vector2{0.0f, 240.0f}));
    EXPECT_EQ(capas->personajeActual, luna);
    EXPECT_EQ(mostrado(luna, "ojos/ojos_0"), control->obtenerSprite("ojos", 16)[0]->name);
    EXPECT_NE(mostrado(figura, "ojos/ojos_0"), control->obtenerSprite("ojos", 16)[0]->name);  // the editor's is untouched
    EXPECT_FALSE(campo->activeSelf());
    EXPECT_EQ(control->personaje().Name(), TextoOpcional("Luna"));
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Luna", {}}}));
    EXPECT_TRUE(Log::contains("no se puede actualizar"));
}

TEST_F(Escena, LettingGoOfAFigureStoresItsXAndYWithZeroDepth) {
    for (const char* n : {"Luna", "Sol"}) guardarComo(n);
    control->CargarPersonajeMulti("Luna");
    control->CargarPersonajeMulti("Sol");
    escena->child("Sol")->setLocalPosition({-210.5f, 140.0f, 7.0f});
    control->ActualizarEscenaPersonajes("Sol", "guardar");
    escena->child("Luna")->setLocalPosition({300.0f, -20.0f, -3.0f});
    control->ActualizarEscenaPersonajes("Luna", "guardar");
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Luna", {300.0f, -20.0f, 0.0f}},
                                                                    {"Sol", {-210.5f, 140.0f, 0.0f}}}));

    control->ActualizarEscenaPersonajes("Luna", "borrar");
    control->ActualizarEscenaPersonajes("Nadie", "borrar");  // not there: no error
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Sol", {-210.5f, 140.0f, 0.0f}}}));
}

TEST_F(Escena, StickerNamesGoToTheStickerListAndLeaveTheSceneMapAlone) {
    guardarComo("Luna");
    control->CargarPersonajeMulti("Luna");
    const auto antes = mapa();
    control->ActualizarEscenaPersonajes("ObjetoDrag3", "guardar");
    control->ActualizarEscenaPersonajes("TextoDrag1", "borrar");
    EXPECT_EQ(dragables, (std::vector<std::string>{"ObjetoDrag3:guardar", "TextoDrag1:borrar"}));
    EXPECT_EQ(mapa(), antes);
}

TEST_F(Escena, TheExampleCharacterStandsOnTheSceneOnce) {
    control->cargarPersonajeEjemploEscena();
    control->cargarPersonajeEjemploEscena();
    EXPECT_EQ(figuras(), (std::vector<std::string>{"personaje_ejemplo"}));
    EXPECT_EQ(escena->child("personaje_ejemplo")->localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(escena->activeSelf());
    // Recorded only when it is moved.
    EXPECT_FALSE(ManejadorDatos::Instance().CargarPersonajes().has_value());
    escena->child("personaje_ejemplo")->setLocalPosition({50.0f, 60.0f, 0.0f});
    control->ActualizarEscenaPersonajes("personaje_ejemplo", "guardar");
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"personaje_ejemplo", {50.0f, 60.0f, 0.0f}}}));
}

// The scene's example figure is a copy of a bare template, so it has to be dressed in the
// example look when it is placed; bare, its blank head covers the faces behind it.
TEST_F(Escena, TheExampleOnTheSceneWearsTheExampleLook) {
    control->cargarPersonajeEjemploEscena();
    GameObject* ejemplo = escena->child("personaje_ejemplo");
    ASSERT_NE(ejemplo, nullptr);
    // The editor's own figure keeps its look and the character being edited its name.
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), control->obtenerSprite("ojos", 37)[0]->name);
    EXPECT_FALSE(control->personaje().Name().has_value());
    EXPECT_EQ(capas->personajeActual, ejemplo);

    // Every picture of the scene copy matches the editor's figure in the example look.
    control->colocarZudor();
    const std::string raiz = figura->path();
    int comparadas = 0;
    figura->forEachDescendant([&](GameObject& o) {
        Picture* p = o.getComponent<Picture>();
        if (!p || &o == figura) return;
        const std::string ruta = o.path().substr(raiz.size() + 1);
        GameObject* copia = ejemplo->findPath(ruta);
        ASSERT_NE(copia, nullptr) << ruta;
        Picture* q = copia->getComponent<Picture>();
        ASSERT_NE(q, nullptr) << ruta;
        EXPECT_EQ(q->sprite ? q->sprite->name : "(none)", p->sprite ? p->sprite->name : "(none)") << ruta;
        // The editor's reset stores white as 255 on the 0-to-1 scale; both show as white.
        auto visto = [](Color c) {
            return Color{std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), std::min(c.a, 1.0f)};
        };
        EXPECT_EQ(visto(q->color), visto(p->color)) << ruta;
        EXPECT_EQ(copia->localPosition(), o.localPosition()) << ruta;
        ++comparadas;
    });
    EXPECT_GT(comparadas, 20);
}

TEST_F(Escena, ClearingRemovesBackgroundFloorAndStickersAndKeepsTheCharacters) {
    guardarComo("Luna");
    control->CargarPersonajeMulti("Luna");
    control->personajeslista->Fondo() = "fondo_3";
    control->personajeslista->Piso() = "piso_2";
    ManejadorDatos::Instance().guardarPersonajes(*control->personajeslista);
    ManejadorDatos::Instance().guardarPisoEscena("piso_2");
    const auto antes = mapa();

    control->borrarEscenaPantalla();
    EXPECT_TRUE(dialogo->activeSelf());
    EXPECT_EQ(texto1->text, en.CLEAN_SCENE[0]);
    EXPECT_EQ(texto2->text, en.CLEAN_SCENE[1]);
    EXPECT_FALSE(rename->activeSelf());
    EXPECT_FALSE(nombre->gameObject().activeSelf());
    EXPECT_EQ(dragablesQuitados, 0);

    confirmar->press();
    EXPECT_FALSE(dialogo->activeSelf());
    EXPECT_EQ(dragablesQuitados, 1);
    EXPECT_EQ(guardada().Fondo(), TextoOpcional(""));
    EXPECT_EQ(guardada().Piso(), TextoOpcional(""));
    EXPECT_EQ(mapa(), antes);
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Luna"}));
    EXPECT_EQ(capas->obtenerItem("fondo")->getComponent<Picture>()->sprite, partes->mascara);
    EXPECT_EQ(capas->obtenerItem("piso")->getComponent<Picture>()->sprite, partes->mascara);
}

// The stored scene: three characters (one of them the example), one of them stale.
// A character edited and saved again while its figure stands on the scene: back on the
// scene, the figure shows what was saved, where it stood and in front of or behind the
// same figures. Saved under a new name, the old character's figure keeps its look.
TEST_F(Escena, SavingAgainShowsTheSavedLookOnTheScene) {
    const std::string ojos16 = control->obtenerSprite("ojos", 16)[0]->name;
    const std::string ojos20 = control->obtenerSprite("ojos", 20)[0]->name;
    const std::string boca6 = control->obtenerSprite("boca", 6)[0]->name;
    control->ponerItem("ojos", "ojos_20", false);
    guardarComo("Luna");
    guardarComo("Sol");
    control->CargarPersonajeMulti("Luna");
    control->CargarPersonajeMulti("Sol");
    escena->child("Luna")->setLocalPosition({150.0f, -20.0f, 0.0f});
    control->actualizarEscena("Luna", "guardar", true);
    const auto mapaAntes = mapa();

    // Opened for editing, re-dressed and saved over itself.
    control->cargarPersonaje("Luna");
    control->ponerItem("ojos", "ojos_16", false);
    control->ponerItem("boca", "boca_6", false);
    control->guardarPersonaje(false);
    ASSERT_TRUE(dialogo->activeSelf());  // "ALREADY EXISTS"
    confirmar->press();
    paso();
    botones->verEditorMulti("multi");

    ASSERT_EQ(figuras(), (std::vector<std::string>{"Luna", "Sol"}));
    GameObject* luna = escena->child("Luna");
    EXPECT_EQ(mostrado(luna, "ojos/ojos_0"), ojos16);
    EXPECT_EQ(mostrado(luna, "boca/boca_0"), boca6);
    EXPECT_EQ(luna->localPosition(), (Vector3{150.0f, -20.0f, 0.0f}));
    EXPECT_EQ(luna->localScale(), (Vector3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(mostrado(escena->child("Sol"), "ojos/ojos_0"), ojos20);
    EXPECT_EQ(mapa(), mapaAntes);

    // Saved under a new name: a new character, not on the scene; Luna's figure stays.
    control->cargarPersonaje("Luna");
    control->ponerItem("ojos", "ojos_20", false);
    control->guardarPersonaje(false);
    control->renamePersonaje();
    guardarComo("Nube");
    paso();
    botones->verEditorMulti("multi");
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Luna", "Sol"}));
    EXPECT_EQ(mostrado(escena->child("Luna"), "ojos/ojos_0"), ojos16);
}

// A character may bear the name of any other object of the editor (a panel, the coin
// counter, the background layer, the controller) or of a part of another figure on the
// scene: its figure is found in the scene's figure container all the same, so it is
// placed, dressed from its own record, kept when moved and rebuilt from the stored scene.
class NombreQueChoca : public Escena, public ::testing::WithParamInterface<const char*> {};

TEST_P(NombreQueChoca, TheCharacterStandsOnTheSceneDressedAndComesBack) {
    const std::string n = GetParam();
    GameObject::create("Moneda", GameObject::create("Monedas"));
    control->ponerItem("ojos", "ojos_20", false);
    guardarComo("Luna");
    control->reestablecerPersonaje();
    control->ponerItem("ojos", "ojos_16", false);
    guardarComo(n);
    ASSERT_EQ(listaGuardada(), (std::vector<std::string>{"Luna", n}));
    control->reestablecerPersonaje();
    const std::string ojosEditor = mostrado(figura, "ojos/ojos_0");
    const std::string ojos16 = control->obtenerSprite("ojos", 16)[0]->name;
    const std::string ojos20 = control->obtenerSprite("ojos", 20)[0]->name;

    control->CargarPersonajeMulti("Luna");
    control->CargarPersonajeMulti(n);
    ASSERT_EQ(figuras(), (std::vector<std::string>{"Luna", n}));
    GameObject* fig = escena->child(n);
    EXPECT_EQ(mostrado(fig, "ojos/ojos_0"), ojos16);
    EXPECT_EQ(mostrado(escena->child("Luna"), "ojos/ojos_0"), ojos20);
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), ojosEditor);
    EXPECT_EQ(capas->personajeActual, fig);

    // Let go after a drag: its place is stored under its name.
    fig->setLocalPosition({120.0f, -30.0f, -1.0f});
    control->actualizarEscena(n, "guardar", true);
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Luna", {}}, {n, {120.0f, -30.0f, 0.0f}}}));

    // The figures go (as at the end of the editor scene) and the stored scene is rebuilt.
    for (GameObject* f : escena->children()) engine.destroy(*f);
    paso();
    control->cargarEscenaPersonajes();
    ASSERT_EQ(figuras(), (std::vector<std::string>{"Luna", n}));
    EXPECT_EQ(escena->child(n)->localPosition(), (Vector3{120.0f, -30.0f, 0.0f}));
    EXPECT_EQ(mostrado(escena->child(n), "ojos/ojos_0"), ojos16);
    EXPECT_EQ(mostrado(escena->child("Luna"), "ojos/ojos_0"), ojos20);
    EXPECT_EQ(mostrado(figura, "ojos/ojos_0"), ojosEditor);
}

INSTANTIATE_TEST_SUITE_P(Nombres, NombreQueChoca,
                         ::testing::Values("Moneda", "fondo", "piso", "blush", "cabeza", "Personaje", "ControlJuego",
                                           "EscenaPersonajes", "PanelOpciones", "infoBio", "panelConfirmar",
                                           "ObjetoDrag1", "TextoDrag2"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

struct EscenaGuardada : Escena {
    void antesDeIniciar() override {
        ManejadorDatos& m = ManejadorDatos::Instance();
        Personaje p;
        p.Elementos() = std::vector<Elemento>{};
        for (const char* n : {"Sol", "Luna"}) {
            p.Name() = n;
            p.Elementos()->clear();
            p.Elementos()->emplace_back(std::string(n) == "Sol" ? "ojos_16" : "ojos_20", std::vector<Color>{Color::white()},
                                        "ojos", false, Vector3{});
            m.guardar(p, n);
        }
        Personajes escena;
        escena.PersonajesLista().emplace();
        escena.PersonajesLista()->set("Sol", {-300.0f, 10.0f, 0.0f});
        escena.PersonajesLista()->set("Borrada", {0.0f, 0.0f, 0.0f});
        escena.PersonajesLista()->set("personaje_ejemplo", {120.0f, -40.0f, 0.0f});
        escena.PersonajesLista()->set("Luna", {260.0f, 5.0f, 0.0f});
        escena.Fondo() = "";
        m.guardarPersonajes(escena);
    }
};

TEST_F(EscenaGuardada, TheStoredSceneComesBackInItsMapOrderAtItsPositions) {
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Sol", "personaje_ejemplo", "Luna"}));
    EXPECT_EQ(escena->child("Sol")->localPosition(), (Vector3{-300.0f, 10.0f, 0.0f}));
    EXPECT_EQ(escena->child("personaje_ejemplo")->localPosition(), (Vector3{120.0f, -40.0f, 0.0f}));
    EXPECT_EQ(escena->child("Luna")->localPosition(), (Vector3{260.0f, 5.0f, 0.0f}));
    EXPECT_EQ(mostrado(escena->child("Sol"), "ojos/ojos_0"), control->obtenerSprite("ojos", 16)[0]->name);
    EXPECT_EQ(mostrado(escena->child("Luna"), "ojos/ojos_0"), control->obtenerSprite("ojos", 20)[0]->name);
    EXPECT_EQ(control->personaje().Name(), TextoOpcional("Luna"));  // the last one placed
    EXPECT_EQ(capas->personajeActual, escena->child("Luna"));
    EXPECT_TRUE(escena->activeSelf());
    EXPECT_FALSE(campo->activeSelf());
    EXPECT_TRUE(panelMulti->activeSelf());
    EXPECT_TRUE(Log::contains("Borrada"));
    // The scene mode opens with its list filled.
    EXPECT_EQ(entradas(), (std::vector<std::string>{"NuevoPersonaje", "EjemploPersonaje", "SolPanel", "LunaPanel"}));
}

TEST_F(EscenaGuardada, AFigureThatWasNeverDraggedComesBackAtTheOrigin) {
    control->CrearNuevoPersonaje();  // the rebuild left Luna's record in the editor
    guardarComo("Nube");
    control->CargarPersonajeMulti("Nube");
    const auto ultimo = mapa().back();
    EXPECT_EQ(ultimo, (std::pair<std::string, Vector3>{"Nube", {}}));
}

// A stored scene naming characters that cannot be read: one whose record is cut off and
// one listed without a record keep their places in the stored scene until they are deleted;
// a name with neither record nor card is dropped; the player is told once.
struct EscenaConDanados : Escena {
    void antesDeIniciar() override {
        conMensaje = true;
        ManejadorDatos& m = ManejadorDatos::Instance();
        Personaje p;
        p.Name() = "Sol";
        p.Elementos() = std::vector<Elemento>{};
        m.guardar(p, "Sol");
        store->SetText("personaje:Nube", "<Personaje><Name>Nu");
        store->SetText("personajes", Helper::Serialize<std::vector<TextoOpcional>>(
                                         {TextoOpcional("Sol"), TextoOpcional("Nube"), TextoOpcional("Niebla")}));
        Personajes escena;
        escena.PersonajesLista().emplace();
        escena.PersonajesLista()->set("Nube", {-200.0f, 15.0f, 0.0f});
        escena.PersonajesLista()->set("Sol", {100.0f, 0.0f, 0.0f});
        escena.PersonajesLista()->set("Niebla", {250.0f, -20.0f, 0.0f});
        escena.PersonajesLista()->set("Nadie", {5.0f, 5.0f, 0.0f});
        escena.Fondo() = "";
        m.guardarPersonajes(escena);
    }
};

TEST_F(EscenaConDanados, FiguresThatCannotBeReadAreToldOnceAndKeepTheirPlacesUntilDeleted) {
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Sol"}));
    EXPECT_TRUE(escena->activeSelf());
    EXPECT_TRUE(Log::contains("Nube"));
    EXPECT_TRUE(Log::contains("Nadie"));
    // The list is open with both cards marked.
    EXPECT_TRUE(contenedor->child("NubePanel")->findPath("otro/icon/danado")->activeSelf());
    EXPECT_TRUE(contenedor->child("NieblaPanel")->findPath("otro/icon/danado")->activeSelf());

    paso();
    EXPECT_TRUE(mensaje->activeSelf());
    EXPECT_EQ(mensaje1->text, en.AVISOS_DATOS[10]);
    EXPECT_EQ(mensaje2->text, en.AVISOS_DATOS[11]);
    mensaje->setActive(false);
    paso();
    EXPECT_FALSE(mensaje->activeSelf()) << "told once";

    // Moving Sol stores the scene: the unreadable ones keep their places.
    escena->child("Sol")->setLocalPosition({130.0f, 40.0f, 0.0f});
    control->ActualizarEscenaPersonajes("Sol", "guardar");
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{
                          {"Nube", {-200.0f, 15.0f, 0.0f}}, {"Sol", {130.0f, 40.0f, 0.0f}}, {"Niebla", {250.0f, -20.0f, 0.0f}}}));

    // Deleting each takes its place with it.
    control->borrarPersonaje("Nube");
    control->borrarPersonaje("Niebla");
    paso();
    EXPECT_EQ(mapa(), (std::vector<std::pair<std::string, Vector3>>{{"Sol", {130.0f, 40.0f, 0.0f}}}));
    EXPECT_FALSE(store->HasKey("personaje:Nube"));
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Sol"}));

    // Started again, nothing is left to tell.
    for (GameObject* f : escena->children()) engine.destroy(*f);
    paso();
    control->cargarEscenaPersonajes();
    paso();
    EXPECT_FALSE(mensaje->activeSelf());
    EXPECT_EQ(figuras(), (std::vector<std::string>{"Sol"}));
}

}  // namespace
}  // namespace lirabelle
