// The first start of the editor scene as the game builds it: the settings, the terms and
// the tutorial one after the other while the tutorial flag is set, the tutorial's pages in
// the current language, and the review prompt in the question dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages/IdiomaController.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "records/Helper.hpp"
#include "shell/ReviewScript.hpp"
#include "shell/primeraVez.hpp"
#include "shell/tutorial.hpp"
#include "support/EscenaEditorFixture.hpp"

namespace lirabelle::testing {
namespace {

constexpr const char* SETTINGS = "Canvas/panelSettings";
constexpr const char* TERMS = "Canvas/termsOfService";
constexpr const char* TUTORIAL = "Canvas/tutorial";
constexpr const char* CERRAR_TUTORIAL = "Canvas/tutorial/Panel/btnCerrar";
// The pages tested below show the first four pictures. cuadroRestore is listed as well, so that it
// would turn up in cuadrosVisibles() if a page showed it.
const std::vector<std::string> CUADROS = {"cuadroSave", "cuadroDelete", "cuadroEdit", "cuadroDrag", "cuadroRestore"};

// The base class calls antesDeIniciar() before the editor scene starts, where a test can prepare
// the store, and alIniciar() once it is up, where components are looked up. The order matters,
// because the first-run panels and the review prompt are decided from the store at the start.
class PrimeraVezFixture : public EscenaEditorFixture {
protected:
    void alIniciar() override {
        tuto = editor.componente<tutorial>("Canvas/PrimeraVez");
        primera = editor.componente<primeraVez>("Canvas/PrimeraVez");
        ASSERT_TRUE(tuto && primera);
    }
    // A missing path gives false but also fails the test, so an EXPECT_FALSE on a mistyped path
    // cannot pass. activeInHierarchy makes a panel under a hidden parent count as hidden too.
    bool visible(const std::string& ruta) {
        GameObject* o = editor.en(ruta);
        EXPECT_NE(o, nullptr) << ruta;
        return o && o->activeInHierarchy();
    }
    std::string texto(const std::string& ruta) {
        GameObject* o = editor.en(ruta);
        Label* l = o ? o->getComponent<Label>() : nullptr;
        EXPECT_NE(l, nullptr) << ruta;
        return l ? l->text : "";
    }
    void pulsar(const std::string& ruta) {
        GameObject* o = editor.en(ruta);
        Button* b = o ? o->getComponent<Button>() : nullptr;
        ASSERT_NE(b, nullptr) << ruta;
        b->press();
    }
    // Converts seconds to frames at 60 a second. The cast truncates, so 0.5 is added first to
    // round to the nearest frame: 1.5 s gives 90.5 and runs 90 steps.
    void esperar(float segundos) {
        for (int i = 0; i < static_cast<int>(segundos * 60.0f + 0.5f); ++i) paso();
    }
    // The page on show: the one picture shown, checked against the heading and instruction.
    std::vector<std::string> cuadrosVisibles() {
        // Collects what is shown instead of stopping at the first, so comparing with a one-element
        // list proves that this picture shows and the others do not. With the tutorial hidden the
        // list is empty.
        std::vector<std::string> v;
        for (const std::string& c : CUADROS) {
            if (visible("Canvas/tutorial/Panel/Cuadros/" + c)) v.push_back(c);
        }
        return v;
    }
    bool flag() { return ManejadorDatos::Instance().mostrarTutorial(); }

