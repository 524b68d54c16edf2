// The editor's control layout on a small tree built in code: the real animation
// controllers of the tool panels and tabs, category buttons per group, and the screen sizes
// of a phone, a tablet and a tall phone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/2d/Animator.hpp"
#include "platform/2d/AnimatorController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/ScrollView.hpp"
#include "tools/OrdenBotonesController.hpp"

namespace lirabelle {
namespace {

using O = OrdenBotonesController;

// A controller that fails to load is reported with the loader's message and comes back null.
// EXPECT is used because ASSERT cannot return from a function that yields a value.
std::shared_ptr<const AnimatorController> controlador(const std::string& nombre) {
    std::string error;
    auto c = AnimatorController::load(std::string(LIRABELLE_SOURCE_DIR) + "/data/animations/" + nombre + ".xml", error);
    EXPECT_TRUE(c) << error;
    return c;
}

class OrdenBotonesTest : public ::testing::Test {
protected:
    // Several tests search the log for a text. Clearing it here keeps a line written by an earlier
    // test from satisfying them.
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
    }

    Animator* animado(GameObject* o, const std::string& nombre) {
        Animator* a = o->addComponent<Animator>();
        a->setController(controlador(nombre));
        return a;
    }

    // Order matters: the screen is set first because the layout is chosen from its proportions,
    // and the lists are filled before the closing step, in which the controller starts up and
    // opens tab 0. Calling it twice in one test needs an empty scene and cleared o_panels and
    // grupo, since it appends to both.
    void construir(int ancho, int alto) {
        Canvas::setScreen(CanvasScaler(ancho, alto));
        GameObject* raiz = GameObject::create("Canvas");
        personaje = GameObject::create("campoPersonaje", raiz);
        // The two arrays run in parallel, and the index is the tool number that mostrarPanel
        // takes: 0 the tool bar, 1 colour, 2 layers, 3 opacity, 4 position.
        const char* nombres[] = {"objBotones", "panelColor", "panelCapas", "panelOpacidad", "panelPos"};
        const char* ctl[] = {"menus_barra", "menus_color", "menus_capas", "menus_opacidad", "menus_pos"};
        for (int i = 0; i < 5; ++i) {
            GameObject* p = GameObject::create(nombres[i], raiz);
            p->setActive(i == 0);
            o_panels.push_back(p);
        }
        capasColor = GameObject::create("capasColor", o_panels[1]);
        capasColor->setActive(false);
        GameObject* grid = GameObject::create("panelPartes", raiz);
        grid->addRect();
        partes = grid->addComponent<GridLayout>();
        GameObject* scroll = GameObject::create("ScrollRectOpciones", raiz);
        scroll->addRect();
        scrol = scroll->addComponent<ScrollView>();
        // Both axes start off, so the one a test later finds on was switched on by the controller.
        scrol->horizontal = false;
        scrol->vertical = false;
        GameObject* panel = GameObject::create("PANEL", scroll);
        panel->addRect();
        elementos = panel->addComponent<GridLayout>();
        // The tag is what ties this panel to the controller: choosing a tab hides it, and the
        // position panel closes when it is no longer active.
        item = GameObject::create("ScrollRectOpcionesojos", raiz);
        item->setTag("pnlElemento");
        GameObject::create("PANELojos", item)->setTag("panel");  // its button container

        c = GameObject::create("OrdenBotones", raiz)->addComponent<O>();
        // The position in this array is the group number, and it has to agree with the tab
        // constants: the tests compare it with O::CABEZA and O::CABELLO.
        std::vector<GameObject*>* grupos[] = {&c->cabeza, &c->cabello, &c->adornoCabeza, &c->adornoMedioCuerpo,
                                              &c->adornoCuerpo};
        for (int g = 0; g < 5; ++g) {
            for (int k = 0; k < 2; ++k) {
                GameObject* b = GameObject::create("grupo" + std::to_string(g) + "_" + std::to_string(k), grid);
                grupos[g]->push_back(b);
                grupo[b] = g;
            }
            GameObject* tab = GameObject::create("pestana" + std::to_string(g), raiz);
            c->botones.push_back(animado(tab, "pestanas_tab"));
        }
        // Panel objects and their animators go into two lists that share an index, so they must be
        // filled together and in tool order.
        for (int i = 0; i < 5; ++i) {
            c->botonesConfiObj.push_back(o_panels[static_cast<std::size_t>(i)]);
            c->botonesConfi.push_back(animado(o_panels[static_cast<std::size_t>(i)], ctl[i]));
        }
        c->objBotones = o_panels[0];
        c->objColores = o_panels[1];
        c->objColoresLayers = capasColor;
        c->panelPartes = partes;
        c->scrolOpciones = scrol;
        c->panelElementos = elementos;
        c->personaje = personaje;
        engine.step(1.0f / 60.0f);
    }

