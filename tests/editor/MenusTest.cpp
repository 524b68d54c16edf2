// The menu commands, the close button and the two dialogs on the editor controller, with
// the panels built in code (the real closing animations) over the editor fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlJuegoFixture.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "languages/LanguageComponents.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/2d/AnimatorController.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "support/ColaboradoresDoble.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {
namespace {

// Builds the objects the controller works on, sends it menu commands and button presses, and
// checks which panels are active, what the labels say and which steps ran. SetUp wires doubles
// into the controller that append to pasos and guardados, so a test can compare the order of steps
// as well as their presence. Most commands take effect within the call and are checked at once.
// Animated closing and the confirmation by Return need engine.step, so those tests advance frames
// before they look. The animations come from XML files in the source tree, found through
// LIRABELLE_SOURCE_DIR.
std::shared_ptr<const AnimatorController> controlador(const std::string& nombre) {
    std::string error;
    auto c = AnimatorController::load(std::string(LIRABELLE_SOURCE_DIR) + "/data/animations/" + nombre + ".xml", error);
    // EXPECT rather than ASSERT, because a gtest ASSERT can only stand in a function that returns
    // void. After a failed load the error text is reported and the null pointer is still returned.
    EXPECT_TRUE(c) << error;
    return c;
}

class MenusTest : public ControlJuegoFixture {
protected:
    void SetUp() override {
        ControlJuegoFixture::SetUp();
        // The registry is global and SetUp runs before each test, so the static initialiser keeps
        // the registration to one run per process.
        static const bool r = [] {
            registerLanguageComponents(ComponentRegistry::global());
            return true;
        }();
        (void)r;
        GameObject::create("IdiomaController")->addComponent<IdiomaController>();
        canvas = GameObject::create("Canvas");
        control->panelPrincipal = GameObject::create("Interfaz", canvas);
        control->botones = GameObject::create("Herramientas", control->panelPrincipal);
        control->campoPersonaje = GameObject::create("campoPersonaje");
        control->ObjetosDrag = GameObject::create("ObjetosDrag");
        // The menu is the one panel built here without an Animator. The tests expect it to show
        // and hide within the call, with no frame in between.
        control->panelMenu = panel("panelMenu", false);
        control->panelSettings = panel("panelSettings", true);
        // The object's name differs from the name of the field that holds it. The close-button
        // test has a row for this panel.
        control->paneltermsOfService = panel("termsOfService", true);
        control->tutorial = panel("tutorial", true, "menus_tutorial");
        control->tienda = panel("tienda", true);
        control->panelCofre = panel("panelCofre", true);
        control->infoBio = panel("infoBio", true);
        // The Bio test finds these fields by name among the descendants of infoBio, so the
        // spelling here and there must agree.
        for (const char* n : {"InputName", "InputAge", "InputLikes", "InputDislikes", "InputSummary"}) {
            GameObject::create(n, control->infoBio)->addComponent<TextField>();
        }
        control->panelConfirmar = dialogo("panelConfirmar", "btnConfirmar");
        control->panelConfirmacion = dialogo("panelConfirmacion", "btnCerrar");
        // Both controls exist in the question dialog alone. They sit under its "Panel" child, and
        // each question decides which of the two is shown.
        control->btnRename = GameObject::create("btnRename", control->panelConfirmar->child("Panel"));
        control->inputNombre =
            GameObject::create("inputNombre", control->panelConfirmar->child("Panel"))->addComponent<TextField>();
        // Bound by name, not added as a callback. The tests rely on the difference: callbacks on a
        // dialog button are dropped when the dialog is set up again, while this named call has to
        // survive.
        boton(control->panelConfirmacion, "btnCerrar").onClick.bind(*control, "cerrar");
        PasosEditorDoble& propios = PasosEditorDoble::instalar(*control);
        propios.paso.guardarPersonaje = [this](bool s) { guardados.push_back(s); };
        propios.paso.cargarPersonajes = [this] { pasos.push_back("load"); };
        // The list's size goes into the entry, so a stored list of two stickers is recorded as
        // "stickers:2".
        propios.paso.colocarObjetoDragrable = [this](const ListaDragables& l) { pasos.push_back("stickers:" + std::to_string(l.size())); };
        dobles = &ColaboradoresDoble::crear();
        dobles->paso.enviarImagen = [this] { pasos.push_back("share"); };
        dobles->paso.zoomPersonajeCuerpo = [this] { pasos.push_back("zoom"); };
        dobles->paso.verEditorMulti = [this](const std::string& m) { pasos.push_back("multi:" + m); };
        dobles->paso.ocultarVistaPersonaje = [this] { pasos.push_back("personaje"); };
        // Both names go into the entry: background "fondo_3" with floor "piso_1" gives
        // "fondo:fondo_3/piso_1". The step for a loaded picture records the floor alone.
        dobles->paso.ponerPisoFondo = [this](const std::string& f, const std::string& p) { pasos.push_back("fondo:" + f + "/" + p); };
        dobles->paso.ponerFondoCargado = [this](const std::string& p) { pasos.push_back("cargado:" + p); };
        dobles->paso.mostrarInterstitial = [this] { pasos.push_back("interstitial"); };
        // Steps can still be replaced after this call. Later tests assign escenaPersonajesVisible
        // and destruirPublicidad through dobles and expect the controller to use them.
        dobles->conectar(*control);
        engine.step(1.0f / 60.0f);
    }