    tutorial* tuto = nullptr;
    primeraVez* primera = nullptr;
};

using PrimeraVezTest = PrimeraVezFixture;

TEST_F(PrimeraVezTest, AFreshStartShowsTheSettingsAndTheTutorialWaitsWithoutItsCloseButton) {
    EXPECT_TRUE(visible(SETTINGS));
    EXPECT_FALSE(visible(TERMS));
    EXPECT_FALSE(visible(TUTORIAL));
    // activeSelf and not visible(): the tutorial around the button is hidden, so visible() would
    // give false whatever the button's own state.
    EXPECT_FALSE(editor.en(CERRAR_TUTORIAL)->activeSelf());
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Titulo"), "HOW TO USE");
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Encabezado"), "Create new character");
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Instruccion"), "-Press the character button\n-Press the + button");
}

TEST_F(PrimeraVezTest, ClosingTheSettingsOpensTheTermsAndClosingThoseOpensTheTutorial) {
    esperar(0.5f);
    pulsar("Canvas/panelSettings/Panel/btnCerrar");
    esperar(1.0f);
    EXPECT_FALSE(visible(SETTINGS));
    EXPECT_TRUE(visible(TERMS));  // the editor's tidy-up after its close leaves it open
    EXPECT_FALSE(visible(TUTORIAL));
    esperar(1.0f);
    EXPECT_TRUE(visible(TERMS));

    pulsar("Canvas/termsOfService/Panel/btnCerrar");
    esperar(1.0f);
    EXPECT_FALSE(visible(TERMS));
    EXPECT_TRUE(visible(TUTORIAL));
    EXPECT_EQ(cuadrosVisibles(), std::vector<std::string>{"cuadroSave"});
    EXPECT_TRUE(flag());  // only the last page clears it
}

TEST_F(PrimeraVezTest, PagingShowsEachPagesTextsAndPictureAndStopsAtBothEnds) {
    struct Pagina {
        const char* pulsar;  // "" for none, else the button pressed before looking
        int counter;
        const char* encabezado;
        const char* instruccion;
        const char* cuadro;
    };
    // Nine presses in a row, each starting from the page the last one left. Pages run from 0 to 3,
    // so the first press back stays at 0, the fifth press, forward on page 3, stays there, and the
    // last one stays at 0 again. Texts are compared character for character, doubled spaces
    // included.
    const std::vector<Pagina> paginas = {
        {"btnAnterior", 0, "Create new character", "-Press the character button\n-Press the + button", "cuadroSave"},
        {"btnSiguiente", 1, "Delete character", "-Press  the x on the character button", "cuadroDelete"},
        {"btnSiguiente", 2, "Edit character", "-Press  the pencil on the character button", "cuadroEdit"},
        {"btnSiguiente", 3, "Delete dragabble items", "-Press  the item you wish to delete \n-Drag the item to the can",
         "cuadroDrag"},
        {"btnSiguiente", 3, "Delete dragabble items", "-Press  the item you wish to delete \n-Drag the item to the can",
         "cuadroDrag"},
        {"btnAnterior", 2, "Edit character", "-Press  the pencil on the character button", "cuadroEdit"},
        {"btnAnterior", 1, "Delete character", "-Press  the x on the character button", "cuadroDelete"},
        {"btnAnterior", 0, "Create new character", "-Press the character button\n-Press the + button", "cuadroSave"},
        {"btnAnterior", 0, "Create new character", "-Press the character button\n-Press the + button", "cuadroSave"},
    };
    // Hiding the settings directly skips their close button and the chain of panels behind it, so
    // abrirTutorial() can open the tutorial alone. It does so only while the flag is set.
    editor.en(SETTINGS)->setActive(false);
    primera->abrirTutorial();
    ASSERT_TRUE(visible(TUTORIAL));
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + paginas[i].pulsar);
        pulsar(std::string("Canvas/tutorial/Panel/") + paginas[i].pulsar);
        EXPECT_EQ(tuto->counter, paginas[i].counter);
        EXPECT_EQ(texto("Canvas/tutorial/Panel/Encabezado"), paginas[i].encabezado);
        EXPECT_EQ(texto("Canvas/tutorial/Panel/Instruccion"), paginas[i].instruccion);
        EXPECT_EQ(cuadrosVisibles(), std::vector<std::string>{paginas[i].cuadro});
    }
}

