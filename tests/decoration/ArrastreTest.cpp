// Dragging stickers, text boxes and figures with the finger, the trash can with its
// trigger area and its ray, and the stored list after each of them.
#include <gtest/gtest.h>

#include <algorithm>

#include "DecoracionFixture.hpp"
#include "decoration/EncontrarObjetoInactivo.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {
namespace {

using Arrastre = DecoracionFixture;

Vector2 centro(const GameObject* o) { return {o->position().x, o->position().y}; }

TEST_F(Arrastre, ElDedoArrastraLaPegatinaYAlSoltarSeGuardaSuSitio) {
    GameObject* p = crear("sticker", "sticker_2");
    store->DeleteKey("drags_escena");
    const Vector2 desde = centro(p) + Vector2{20, -10};  // off centre: the offset is kept

    down(desde);
    EXPECT_TRUE(papelera->activeSelf()) << "the trash can shows while dragging";
    for (int i = 1; i <= 5; ++i) move(desde + Vector2{-60.0f * i, -20.0f * i});
    EXPECT_FALSE(guardadas()) << "nothing is stored while the finger moves";
    up(desde + Vector2{-300, -100});

    EXPECT_FLOAT_EQ(p->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(p->localPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(p->localPosition().z, -1.0f);
    EXPECT_FALSE(papelera->activeSelf());
    auto lista = guardadas();
    ASSERT_TRUE(lista && lista->size() == 1u);
    EXPECT_FLOAT_EQ((*lista)[0]->X(), 0.0f);
    EXPECT_FLOAT_EQ((*lista)[0]->Y(), 400.0f);
}

TEST_F(Arrastre, UnToqueSinMoverNoGuardaNada) {
    GameObject* p = crear("sticker", "sticker_2");
    store->DeleteKey("drags_escena");
    down(centro(p));
    up(centro(p));
    EXPECT_FALSE(guardadas());
    EXPECT_FALSE(papelera->activeSelf());
}

TEST_F(Arrastre, UnDedoQueEmpiezaFueraNoMueveNadaNiMuestraLaPapelera) {
    GameObject* p = crear("sticker", "sticker_2");
    const Vector3 antes = p->position();
    down({100, 300});
    EXPECT_FALSE(papelera->activeSelf());
    move({400, 700});
    move(centro(p));
    up({800, 900});
    EXPECT_FLOAT_EQ(p->position().x, antes.x);
    EXPECT_FLOAT_EQ(p->position().y, antes.y);
}

TEST_F(Arrastre, SoloSeMueveLaQueEstaDelante) {
    GameObject* a = crear("sticker", "sticker_1");
    GameObject* b = crear("sticker", "sticker_3");  // on top of a, drawn after it
    drag(centro(b), centro(b) + Vector2{0, -300});
    EXPECT_FLOAT_EQ(a->localPosition().y, 500.0f);
    EXPECT_FLOAT_EQ(b->localPosition().y, 200.0f);
}

TEST_F(Arrastre, UnToqueCanceladoTerminaElArrastre) {
    GameObject* p = crear("sticker", "sticker_2");
    down(centro(p));
    move(centro(p) + Vector2{0, -100});
    input.pointerCancel(1);
    frame();
    EXPECT_FALSE(papelera->activeSelf());
    auto lista = guardadas();
    ASSERT_TRUE(lista && lista->size() == 1u);
    EXPECT_FLOAT_EQ((*lista)[0]->Y(), 400.0f);
    // A later touch elsewhere does not carry the sticker along.
    const Vector3 quieta = p->position();
    drag({100, 300}, {300, 200});
    EXPECT_FLOAT_EQ(p->position().x, quieta.x);
    EXPECT_FLOAT_EQ(p->position().y, quieta.y);
}

TEST_F(Arrastre, UnCuadroArrastradoGuardaSuSitioEnLaEscena) {
    GameObject* t = crear("texto", "texto_4");
    drag(centro(t), {300, 1500});
    auto lista = guardadas();
    ASSERT_TRUE(lista && lista->size() == 1u);
    ASSERT_NE(letra((*lista)[0]), nullptr);
    EXPECT_FLOAT_EQ((*lista)[0]->X(), 300.0f);
    EXPECT_FLOAT_EQ((*lista)[0]->Y(), 1500.0f);
}

TEST_F(Arrastre, SoltarEnLaPapeleraBorraSoloLaArrastrada) {
    GameObject* a = crear("sticker", "sticker_1");
    GameObject* b = crear("sticker", "sticker_5");
    GameObject* c = crear("texto", "texto_2");
    a->setLocalPosition({-400, -100, -1});
    c->setLocalPosition({-200, 600, -1});
    control->agregarObjetoDragrable(false);
    const std::string nombreB = b->name();

    drag(centro(b), {540, 1000});
    frame();
    EXPECT_EQ(GameObject::find(nombreB), nullptr);
    EXPECT_FALSE(papelera->activeSelf());
    auto lista = guardadas();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->size(), 2u);
    EXPECT_EQ((*lista)[0]->Name().value_or(""), "sticker_0_1");
    EXPECT_NE(letra((*lista)[1]), nullptr);
}

TEST_F(Arrastre, BorrarLaUltimaGuardaUnaListaVacia) {
    GameObject* p = crear("muebles", "muebles_4");
    drag(centro(p), {540, 1000});
    frame();
    auto lista = guardadas();
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->empty());
    EXPECT_TRUE(GameObject::findAllWithTag("dragable").empty());
}

TEST_F(Arrastre, UnaPegatinaQueSoloEstaBajoLaPapeleraNoSeBorra) {
    GameObject* quieta = crear("sticker", "sticker_1");
    quieta->setPosition({540, 1000, 0});  // lies where the trash can shows
    GameObject* movida = crear("sticker", "sticker_2");
    const std::string nombre = quieta->name();
    drag(centro(movida), {540, 1010});
    frame();
    EXPECT_NE(GameObject::find(nombre), nullptr);
    auto lista = guardadas();
    ASSERT_TRUE(lista && lista->size() == 1u);
    EXPECT_EQ((*lista)[0]->Name().value_or(""), "sticker_0_1");
}

// The trash can's ray starts at the finger and points away from the screen's lower-left
// corner; it must meet the can itself (layer BtnBorrar).
struct CasoRayo {
    const char* nombre;
    Vector2 dedo;
    bool borra;
};

class RayoPapelera : public DecoracionFixture, public ::testing::WithParamInterface<CasoRayo> {};

TEST_P(RayoPapelera, LaPegatinaSobreElAreaSeBorraSiElRayoDaEnLaPapelera) {
    const CasoRayo& c = GetParam();
    GameObject* p = crear("sticker", "sticker_6");
    const std::string nombre = p->name();
    // Grabbed, then moved by the finger while its box overlaps the trigger area.
    down(centro(p));
    p->setPosition({540, 1150, 0});
    DragScript* d = p->getComponent<DragScript>();
    ASSERT_TRUE(d->moveAllowed);
    d->deltaX = c.dedo.x - 540;
    d->deltaY = c.dedo.y - 1150;
    move(c.dedo);
    frame();
    EXPECT_EQ(GameObject::find(nombre) == nullptr, c.borra);
    EXPECT_EQ(papelera->activeSelf(), !c.borra);
    up(c.dedo);
}

INSTANTIATE_TEST_SUITE_P(Dedos, RayoPapelera,
                         ::testing::Values(CasoRayo{"sobre la papelera", {560, 1050}, true},
                                           CasoRayo{"arriba a la derecha", {800, 1300}, false},
                                           CasoRayo{"en la recta hacia la papelera", {270, 500}, true},
                                           CasoRayo{"a un lado", {200, 1100}, false}),
                         [](const auto& i) {
                             std::string n = i.param.nombre;
                             for (char& ch : n) {
                                 if (ch == ' ') ch = '_';
                             }
                             return n;
                         });

TEST_F(Arrastre, SinDedoEnPantallaLaPapeleraNoBorra) {
    GameObject* p = crear("sticker", "sticker_6");
    p->getComponent<DragScript>()->moveAllowed = true;
    p->setPosition({540, 1000, 0});
    papelera->setActive(true);
    frame();
    frame();
    EXPECT_FALSE(p->destroyPending());
    EXPECT_NE(GameObject::find(p->name()), nullptr);
}

TEST_F(Arrastre, UnaFiguraEnLaPapeleraSaleDeLaEscenaYLasPegatinasSeQuedan) {
    crear("sticker", "sticker_1");
    auto antes = guardadas();
    figuraArrastrable("Luna", {200, 1500, 0}, {300, 300});
    frame();
    std::vector<std::string> llamadas;
    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [&](const std::string& n, const std::string& t) { llamadas.push_back(n + " " + t); };

    // One step: the figure reaches the trash can in the frame the finger lifts.
    drag({200, 1500}, {540, 1000}, 1);
    frame();
    EXPECT_EQ(GameObject::find("Luna"), nullptr);
    // Thrown away and not stored again as moved when the finger lifts.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"Luna borrar"}));
    auto despues = guardadas();
    ASSERT_TRUE(antes && despues);
    ASSERT_EQ(despues->size(), antes->size());
    EXPECT_EQ((*despues)[0]->Name(), (*antes)[0]->Name());
}

// Only an object the finger has moved while the trash can shows is thrown away. The
// figure's touch area is tall, as on the scene of characters: it reaches under a button
// drawn over it (at 270 500, on the ray's line to the can) and over the trash can.
struct CasoToque {
    const char* nombre;
    Vector2 desde;
    Vector2 hasta;          // equal to desde for a tap
    bool ocultarPapelera;   // the can is put away by hand once the finger is down
    bool borra;
};

class ToquePapelera : public DecoracionFixture, public ::testing::WithParamInterface<CasoToque> {};

TEST_P(ToquePapelera, SoloUnArrastreConLaPapeleraVisibleTiraLaFigura) {
    const CasoToque& c = GetParam();
    GameObject* figura = figuraArrastrable("Luna", {400, 750, 0}, {400, 700});
    GameObject* cuerpo = GameObject::create("cuerpo", figura);
    cuerpo->addRect().sizeDelta = {300, 600};
    cuerpo->addComponent<Picture>();
    GameObject* boton = GameObject::create("categoria_sticker", lienzo);
    boton->addRect().sizeDelta = {200, 200};
    boton->setPosition({270, 500, 0});
    boton->addComponent<Picture>();
    boton->addComponent<Button>();
    frame();
    std::vector<std::string> llamadas;
    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [&](const std::string& n, const std::string& t) { llamadas.push_back(n + " " + t); };

    down(c.desde);
    if (c.ocultarPapelera) papelera->setActive(false);
    for (int i = 1; i <= 4 && c.hasta != c.desde; ++i) move(c.desde + (c.hasta - c.desde) * (i / 4.0f));
    frame();
    up(c.hasta);
    frame();

    EXPECT_EQ(GameObject::find("Luna") == nullptr, c.borra);
    EXPECT_EQ(std::find(llamadas.begin(), llamadas.end(), "Luna borrar") != llamadas.end(), c.borra);
    EXPECT_FALSE(papelera->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Toques, ToquePapelera,
    ::testing::Values(CasoToque{"arrastre hasta la papelera", {400, 800}, {420, 820}, false, true},
                      CasoToque{"toque en el boton sobre la figura", {270, 500}, {270, 500}, false, false},
                      CasoToque{"toque en la figura sobre la papelera", {560, 1050}, {560, 1050}, false, false},
                      CasoToque{"arrastre con la papelera oculta", {400, 800}, {420, 820}, true, false}),
    [](const auto& i) {
        std::string n = i.param.nombre;
        for (char& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

TEST_F(Arrastre, UnBotonEncimaDeUnaPegatinaSeLlevaElToque) {
    GameObject* p = crear("sticker", "sticker_2");
    const Vector3 antes = p->position();
    GameObject* boton = GameObject::create("btnPersonaje", lienzo);  // drawn after the layer
    boton->addRect().sizeDelta = {200, 200};
    boton->setPosition(antes);
    boton->addComponent<Picture>();
    boton->addComponent<Button>();
    frame();
    down(centro(p));
    EXPECT_FALSE(papelera->activeSelf());
    EXPECT_EQ(events.selectedObject(), boton);
    move(centro(p) + Vector2{-200, 0});
    up(centro(p) + Vector2{-200, 0});
    EXPECT_FLOAT_EQ(p->position().x, antes.x);
    EXPECT_FLOAT_EQ(p->position().y, antes.y);
}

// A character may be named like a sticker: the drag and the trash can tell the scene it is
// a figure, so its place is kept and its entry removed, and the sticker list is left alone.
TEST_F(Arrastre, UnaFiguraConNombreDePegatinaSeGuardaComoFigura) {
    crear("sticker", "sticker_1");
    auto antes = guardadas();
    figuraArrastrable("ObjetoDrag7", {200, 1500, 0}, {300, 300});
    frame();
    std::vector<std::string> llamadas;
    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [&](const std::string& n, const std::string& t) { llamadas.push_back(n + " " + t); };

    drag({200, 1500}, {250, 1450});
    drag({250, 1450}, {540, 1000});
    frame();
    EXPECT_EQ(GameObject::find("ObjetoDrag7"), nullptr);
    EXPECT_EQ(llamadas, (std::vector<std::string>{"ObjetoDrag7 guardar", "ObjetoDrag7 borrar"}));
    auto despues = guardadas();
    ASSERT_TRUE(antes && despues);
    ASSERT_EQ(despues->size(), antes->size());
    EXPECT_EQ((*despues)[0]->Name(), (*antes)[0]->Name());
}

TEST_F(Arrastre, UnaFiguraMovidaSeGuardaPorElGancho) {
    GameObject* figura = GameObject::create("Sol", lienzo);
    figura->setTag("Personaje");
    figura->setPosition({300, 1300, 0});
    figura->addComponent<BoxCollider2D>()->size = {200, 200};
    DragScript* d = figura->addComponent<DragScript>();
    frame();
    std::vector<std::string> llamadas;
    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [&](const std::string& n, const std::string& t) { llamadas.push_back(n + " " + t); };
    drag({300, 1300}, {350, 1400});
    EXPECT_EQ(llamadas, (std::vector<std::string>{"Sol guardar"}));
    // A figure in the editor view does not store the scene.
    llamadas.clear();
    d->noEsEditor = false;
    drag({350, 1400}, {300, 1300});
    EXPECT_TRUE(llamadas.empty());
    EXPECT_FLOAT_EQ(figura->position().x, 300.0f);
}

TEST_F(Arrastre, LaPapeleraSeBuscaBajoElPanelPrincipalAunqueEsteOculta) {
    GameObject* p = crear("sticker", "sticker_1");
    EXPECT_EQ(p->getComponent<DragScript>()->btnBorrar, papelera);
}

struct CasoBusqueda {
    const char* nombre;
    const char* buscado;
    const char* ruta;  // path of the expected object under "Raiz" ("" for Raiz, null for none)
};

TEST(EncontrarObjetoInactivo, PadresAntesQueHijosYOcultosIncluidos) {
    Engine engine;
    GameObject* raiz = GameObject::create("Raiz");
    GameObject* a = GameObject::create("A", raiz);
    GameObject* x1 = GameObject::create("X", GameObject::create("B", a));  // Raiz/A/B/X
    GameObject::create("X", raiz);                                         // Raiz/X, shallower but later
    a->setActive(false);
    GameObject* oculto = GameObject::create("Oculto", x1);
    oculto->setActive(false);

    const CasoBusqueda casos[] = {
        {"the parent itself", "Raiz", ""},
        {"depth first, siblings in order", "X", "A/B/X"},
        {"a hidden object under a hidden parent", "Oculto", "A/B/X/Oculto"},
        {"no such name", "Nadie", nullptr},
    };
    for (const CasoBusqueda& c : casos) {
        SCOPED_TRACE(c.nombre);
        GameObject* r = EncontrarObjetoInactivo::EncontrarObjeto(raiz, c.buscado);
        if (!c.ruta) {
            EXPECT_EQ(r, nullptr);
        } else if (std::string(c.ruta).empty()) {
            EXPECT_EQ(r, raiz);
        } else {
            EXPECT_EQ(r, raiz->findPath(c.ruta));
        }
    }
    EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(nullptr, "X"), nullptr);
}

}  // namespace
}  // namespace lirabelle::testing