    // A full-screen panel with its closing animation, hidden.
    GameObject* panel(const std::string& nombre, bool animado, const std::string& ctl = "menus_panel") {
        GameObject* p = GameObject::create(nombre);
        GameObject::create("Panel", p);
        // Leaving the Animator out is what produces the "no animation detected" path, where cerrar
        // closes the panel without waiting.
        if (animado) p->addComponent<Animator>()->setController(controlador(ctl));
        p->setActive(false);
        return p;
    }
    // Adds to a panel what PonerTextoPanel needs: two labels called texto1 and texto2 and a button
    // with the given name. If the labels or the button are absent it throws ErrorConfiguracion.
    GameObject* dialogo(const std::string& nombre, const std::string& btn) {
        GameObject* d = panel(nombre, true);
        GameObject* p = d->child("Panel");
        GameObject::create("texto1", p)->addComponent<Label>();
        GameObject::create("texto2", p)->addComponent<Label>();
        GameObject::create(btn, p)->addComponent<Button>();
        return d;
    }
    // Searches all descendants and also works while the dialog is hidden, as SetUp uses it. The
    // result is dereferenced unchecked, so the name must exist and carry a Button.
    static Button& boton(GameObject* dialogo, const std::string& nombre) {
        return *dialogo->findInDescendants(nombre)->getComponent<Button>();
    }
    static std::string texto(GameObject* dialogo, const char* n) {
        return dialogo->child("Panel")->child(n)->getComponent<Label>()->text;
    }
    void abrir(std::initializer_list<GameObject*> ps) {
        for (GameObject* p : ps) p->setActive(true);
        engine.step(1.0f / 60.0f);
    }
    // Runs whole frames until the summed time reaches s: 0.8 gives about 48 frames, give or take
    // one through float rounding. Zero or less runs none.
    void segundos(float s) {
        for (float t = 0; t < s; t += 1.0f / 60.0f) engine.step(1.0f / 60.0f);
    }
    const IDIOMA& idioma() { return IdiomaController::Instance().idiomaActual; }