TEST_F(PrimeraVezTest, TheLastPageShowsTheCloseButtonAndClearsTheFlagForGoodEvenAfterPagingBack) {
    editor.en(SETTINGS)->setActive(false);
    primera->abrirTutorial();
    // Two moves lead from page 0 to page 2, one short of the last, so the button and the flag must
    // not have changed yet.
    tuto->moverDerecha();
    tuto->moverDerecha();
    EXPECT_FALSE(visible(CERRAR_TUTORIAL));
    EXPECT_TRUE(flag());
    tuto->moverDerecha();
    EXPECT_TRUE(visible(CERRAR_TUTORIAL));
    // Read from the store itself and not through ManejadorDatos, which shows that the change has
    // reached the place where a later start looks.
    EXPECT_EQ(store->GetText(ManejadorDatos::MOSTRAR_TUTORIAL), Helper::Serialize<bool>(false));
    // Back on page 1 the flag stays cleared and the close button stays on: reaching the last page
    // once is enough.
    tuto->moverIzquierda();
    tuto->moverIzquierda();
    EXPECT_FALSE(flag());
    EXPECT_TRUE(visible(CERRAR_TUTORIAL));

    // The close button closes the tutorial; the first-run panels no longer open.
    pulsar(CERRAR_TUTORIAL);
    esperar(1.0f);
    EXPECT_FALSE(visible(TUTORIAL));
    primera->abrirTermsOfService();
    primera->abrirTutorial();
    EXPECT_FALSE(visible(TERMS));
    EXPECT_FALSE(visible(TUTORIAL));
}

TEST_F(PrimeraVezTest, ALanguageChangeRedrawsTheCurrentPage) {
    editor.en(SETTINGS)->setActive(false);
    primera->abrirTutorial();
    tuto->moverDerecha();
    tuto->moverDerecha();
    // Page 2 is on show when the language changes, and it has to come back translated without a
    // press. The move afterwards checks the next page drawn.
    IdiomaController::Instance().cambiarIdioma(IdiomaController::JAPONES);
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Titulo"), "使い方");
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Encabezado"), "キャラクターを編集");
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Instruccion"), "-キャラクターボタンの鉛筆を押す");
    EXPECT_EQ(cuadrosVisibles(), std::vector<std::string>{"cuadroEdit"});
    tuto->moverIzquierda();
    EXPECT_EQ(texto("Canvas/tutorial/Panel/Encabezado"), "キャラクターを削除");
}

TEST_F(PrimeraVezTest, CloseHidesTheTutorialAndAnUnknownPanelNameOpensNothing) {
    editor.en(SETTINGS)->setActive(false);
    primera->abrirTutorial();
    tuto->cerrar();
    EXPECT_FALSE(visible(TUTORIAL));
    // The tutorial flag is still set, since the last page was not reached, so it is the unknown
    // name and not the flag that keeps the panels closed.
    primera->abrirSiguiente("tienda");
    esperar(1.0f);
    EXPECT_TRUE(Log::contains("no first-run panel follows \"tienda\""));
    EXPECT_FALSE(visible(TERMS));
    EXPECT_FALSE(visible(TUTORIAL));
}

// A later start: the tutorial has been paged to its end.
class PrimeraVezDespuesTest : public PrimeraVezFixture {
protected:
    // Has to happen before the scene starts, because whether the settings open by themselves is
    // decided at the start.
    void antesDeIniciar() override { ManejadorDatos::Instance().noMostrarTutorial(); }
};

TEST_F(PrimeraVezDespuesTest, NoFirstRunPanelOpensAndTheSettingsCloseAsBefore) {
    EXPECT_FALSE(visible(SETTINGS));
    EXPECT_FALSE(visible(TERMS));
    EXPECT_FALSE(visible(TUTORIAL));
    control->cambioMenu("music");
    ASSERT_TRUE(visible(SETTINGS));
    pulsar("Canvas/panelSettings/Panel/btnCerrar");
    esperar(1.5f);
    EXPECT_FALSE(visible(SETTINGS));
    EXPECT_FALSE(visible(TERMS));
    EXPECT_FALSE(visible(TUTORIAL));
}