    // Runs whole frames of 1/60 s until the time is reached, so 0.3 s takes about 18. Tests use it
    // to let an animation finish, and a single engine step to catch it while still opening or
    // closing.
    void pasos(float segundos) {
        for (float t = 0; t < segundos; t += 1.0f / 60.0f) engine.step(1.0f / 60.0f);
    }
    // The groups whose buttons are on show, in group order.
    std::vector<int> gruposVisibles() const {
        std::vector<bool> v(5, false);
        // One active button is enough for its group to count as shown. activeSelf reads the
        // button's own flag, so a hidden parent does not change the result.
        for (auto& [b, g] : grupo)
            if (b->activeSelf()) v[static_cast<std::size_t>(g)] = true;
        std::vector<int> out;
        for (int g = 0; g < 5; ++g)
            if (v[static_cast<std::size_t>(g)]) out.push_back(g);
        return out;
    }
    std::string estado(int panel) const { return c->botonesConfi[static_cast<std::size_t>(panel)]->currentState(); }
    std::string tab(int t) const { return c->botones[static_cast<std::size_t>(t)]->currentState(); }

    Engine engine;
    // These pointers refer to objects in the scene and are not owned here. Replacing the scene
    // leaves them stale until construir assigns them again.
    O* c = nullptr;
    GameObject* personaje = nullptr;
    GameObject* capasColor = nullptr;
    GameObject* item = nullptr;
    GridLayout* partes = nullptr;
    GridLayout* elementos = nullptr;
    ScrollView* scrol = nullptr;
    std::vector<GameObject*> o_panels;
    std::map<GameObject*, int> grupo;
};

TEST_F(OrdenBotonesTest, ScreenProportionsChooseTheGridsAndTheFigureSize) {
    struct Caso {
        int w, h;
        // The column count of tab 0 is 10 + tamIdeal: 9 for a phone (-1), 10 for a tablet (0), 8
        // for a tall phone (-2).
        int tamIdeal, columnasTab0;
        const char* constraint;
        int cuenta;
        bool horizontal, vertical;
        float escala;
    };
    // The shape is height / width: 1920/1080 is about 1.78, 2048/1536 about 1.33 and 2400/1080
    // about 2.22. The last three rows sit on or next to the limits 1.7 and 2, where 1.69 already
    // gets the tablet layout.
    const Caso casos[] = {
        {1080, 1920, -1, 9, "FixedColumnCount", 5, false, true, 1.0f},  // phone
        {1536, 2048, 0, 10, "FixedRowCount", 1, true, false, 0.6f},     // tablet
        {1080, 2400, -2, 8, "FixedColumnCount", 5, false, true, 1.0f},  // tall phone
        {1000, 1700, -1, 9, "FixedColumnCount", 5, false, true, 1.0f},  // exactly 1.7 is a phone
        {1000, 2000, -1, 9, "FixedColumnCount", 5, false, true, 1.0f},  // exactly 2 is not "above 2"
        {1000, 1690, 0, 10, "FixedRowCount", 1, true, false, 0.6f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        // The old tree has to go before the next is built, and the two containers with it.
        // Otherwise o_panels[0] would still be the previous case's tool bar and gruposVisibles
        // would read buttons of the replaced scene.
        engine.scenes().replaceWithEmpty("t");
        grupo.clear();
        o_panels.clear();
        construir(k.w, k.h);
        EXPECT_EQ(c->tamIdeal, k.tamIdeal);
        EXPECT_FLOAT_EQ(c->proporcion, static_cast<float>(k.h) / static_cast<float>(k.w));
        EXPECT_EQ(partes->constraintCount, k.columnasTab0);
        EXPECT_EQ(c->tamañoCategoria(O::CABELLO), k.columnasTab0);
        EXPECT_EQ(elementos->constraint, k.constraint);
        EXPECT_EQ(elementos->constraintCount, k.cuenta);
        EXPECT_EQ(scrol->horizontal, k.horizontal);
        EXPECT_EQ(scrol->vertical, k.vertical);
        EXPECT_FLOAT_EQ(personaje->localScale().x, k.escala);
        EXPECT_FLOAT_EQ(personaje->localScale().y, k.escala);
        EXPECT_TRUE(Log::contains("medidas de la pantalla proporcion: "));
        EXPECT_EQ(gruposVisibles(), std::vector<int>({O::CABEZA}));
        EXPECT_EQ(c->CURRENT_BUTTON, -1);
        EXPECT_EQ(c->CURRENT_THEME, 0);
    }
}

// A window resized across shapes: the grids turn as if the editor had started on the new
// screen, the open tab and the figure's scale (the zoom's) stay.
TEST_F(OrdenBotonesTest, AResizedWindowTurnsTheGridsAndKeepsTheTab) {
    struct Forma {
        int w, h;
        int columnasTab1;
        const char* constraint;
        int cuenta;
        bool horizontal, vertical;
    };
    const Forma telefono{1080, 1920, 9, "FixedColumnCount", 5, false, true};
    // Landscape gives 1080/1920, about 0.56, which is below 1.7 and so shares the tablet's layout.
    const Forma apaisada{1920, 1080, 10, "FixedRowCount", 1, true, false};
    const Forma alto{1080, 2400, 8, "FixedColumnCount", 5, false, true};
    // The routes start from three different shapes and cross between them in both directions, so
    // settings left over from the previous shape would show.
    const Forma recorridos[][3] = {{telefono, apaisada, telefono}, {apaisada, alto, apaisada}, {alto, telefono, apaisada}};
    for (const auto& r : recorridos) {
        SCOPED_TRACE(std::to_string(r[0].w) + "x" + std::to_string(r[0].h));
        engine.scenes().replaceWithEmpty("t");
        grupo.clear();
        o_panels.clear();
        construir(r[0].w, r[0].h);
        // A tab other than the starting one, so a resize that simply repeated the start-up would
        // be noticed by its return to tab 0.
        c->cambiarBotones(O::CABELLO);
        pasos(0.5f);
        // 1.8 is neither of the start-up scales 1.0 and 0.6, so a resize that set the scale again
        // would fail the check below.
        personaje->setLocalScale({1.8f, 1.8f, 1.6f});
        for (int i = 1; i < 3; ++i) {
            const Forma& f = r[i];
            SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
            // The new screen must be in place before the controller is told, because it takes the
            // proportions from there.
            Canvas::setScreen(CanvasScaler(f.w, f.h));
            c->screenShapeChanged();
            EXPECT_EQ(partes->constraintCount, f.columnasTab1);
            EXPECT_EQ(elementos->constraint, f.constraint);
            EXPECT_EQ(elementos->constraintCount, f.cuenta);
            EXPECT_EQ(scrol->horizontal, f.horizontal);
            EXPECT_EQ(scrol->vertical, f.vertical);
            EXPECT_EQ(c->CURRENT_THEME, O::CABELLO);
            EXPECT_EQ(gruposVisibles(), std::vector<int>({O::CABELLO}));
            EXPECT_FLOAT_EQ(personaje->localScale().x, 1.8f);
        }
    }
}

TEST_F(OrdenBotonesTest, StartOpensTabZero) {
    construir(1080, 1920);
    EXPECT_EQ(tab(0), "Abriendo");
    EXPECT_EQ(tab(1), "Normal");
}

TEST_F(OrdenBotonesTest, CyclingGoesThroughEveryTabThenAllThenBack) {
    construir(1080, 1920);
    struct Paso {
        int tema, cuenta;
        std::vector<int> visibles;
    };
    // Counts for a phone, where tamIdeal is -1: the first three tabs get 10 - 1 = 9, while tab 3
    // has 22 and shows three groups together. The start is tab 0, so the first call leads to 1;
    // the view of everything comes after 4 and wraps to 0.
    const Paso pasosEsperados[] = {
        {1, 9, {1}},
        {2, 9, {2}},
        {3, 22, {2, 3, 4}},
        {4, 12, {4}},
        {O::ALL, 32, {0, 1, 2, 3, 4}},
        {0, 9, {0}},
        {1, 9, {1}},
    };
    item->setActive(true);
    for (const Paso& p : pasosEsperados) {
        c->cambiarBotones();
        SCOPED_TRACE(p.tema);
        EXPECT_EQ(c->CURRENT_THEME, p.tema);
        EXPECT_EQ(partes->constraintCount, p.cuenta);
        EXPECT_EQ(gruposVisibles(), p.visibles);
    }
    // Cycling neither animates the tabs nor hides the item panel.
    EXPECT_TRUE(item->activeSelf());
    // The animators get a frame to act on a trigger. Without it the tab would still read "Normal"
    // even if cycling had set one.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(tab(1), "Normal");
}

TEST_F(OrdenBotonesTest, ChoosingATabAnimatesBothTabsAndHidesTheItemPanel) {
    construir(1536, 2048);
    // Lets tab 0 finish opening, so that its "Cerrando" below is a close from the open state.
    pasos(0.3f);
    item->setActive(true);
    c->cambiarBotones(O::ADORNO_MEDIO_CUERPO);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(tab(3), "Abriendo");
    EXPECT_EQ(tab(0), "Cerrando");
    EXPECT_EQ(partes->constraintCount, 22);
    EXPECT_EQ(gruposVisibles(), std::vector<int>({2, 3, 4}));

    // The tab on show again: its buttons stay, the item panel too.
    item->setActive(true);
    // Choosing the current tab again must change nothing, so the item panel just reactivated has
    // to survive the call.
    c->cambiarBotones(O::ADORNO_MEDIO_CUERPO);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(gruposVisibles(), std::vector<int>({2, 3, 4}));

    c->cambiarBotones(O::CABELLO);
    EXPECT_EQ(gruposVisibles(), std::vector<int>({1}));
    // Back from 22 to the shape's own count, 10 on this tablet, so the wide tab leaves nothing
    // behind.
    EXPECT_EQ(partes->constraintCount, 10);
}

TEST_F(OrdenBotonesTest, ATabChosenAfterTheAllViewShowsOnlyItsOwnButtons) {
    construir(1080, 1920);
    // Five calls from tab 0 pass through 1, 2, 3 and 4 to the view of everything. The choice that
    // follows has to hide four groups, more than those of any single tab.
    for (int i = 0; i < 5; ++i) c->cambiarBotones();
    ASSERT_EQ(c->CURRENT_THEME, O::ALL);
    c->cambiarBotones(O::CABELLO);
    EXPECT_EQ(gruposVisibles(), std::vector<int>({1}));
    EXPECT_EQ(c->CURRENT_THEME, O::CABELLO);
}

TEST_F(OrdenBotonesTest, TheColourButtonTwiceSwapsToTheColourPanelAndBack) {
    construir(1080, 1920);
    // The colour panel takes the place of the tool bar instead of opening beside it, and it is not
    // recorded as the current button, which stays -1 through both presses.
    c->mostrarPanel(1);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(o_panels[0]->activeSelf());
    EXPECT_TRUE(o_panels[1]->activeSelf());
    EXPECT_TRUE(capasColor->activeSelf());
    EXPECT_EQ(estado(1), "Abriendo");
    EXPECT_EQ(c->CURRENT_BUTTON, -1);
    pasos(0.3f);

    c->mostrarPanel(1);
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(o_panels[0]->activeSelf());
    EXPECT_EQ(estado(0), "Abriendo");
    EXPECT_FALSE(capasColor->activeSelf());
    // The panel is still active while it closes; the swap back shows the tool bar at once, and the
    // old panel goes when its animation ends.
    EXPECT_EQ(estado(1), "Cerrando");
    EXPECT_EQ(c->CURRENT_BUTTON, -1);
    pasos(0.3f);
    // Its closing animation puts the colour panel away.
    EXPECT_FALSE(o_panels[1]->activeSelf());
    EXPECT_TRUE(Log::contains("BOTONES ACTIVOS 1 -1"));
}

TEST_F(OrdenBotonesTest, TheLayersButtonOpensClosesAndOpensItsPanelAgain) {
    construir(1080, 1920);
    c->mostrarPanel(2);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(c->CURRENT_BUTTON, 2);
    EXPECT_TRUE(o_panels[2]->activeSelf());
    EXPECT_EQ(estado(2), "Abriendo");  // abrirLayers
    EXPECT_TRUE(Log::contains("Current button -1 none new buton 2 Layers"));
    pasos(0.3f);
    EXPECT_EQ(estado(2), "Abierto");

    c->mostrarPanel(2);  // cerrarLayers
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(estado(2), "Cerrando");
    pasos(0.3f);
    EXPECT_FALSE(o_panels[2]->activeSelf());
    // The number stays 2 although the panel is closed. A repeated press therefore has to decide
    // between opening and closing by whether the panel is active, not by this number alone.
    EXPECT_EQ(c->CURRENT_BUTTON, 2);

    c->mostrarPanel(2);  // hidden: abrirLayers again
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(o_panels[2]->activeSelf());
    EXPECT_EQ(estado(2), "Abriendo");
}

TEST_F(OrdenBotonesTest, AnotherToolButtonClosesThePanelOpenedLast) {
    construir(1080, 1920);
    c->mostrarPanel(2);
    pasos(0.3f);
    // A different number closes the panel of the current button and opens its own in the same
    // call, so both animations are under way after one frame.
    c->mostrarPanel(3);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(estado(3), "Abriendo");  // abrirOpacidad
    EXPECT_EQ(estado(2), "Cerrando");  // cerrarLayers
    EXPECT_EQ(c->CURRENT_BUTTON, 3);
    EXPECT_TRUE(o_panels[0]->activeSelf());  // the tool bar stays

    c->mostrarPanel(4);
    pasos(0.3f);
    EXPECT_EQ(estado(4), "Abierto");
    c->cerrarPanelPos();
    pasos(0.3f);
    EXPECT_FALSE(o_panels[4]->activeSelf());
}

TEST_F(OrdenBotonesTest, ThePositionPanelClosesWhenNoItemPanelIsShown) {
    construir(1080, 1920);
    c->mostrarPanel(4);
    pasos(0.3f);
    ASSERT_EQ(estado(4), "Abierto");
    // Hidden under the full-screen view with everything else, it stays open.
    o_panels[4]->parent()->setActive(false);
    pasos(0.3f);
    o_panels[4]->parent()->setActive(true);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(estado(4), "Abierto");
    // The item panel goes (a character opened from the scene of characters): the position
    // panel is put away at once, and its button opens it again once an item panel is back.
    item->setActive(false);
    // A single frame is enough: here the panel is deactivated directly, with no wait for a closing
    // animation.
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(o_panels[4]->activeSelf());
    item->setActive(true);
    c->mostrarPanel(4);
    pasos(0.3f);
    EXPECT_EQ(estado(4), "Abierto");
}

TEST_F(OrdenBotonesTest, TheColourPanelClosesAnOpenToolPanelAndKeepsTheCurrentButton) {
    construir(1080, 1920);
    c->mostrarPanel(2);
    pasos(0.3f);
    c->mostrarPanel(1);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(estado(2), "Cerrando");
    // The current button is still the layers one while the colour panel is open. The press on 2
    // further down is thus a repeat of the same number, and must open the panel because it is
    // hidden.
    EXPECT_EQ(c->CURRENT_BUTTON, 2);
    pasos(0.3f);
    EXPECT_FALSE(o_panels[2]->activeSelf());
    c->mostrarPanel(1);
    c->mostrarPanel(2);  // the same button again: the closed panel opens
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(estado(2), "Abriendo");
}

// Escape, a tab and the menu button close whichever tool panel is open; its own button then
// opens it again.
TEST_F(OrdenBotonesTest, ClosingThePanelsShutsTheOpenOneAndItsButtonOpensItAgain) {
    construir(1080, 1920);
    // The tool bar is active at this point, so it does not count as an open panel.
    EXPECT_FALSE(c->hayPanelAbierto());
    c->cerrarPaneles();  // nothing open: the tool bar stays as it is
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(o_panels[0]->activeSelf());
    EXPECT_EQ(estado(0), "Abierto");

    // Number 1 is the special case, as it hides the tool bar: closing it must also bring the bar
    // back and put the colour layers away.
    for (int n : {1, 2, 3, 4}) {
        SCOPED_TRACE("tool panel " + std::to_string(n));
        c->mostrarPanel(n);
        pasos(0.3f);
        ASSERT_TRUE(c->hayPanelAbierto());
        c->cerrarPaneles();
        pasos(0.3f);
        EXPECT_FALSE(c->hayPanelAbierto());
        EXPECT_TRUE(o_panels[0]->activeSelf());
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(o_panels[static_cast<std::size_t>(i)]->activeSelf()) << i;
        EXPECT_FALSE(capasColor->activeSelf());
        c->mostrarPanel(n);
        engine.step(1.0f / 60.0f);
        EXPECT_TRUE(o_panels[static_cast<std::size_t>(n)]->activeSelf());
        // Leaves the panels closed, so the next number starts from the same state.
        c->cerrarPaneles();
        pasos(0.3f);
    }
}

TEST_F(OrdenBotonesTest, ToolNumbersWithoutAPanelAreLoggedAndIgnored) {
    construir(1080, 1920);
    // One number lies above the range of the panel lists and one below. Each is pressed twice
    // because the second press takes the path for a repeated button.
    for (int n : {7, -3}) {
        c->mostrarPanel(n);
        c->mostrarPanel(n);
    }
    c->cambiarBotones(9);
    EXPECT_TRUE(Log::contains("has no animator"));
    // A category number outside the known tabs gets the same count as the view of everything, 32.
    EXPECT_EQ(c->tamañoCategoria(9), 32);
    EXPECT_TRUE(o_panels[0]->activeSelf());
}

// nombrePanel is static, so no tree is built. The name completes a trigger such as abrirLayers or
// cerrarLayers, and numbers outside 1 to 4, the tool bar's 0 included, give "none".
TEST(OrdenBotonesNombres, PanelNamesInTriggers) {
    EXPECT_EQ(O::nombrePanel(1), "Color");
    EXPECT_EQ(O::nombrePanel(2), "Layers");
    EXPECT_EQ(O::nombrePanel(3), "Opacidad");
    EXPECT_EQ(O::nombrePanel(4), "Pos");
    EXPECT_EQ(O::nombrePanel(0), "none");
    EXPECT_EQ(O::nombrePanel(5), "none");
}

}  // namespace
}  // namespace lirabelle