    GameObject* canvas = nullptr;
    ColaboradoresDoble* dobles = nullptr;
    // One entry per save, holding the flag the controller passed. Comparing the whole vector
    // therefore checks the number of saves as well as the flag.
    std::vector<bool> guardados;
    // The recorded steps in call order. A test that loops over cases has to clear it, or the
    // entries of earlier cases stay in the comparison.
    std::vector<std::string> pasos;
};

// The menu starts hidden, so the first call shows it and the second hides it.
TEST_F(MenusTest, TheMenuButtonTogglesTheMenu) {
    control->MostrarMenu();
    EXPECT_TRUE(control->panelMenu->activeSelf());
    control->MostrarMenu();
    EXPECT_FALSE(control->panelMenu->activeSelf());
}

// The menu ends hidden for all seven commands, the unknown one and the empty one included. The
// stickers stay visible for "share" and are hidden by the rest.
TEST_F(MenusTest, EveryCommandHidesTheStickersAndTheMenu) {
    struct Caso {
        std::string comando;
        bool stickers;
        std::vector<std::string> pasos;
    };
    const Caso casos[] = {
        {"music", false, {}}, {"terms", false, {}}, {"share", true, {"share"}}, {"load", false, {"load"}},
        {"Bio", false, {}},  {"nada", false, {}},  {"", false, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.comando);
        // Without this the "load" case would compare {"share", "load"} with {"load"} and fail.
        pasos.clear();
        control->panelMenu->setActive(true);
        control->ObjetosDrag->setActive(true);
        control->cambioMenu(k.comando);
        EXPECT_FALSE(control->panelMenu->activeSelf());
        EXPECT_EQ(control->ObjetosDrag->activeSelf(), k.stickers);
        // The whole list is compared, so a command that runs a step it should not, such as "nada"
        // recording anything, fails here.
        EXPECT_EQ(pasos, k.pasos);
    }
}

// The settings are left open between the two commands, which shows that "terms" closes them itself
// and does so within the call.
TEST_F(MenusTest, MusicShowsTheSettingsAndTermsReplacesThem) {
    control->cambioMenu("music");
    EXPECT_TRUE(control->panelSettings->activeSelf());
    control->cambioMenu("terms");
    EXPECT_FALSE(control->panelSettings->activeSelf());
    EXPECT_TRUE(control->paneltermsOfService->activeSelf());
}

TEST_F(MenusTest, BioFillsTheFiveFieldsFromTheCharacter) {
    control->personaje().Name() = "Lira";
    control->personaje().Edad() = "17";
    // A missing value and an empty string, as in the summary below, must both give an empty field.
    control->personaje().Gustos() = std::nullopt;
    control->personaje().Disgustos() = "rain";
    control->personaje().Resumen() = "";
    // Old text is put in first, so the check proves that a missing value clears the field and does
    // not merely leave it alone.
    control->infoBio->findInDescendants("InputLikes")->getComponent<TextField>()->setText("old");
    control->cambioMenu("Bio");
    EXPECT_TRUE(control->infoBio->activeSelf());
    const std::pair<const char*, const char*> esperado[] = {
        {"InputName", "Lira"}, {"InputAge", "17"}, {"InputLikes", ""}, {"InputDislikes", "rain"}, {"InputSummary", ""}};
    for (auto [n, v] : esperado) {
        EXPECT_EQ(control->infoBio->findInDescendants(n)->getComponent<TextField>()->text, v) << n;
    }
}

TEST_F(MenusTest, SaveAsksForANameWhenTheCharacterHasNone) {
    const auto& t = idioma().CONFIRMATION_PANELNAME_YOUR_CHARACTER;
    // A name that was never set and one that is empty must both lead to the question.
    for (std::optional<std::string> nombre : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        guardados.clear();
        control->personaje().Name() = nombre;
        control->cambioMenu("save");
        EXPECT_TRUE(control->panelConfirmar->activeSelf());
        EXPECT_EQ(texto(control->panelConfirmar, "texto1"), t[0]);
        EXPECT_EQ(texto(control->panelConfirmar, "texto2"), t[1]);
        // The comparison with the table only proves which entry was used. The literal also pins
        // the language in force to English.
        EXPECT_EQ(texto(control->panelConfirmar, "texto2"), "Give your character a name:");
        EXPECT_FALSE(control->btnRename->activeSelf());
        EXPECT_TRUE(control->inputNombre->gameObject().activeSelf());
        EXPECT_TRUE(guardados.empty());
        boton(control->panelConfirmar, "btnConfirmar").press();
        // Exactly one save. In the second round an action left over from the first would record
        // {false, false}.
        EXPECT_EQ(guardados, std::vector<bool>({false}));
    }
}

TEST_F(MenusTest, SaveOverAnExistingCharacterAsksToOverwriteAndRenameLeadsToTheNameQuestion) {
    Personaje guardado;
    guardado.Name() = "Lira";
    // The name has to be in the store before the command runs, since a free name is saved without
    // any question.
    control->manager->guardar(guardado, "Lira");
    control->personaje().Name() = "Lira";
    control->cambioMenu("save");
    EXPECT_EQ(texto(control->panelConfirmar, "texto1"), "ALREADY EXISTS");
    EXPECT_EQ(texto(control->panelConfirmar, "texto2"), idioma().CONFIRMATION_PANELNAME_YOUR_CHARACTER[3]);
    EXPECT_TRUE(control->btnRename->activeSelf());
    // The overwrite question offers the rename button in place of the name field. The name
    // question does the reverse.
    EXPECT_FALSE(control->inputNombre->gameObject().activeSelf());

    // What the rename button does: the name is cleared and "save" runs again.
    control->personaje().Name() = "";
    control->cambioMenu("save");
    EXPECT_EQ(texto(control->panelConfirmar, "texto2"), "Give your character a name:");
    EXPECT_FALSE(control->btnRename->activeSelf());
    boton(control->panelConfirmar, "btnConfirmar").press();
    EXPECT_EQ(guardados, std::vector<bool>({false}));  // the overwrite action is gone
}

// The player types into the name question as soon as it shows, and Return confirms it.
TEST_F(MenusTest, TheNameQuestionHasTheFocusAndReturnConfirmsItOnce) {
    Input input(CanvasScaler(1080, 1920));
    // The event system must exist before the command, because showing the question is what moves
    // the focus to the field.
    EventSystem events(input);
    control->inputNombre->onSubmit.bind(*control, "confirmarNombre");  // as the editor scene binds it

    // The character was given no name in this test, so "save" leads to the name question.
    control->cambioMenu("save");
    EXPECT_EQ(events.focusedTextField(), control->inputNombre);
    EXPECT_TRUE(control->inputNombre->isFocused());
    EXPECT_TRUE(events.wantsTextInput());
    control->inputNombre->insert("Mia");
    control->inputNombre->submit();
    EXPECT_TRUE(guardados.empty());  // after the field's edit has ended
    // Return only requests the confirmation and the next frame carries it out. The second step
    // further down shows that the request is used up and does not save again.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(guardados, std::vector<bool>({false}));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(guardados, std::vector<bool>({false}));

    // A question without the name field leaves the focus alone, and a late Return from the
    // field does not confirm it.
    events.setSelected(nullptr);
    control->cambioMenu("exit");
    EXPECT_EQ(events.focusedTextField(), nullptr);
    // Called directly, as a Return arriving late would do. The dialog now asks about leaving, so
    // confirming here would run the exit action. The open dialog and the unchanged save list show
    // that it did not.
    control->confirmarNombre();
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(control->panelConfirmar->activeSelf());
    EXPECT_EQ(guardados, std::vector<bool>({false}));
}

// Nothing is stored under this name, so there is nothing to ask: the save happens within the call
// and the dialog stays hidden.
TEST_F(MenusTest, SaveUnderANewNameSavesAtOnce) {
    control->personaje().Name() = "Nueva";
    control->cambioMenu("save");
    EXPECT_FALSE(control->panelConfirmar->activeSelf());
    EXPECT_EQ(guardados, std::vector<bool>({false}));
}

TEST_F(MenusTest, ExitAsksThenLeadsThroughExit1IntoTheSavedList) {
    // Two stickers are stored, which accounts for both "stickers:2" in the steps and the size of
    // ObjetosD after the exit.
    ListaDragables l(2);
    control->manager->guardarDrags(l);
    control->personajeslista->Fondo() = "fondo_3";
    control->personajeslista->Piso() = "piso_1";
    GameObject* item = GameObject::create("ScrollRectOpcionesojos");
    // No field of the controller is given this panel, so it can be reached only through its name
    // or tag. Leaving the editor must hide it.
    item->setTag("pnlElemento");
    moverCapa::Instance()->menu = GameObject::create("menuCapas");

    control->cambioMenu("exit");
    EXPECT_EQ(texto(control->panelConfirmar, "texto1"), idioma().CLOSE_EDIT_CHARACTER_PANEL[0]);
    EXPECT_EQ(texto(control->panelConfirmar, "texto2"), "You will lose your character if you did not save.");
    EXPECT_FALSE(control->btnRename->activeSelf());
    EXPECT_FALSE(control->inputNombre->gameObject().activeSelf());
    // Asking runs no step. They all wait for the button.
    EXPECT_TRUE(pasos.empty());

    boton(control->panelConfirmar, "btnConfirmar").press();
    // Compared before any frame is stepped, so all seven steps run inside the press and in this
    // order. "load" comes last, once the stickers and the background have been dealt with.
    EXPECT_EQ(pasos, std::vector<std::string>({"zoom", "multi:multi", "stickers:2", "personaje", "fondo:fondo_3/piso_1",
                                               "interstitial", "load"}));
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FALSE(moverCapa::Instance()->menu->activeSelf());
    // ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(control->ObjetosD);
    EXPECT_EQ(control->ObjetosD->size(), 2u);
    // Unlike the steps, the dialog closes through its animation, so it needs time before it is
    // inactive.
    segundos(0.8f);
    EXPECT_FALSE(control->panelConfirmar->activeSelf());
}

TEST_F(MenusTest, Exit1ChoosesTheBackgroundStepAndDropsTheSavedPictureAction) {
    struct Caso {
        std::string fondo;
        std::string paso;
    };
    // The loaded picture's path takes the step that receives only the floor, a background name
    // takes the step with both names, and an empty background takes neither.
    const Caso casos[] = {{"/LoadedFondo.JPG", "cargado:piso_2"}, {"fondo_1", "fondo:fondo_1/piso_2"}, {"", ""}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fondo);
        pasos.clear();
        control->personajeslista->Fondo() = k.fondo;
        control->personajeslista->Piso() = "piso_2";
        control->cambioMenu("exit1");
        // Starts out true when no background step is expected, so the empty case passes without a
        // match.
        bool visto = k.paso.empty();
        for (auto& p : pasos) visto = visto || p == k.paso;
        // rfind with position 0 tests for a prefix. Each recorded step must be the expected one or
        // no background step at all: with "fondo_1", "zoom" passes but "cargado:piso_2" fails.
        for (auto& p : pasos) EXPECT_TRUE(k.paso == p || (p.rfind("fondo:", 0) != 0 && p.rfind("cargado:", 0) != 0)) << p;
        EXPECT_TRUE(visto);
        EXPECT_EQ(control->ObjetosD, std::nullopt);  // nothing stored
    }