// The review prompt, by what the store holds when the editor starts.
struct CasoReview {
    // nombre becomes part of the test's name, so it may hold only letters, digits and underscores.
    // pregunta is the expected outcome of the three fields before it.
    const char* nombre;
    int guardados;
    bool rechazado;
    bool tutorialPendiente;
    bool pregunta;
};

class ReviewTest : public PrimeraVezFixture, public ::testing::WithParamInterface<CasoReview> {
protected:
    void antesDeIniciar() override {
        ManejadorDatos& datos = ManejadorDatos::Instance();
        // An earlier start of the editor read the count (writing 0), then the saves.
        datos.obtenerContador();
        for (int i = 0; i < GetParam().guardados; ++i) datos.aumentarContador();
        if (GetParam().rechazado) datos.NpMostrarEnviarReview();
        if (!GetParam().tutorialPendiente) datos.noMostrarTutorial();
    }
};

TEST_P(ReviewTest, ThePromptShowsOnlyWhenDue) {
    const CasoReview& c = GetParam();
    EXPECT_EQ(visible("Canvas/panelConfirmar"), c.pregunta);
    // The logged answer takes in the saves and the refusal but not the pending tutorial. With 2
    // saves, no refusal and the panels still to come, the log says true while the dialog stays
    // closed.
    EXPECT_TRUE(Log::contains(std::string("can i ask for review ") +
                              (c.guardados > 1 && !c.rechazado ? "true" : "false")));
    if (!c.pregunta) return;
    EXPECT_EQ(texto("Canvas/panelConfirmar/Panel/texto1"), "Do you like the game");
    EXPECT_EQ(texto("Canvas/panelConfirmar/Panel/texto2"), "Give us a review!");
    EXPECT_FALSE(visible("Canvas/panelConfirmar/Panel/inputNombre"));
    EXPECT_FALSE(visible("Canvas/panelConfirmar/Panel/btnRename"));
    EXPECT_TRUE(visible("Canvas/panelConfirmar/Panel/btnConfirmar"));
}