    int extra = 0;
    abrir({control->panelConfirmacion});
    // An extra callback on the close button. "exit1" has to remove it and leave the named call to
    // "cerrar" in place.
    boton(control->panelConfirmacion, "btnCerrar").onClick.add([&] { ++extra; });
    control->cambioMenu("exit1");
    boton(control->panelConfirmacion, "btnCerrar").press();
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(boton(control->panelConfirmacion, "btnCerrar").onClick.calls("ControlJuego", "cerrar"));
}

TEST_F(MenusTest, TheCloseButtonAnimatesTheFirstOpenPanelThenClosesIt) {
    struct Caso {
        const char* nombre;
        // All of these are opened together. Their order in the list has no effect, since which one
        // animates is the controller's choice and is given by animado.
        std::vector<GameObject*> abiertos;
        GameObject* animado;
        std::vector<GameObject*> quedan;  // still open after 0.7 s
    };
    ControlJuego& c = *control;
    // The rows fix which panel goes first when several are open. In the first, the chest plays its
    // animation, the question closes along with it and the store stays. The store is the only
    // panel that outlasts the closing of another. Settings under the terms and the biography under
    // the tutorial close together with the panel on top.
    const Caso casos[] = {
        {"chest over the store", {c.panelCofre, c.tienda, c.panelConfirmar}, c.panelCofre, {c.tienda}},
        {"message over the store", {c.panelConfirmacion, c.tienda}, c.panelConfirmacion, {c.tienda}},
        {"question over the store", {c.tienda, c.panelConfirmar}, c.panelConfirmar, {c.tienda}},
        {"settings alone", {c.panelSettings}, c.panelSettings, {}},
        {"terms by its object's name", {c.paneltermsOfService, c.panelSettings}, c.paneltermsOfService, {}},
        {"tutorial first", {c.tutorial, c.infoBio}, c.tutorial, {}},
        {"biography", {c.infoBio}, c.infoBio, {}},
    };
    std::vector<GameObject*> todos{c.tutorial, c.panelCofre, c.panelConfirmar, c.panelConfirmacion, c.tienda,
                                   c.infoBio, c.paneltermsOfService, c.panelSettings};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Closes whatever the previous row left open. Otherwise the store from the first rows
        // would still be there in the later ones.
        for (GameObject* p : todos) p->setActive(false);
        for (GameObject* p : k.abiertos) p->setActive(true);
        c.ObjetosDrag->setActive(false);
        engine.step(1.0f / 60.0f);
        // The message looked for below must come from this row's close alone.
        Log::clearLines();
        c.cerrar();
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(k.animado->getComponent<Animator>()->currentState(), "Cerrando");
        // During the animation the panel has to stay active, or nothing of the closing would be
        // seen.
        EXPECT_TRUE(k.animado->activeSelf());
        EXPECT_FALSE(Log::contains("no animation detected"));
        segundos(0.75f);
        for (GameObject* p : todos) {
            bool queda = std::find(k.quedan.begin(), k.quedan.end(), p) != k.quedan.end();
            EXPECT_EQ(p->activeSelf(), queda) << p->name();
        }
        // The stickers come back only when no panel remains. With the store still open they stay
        // hidden.
        EXPECT_EQ(c.ObjetosDrag->activeSelf(), k.quedan.empty());
    }
}