// One and two saves mark the limit: the prompt needs more than one. In the last two cases there
// are saves enough, and first the refusal, then the pending panels hold it back.
INSTANTIATE_TEST_SUITE_P(Casos, ReviewTest,
                         ::testing::Values(CasoReview{"NingunGuardado", 0, false, false, false},
                                           CasoReview{"UnGuardado", 1, false, false, false},
                                           CasoReview{"DosGuardados", 2, false, false, true},
                                           CasoReview{"Rechazado", 5, true, false, false},
                                           CasoReview{"ConLosPanelesDelPrimerInicio", 2, false, true, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

class ReviewRespuestaTest : public PrimeraVezFixture {
protected:
    // Two counts, no refusal and no pending tutorial are the least that brings up the prompt, so
    // the dialog is open when these tests begin.
    void antesDeIniciar() override {
        ManejadorDatos& datos = ManejadorDatos::Instance();
        datos.noMostrarTutorial();
        datos.obtenerContador();
        datos.aumentarContador();
        datos.aumentarContador();
    }
    void alIniciar() override {
        PrimeraVezFixture::alIniciar();
        // The dialog is already asking by now. The recording shell only has to be in place before
        // a button is pressed.
        servicios.installInto(engine);
        cerrar = editor.componente<Button>("Canvas/panelConfirmar/Panel/btnCerrar");
        aceptar = editor.componente<Button>("Canvas/panelConfirmar/Panel/btnConfirmar");
        ASSERT_TRUE(cerrar && aceptar);
        ASSERT_TRUE(visible("Canvas/panelConfirmar"));
    }
    const std::vector<std::string>& abiertas() { return StandIns(servicios).shell->opened(); }
    // The press actions of the dialog's buttons: only the scene's own stay after an answer.
    void soloLasDeLaEscena() {
        // Needed because the dialog is reused: an answer left on a button would fire at the next
        // question asked there. The count of one also catches the scene's own close being bound
        // twice.
        EXPECT_FALSE(cerrar->onClick.calls("ReviewScript", "noPreguntarDenuevo"));
        EXPECT_FALSE(aceptar->onClick.calls("ReviewScript", "PedirReview"));
        EXPECT_TRUE(cerrar->onClick.calls("ControlJuego", "cerrar"));
        EXPECT_TRUE(aceptar->onClick.calls("ControlJuego", "cerrar"));
        EXPECT_EQ(cerrar->onClick.boundCalls().size(), 1u);
        EXPECT_EQ(aceptar->onClick.boundCalls().size(), 1u);
    }

    GameServices servicios{scriptedServices};
    Button* cerrar = nullptr;
    Button* aceptar = nullptr;
};

TEST_F(ReviewRespuestaTest, WhileAskingBothButtonsKeepTheScenesCloseBesideTheAnswer) {
    // The answer is added beside the scene's close, not in its place; without that close the
    // dialog would stay open after an answer.
    EXPECT_TRUE(cerrar->onClick.calls("ControlJuego", "cerrar"));
    EXPECT_TRUE(cerrar->onClick.calls("ReviewScript", "noPreguntarDenuevo"));
    EXPECT_TRUE(aceptar->onClick.calls("ControlJuego", "cerrar"));
    EXPECT_TRUE(aceptar->onClick.calls("ReviewScript", "PedirReview"));
}

TEST_F(ReviewRespuestaTest, CloseDeclinesForGoodAndOpensNothing) {
    cerrar->press();
    esperar(1.0f);
    EXPECT_FALSE(visible("Canvas/panelConfirmar"));
    EXPECT_TRUE(abiertas().empty());
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarParaEnviarReview());
    soloLasDeLaEscena();
}

TEST_F(ReviewRespuestaTest, AcceptDeclinesForGoodAndOpensTheStorePageOnce) {
    aceptar->press();
    esperar(1.0f);
    EXPECT_FALSE(visible("Canvas/panelConfirmar"));
    EXPECT_EQ(abiertas(), std::vector<std::string>{LIRABELLE_STORE_PAGE});
    // Accepting also ends the asking, just as declining does, so a player who went to the store
    // page is not asked again.
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarParaEnviarReview());
    soloLasDeLaEscena();
    // A later question in the same dialog no longer answers the review.
    control->cambioMenu("save");
    ASSERT_TRUE(visible("Canvas/panelConfirmar"));
    cerrar->press();
    EXPECT_EQ(abiertas().size(), 1u);
}

TEST_F(ReviewRespuestaTest, ADialogClosedWithoutAnAnswerLeavesNoAnswerOnItsButtonsAndAsksAgainLater) {
    // Closes the dialog without either button, so neither answer runs. The answers still have to
    // be taken off, or the close press after the save question below would count as a refusal.
    control->cerrar();  // as Escape does
    esperar(1.0f);
    EXPECT_FALSE(visible("Canvas/panelConfirmar"));
    soloLasDeLaEscena();
    EXPECT_TRUE(ManejadorDatos::Instance().mostrarParaEnviarReview());
    control->cambioMenu("save");
    ASSERT_TRUE(visible("Canvas/panelConfirmar"));
    cerrar->press();
    EXPECT_TRUE(ManejadorDatos::Instance().mostrarParaEnviarReview());
    EXPECT_TRUE(abiertas().empty());
}

TEST_F(ReviewRespuestaTest, AStorePageThatIsNoWebAddressIsRefusedAndLogged) {
    // Changed after the start but before the press, so the address has to be read when the player
    // accepts.
    editor.componente<ReviewScript>("Canvas/PrimeraVez")->direccionTienda = "file:///etc/passwd";
    aceptar->press();
    EXPECT_TRUE(abiertas().empty());
    EXPECT_TRUE(Log::contains("did not open"));
    // The answer is recorded even though no page opened, so the prompt does not return.
    EXPECT_FALSE(ManejadorDatos::Instance().mostrarParaEnviarReview());
}

}  // namespace
}  // namespace lirabelle::testing