TEST_F(MenusTest, WithNothingOpenTheCloseButtonRestoresTheEditorAtOnce) {
    for (bool escena : {false, true}) {
        SCOPED_TRACE(escena);
        // Captured by value, because the function stays in the doubles after this round's variable
        // is gone.
        dobles->paso.escenaPersonajesVisible = [escena] { return escena; };
        // All three are hidden beforehand, so finding them active afterwards is the work of
        // cerrar. The character alone stays hidden, in the round where the character scene is
        // visible.
        control->campoPersonaje->setActive(false);
        control->ObjetosDrag->setActive(false);
        control->botones->setActive(false);
        Log::clearLines();
        control->cerrar();
        EXPECT_TRUE(Log::contains("no animation detected"));
        EXPECT_EQ(control->campoPersonaje->activeSelf(), !escena);
        EXPECT_TRUE(control->ObjetosDrag->activeSelf());
        EXPECT_TRUE(control->botones->activeSelf());
    }
}

TEST_F(MenusTest, APanelWithoutAnimationClosesAtOnce) {
    // Takes the place of the animated panel from SetUp in the controller's field.
    GameObject* sinAnimacion = panel("panelSettings", false);
    control->panelSettings = sinAnimacion;
    abrir({sinAnimacion});
    control->cerrar();
    EXPECT_TRUE(Log::contains("no animation detected"));
    EXPECT_FALSE(sinAnimacion->activeSelf());
}

TEST_F(MenusTest, PonerTextoPanelFillsEitherDialog) {
    int viejo = 0, nuevo = 0;
    // An action from an earlier use of the dialog. Setting the dialog up again must replace it, so
    // the press below counts for nuevo only.
    boton(control->panelConfirmar, "btnConfirmar").onClick.add([&] { ++viejo; });
    control->PonerTextoPanel("panelConfirmar", "T1", "T2", "btnConfirmar", [&] { ++nuevo; }, true);
    EXPECT_TRUE(control->panelConfirmar->activeSelf());
    EXPECT_FALSE(control->panelConfirmacion->activeSelf());
    EXPECT_EQ(texto(control->panelConfirmar, "texto1"), "T1");
    EXPECT_EQ(texto(control->panelConfirmar, "texto2"), "T2");
    EXPECT_TRUE(control->inputNombre->gameObject().activeSelf());
    boton(control->panelConfirmar, "btnConfirmar").press();
    EXPECT_EQ(viejo, 0);
    EXPECT_EQ(nuevo, 1);

    // Any other name is the message dialog; its close button keeps its own action.
    control->PonerTextoPanel("otro", "Saved", "ok", "btnCerrar", [&] { ++nuevo; }, false);
    EXPECT_TRUE(control->panelConfirmacion->activeSelf());
    EXPECT_EQ(texto(control->panelConfirmacion, "texto1"), "Saved");
    EXPECT_EQ(texto(control->panelConfirmacion, "texto2"), "ok");
    EXPECT_FALSE(control->inputNombre->gameObject().activeSelf());
    EXPECT_TRUE(boton(control->panelConfirmacion, "btnCerrar").onClick.calls("ControlJuego", "cerrar"));
    // The action passed for btnCerrar was not added. The button keeps its named call and nothing
    // else.
    EXPECT_EQ(boton(control->panelConfirmacion, "btnCerrar").onClick.callbackCount(), 0u);

    // A null action is accepted for the close button. An unknown button name, as in the next call,
    // throws.
    control->PonerTextoPanel("panelConfirmacion", "a", "b", "btnCerrar", nullptr, false);
    EXPECT_THROW(control->PonerTextoPanel("panelConfirmacion", "a", "b", "noExiste", [] {}, false), ErrorConfiguracion);
}

TEST_F(MenusTest, ADialogWithoutItsLabelsIsASetUpError) {
    // panel() makes only the bare "Panel" child, so this dialog has neither labels nor a button.
    control->panelConfirmacion = panel("roto", true);
    EXPECT_THROW(control->PonerTextoPanel("panelConfirmacion", "a", "b", "btnCerrar", nullptr, false), ErrorConfiguracion);
}

TEST_F(MenusTest, TheFullScreenToggleHidesAndBringsBackTheControls) {
    // SetUp gives the canvas no Animator, so the test adds the one that the full-screen toggle
    // drives. Each change is read after a frame, when the animator has applied it.
    canvas->addComponent<Animator>()->setController(controlador("menus_pantalla"));
    engine.step(1.0f / 60.0f);
    control->MostrarOpciones();
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(control->panelPrincipal->activeSelf());
    control->MostrarOpciones();
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(control->panelPrincipal->activeSelf());
}

TEST_F(MenusTest, TheStoreButtonShowsTheStoreOverAHiddenCharacter) {
    // The character and the stickers were created active, so this call is what hides them.
    control->mostrarTienda();
    EXPECT_TRUE(control->tienda->activeSelf());
    EXPECT_FALSE(control->campoPersonaje->activeSelf());
    EXPECT_FALSE(control->ObjetosDrag->activeSelf());
}

TEST_F(MenusTest, QuitGoesThroughTheSystemShell) {
    GameServices servicios(scriptedServices);
    // The services have to be installed before the quit, so that the request reaches the recording
    // shell.
    servicios.installInto(engine);
    control->CerrarApplicacion();
    ASSERT_NE(StandIns(servicios).shell, nullptr);
    EXPECT_TRUE(StandIns(servicios).shell->quitRequested());
}

TEST_F(MenusTest, Exit2LoadsTheStartSceneAndAMissingOneLeavesTheEditorAsItWas) {
    // Only this test listens for the step. The list below therefore shows that "exit2" runs it and
    // no other recorded step, even though the scene then fails to load.
    dobles->paso.destruirPublicidad = [this] { pasos.push_back("ads"); };
    control->panelMenu->setActive(true);
    control->cambioMenu("exit2");
    EXPECT_EQ(pasos, std::vector<std::string>({"ads"}));
    EXPECT_TRUE(Log::contains("the start scene \"Start\" did not load"));
    EXPECT_FALSE(control->panelMenu->activeSelf());
    // A frame passes before the search, so a scene change put off until the next frame would show
    // as well.
    engine.step(1.0f / 60.0f);
    EXPECT_NE(GameObject::find("ControlJuego"), nullptr);
}

}  // namespace
}  // namespace lirabelle::testing
