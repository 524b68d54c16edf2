// The language controller on a small editor scene: labels, selector, tutorial and store.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "languages/LanguageComponents.hpp"
#include "languages/ReceptorIdioma.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// The expected texts are read from this folder even when a test points the member carpeta
// elsewhere, so a spoilt copy cannot change what the tests compare with. The macro must be a
// string literal, as it is joined to the next one at compile time.
const std::filesystem::path kCarpeta = LIRABELLE_SOURCE_DIR "/data/idiomas";

// Stands in for the shell's tutorial: records each table it is given and what the store
// held at that moment.
class TutorialDePrueba : public ReceptorIdioma {
public:
    struct Llamada {
        int idioma;
        std::string guardado;
        std::string titulo;
    };
    std::vector<Llamada> llamadas;
    // Reads the store during the call rather than afterwards, which lets a test tell whether the
    // new index was written before the tutorial was told. GetText runs on the store that arrancar
    // configured.
    void EstablecerIdiomatutorial(const IDIOMA& t) override {
        llamadas.push_back({t.idioma(), ManejadorDatos::Instance().store().GetText(ManejadorDatos::IDIOMA),
                            t.DATOS_DE_TUTORIAL[0]});
    }
};

// Tests compare the stored text itself, so a change in the serialized form fails them as surely as
// a wrong index.
std::string guardado(int idioma) { return Helper::Serialize<int32_t>(idioma); }

class IdiomaControllerTest : public ::testing::Test {
protected:
    IdiomaControllerTest() {
        store = std::make_unique<PreferenceStore>(dir.path());
        arrancar();
    }
    // The engine goes while the store it was configured with still exists. Quiet is lifted last,
    // so a test that silenced the log does not silence the next one.
    ~IdiomaControllerTest() override {
        engine.reset();
        Log::setQuiet(false);
    }

    // A new engine on the same store and tables, as each start of the game makes.
    void arrancar() {
        // On a second call, emplace destroys a remaining engine before building the next. The
        // scene pointers of the fixture belong to the old scene, so escena must run again before
        // they are used.
        engine.emplace();
        // Uses the member and not the constant, so a test that changes carpeta keeps its own
        // tables across a relaunch.
        IDIOMA::establecerCarpeta(carpeta);
        ManejadorDatos::configurar(*store, nullptr);
    }

    // The editor scene's share of the controller: nine button labels, four settings
    // labels, two terms labels, the selector and the tutorial.
    void escena(std::size_t botones = 9, std::size_t settings = 4, std::size_t terms = 2) {
        // The object must carry this name, because Instance() finds the controller by it until the
        // controller has started.
        GameObject* o = GameObject::create(IdiomaController::NOMBRE_OBJETO);
        controller = o->addComponent<IdiomaController>();
        // Fills out and returns a copy of it: the controller and the test hold separate lists of
        // the same labels. Changing one list later would not change the other.
        auto etiquetas = [&](const std::string& prefijo, std::size_t n, std::vector<Label*>& out) {
            out.clear();
            for (std::size_t i = 0; i < n; ++i) {
                Label* l = GameObject::create(prefijo + std::to_string(i))->addComponent<Label>();
                // A mark that lets a test tell a label that was never written from one that was
                // filled.
                l->text = "sin texto";
                out.push_back(l);
            }
            return out;
        };
        controller->textosBotones = etiquetas("boton", botones, botonesL);
        controller->textoSettings = etiquetas("settings", settings, settingsL);
        controller->textoTermsorService = etiquetas("terms", terms, termsL);
        selector = GameObject::create("idiomaDropDown")->addComponent<Dropdown>();
        // The position of an option is its language index: Arabic is 3, Chinese 4, Russian 5 and
        // Japanese 6. Reordering this list would break the match with the controller's constants.
        selector->options = {"English", "Español", "Português", "العربية", "中文", "Русский", "日本語"};
        // Counting starts anew with each scene, so after a relaunch the count covers only the new
        // selector.
        cambiosSelector = 0;
        selector->onValueChanged.add([this] { ++cambiosSelector; });
        controller->idiomaDropDown = selector;
        tutorial = GameObject::create("tutorial")->addComponent<TutorialDePrueba>();
        controller->tutorial = tutorial;
    }
    // The first step after escena is what starts the controller; until then the labels keep their
    // first text.
    void frame() { engine->step(1.0f / 60.0f); }

    // Every label shows the table of idioma.
    void esperarEtiquetas(int idioma) {
        // Reads its own table instead of asking the controller, so a controller holding the wrong
        // table is caught. Both the label count and the slot count bound the loops: with 3 button
        // labels slots 0 to 2 are compared, with 10 labels slots 0 to 8, and the tenth is left to
        // the caller.
        const IDIOMA t(idioma, kCarpeta);
        for (std::size_t i = 0; i < botonesL.size() && i < 9; ++i) EXPECT_EQ(botonesL[i]->text, t.DATOS_DE_LAYOUT_EDITOR[i]) << i;
        for (std::size_t i = 0; i < settingsL.size() && i < 4; ++i) EXPECT_EQ(settingsL[i]->text, t.DATOS_DE_CONFIGURACION[i]) << i;
        for (std::size_t i = 0; i < termsL.size() && i < 2; ++i) EXPECT_EQ(termsL[i]->text, t.TERMS_OF_SERVICE[i]) << i;
    }

    // Members are destroyed in reverse order, so the folder must stay declared before the store,
    // and the store before the engine.
    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    std::filesystem::path carpeta = kCarpeta;  // where the language tables are read
    std::optional<Engine> engine;
    IdiomaController* controller = nullptr;
    Dropdown* selector = nullptr;
    TutorialDePrueba* tutorial = nullptr;
    std::vector<Label*> botonesL, settingsL, termsL;
    int cambiosSelector = 0;
};

TEST_F(IdiomaControllerTest, AFreshInstallationStartsInEnglishAndStoresIt) {
    escena();
    ASSERT_FALSE(store->HasKey(ManejadorDatos::IDIOMA));
    frame();
    EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(0));
    esperarEtiquetas(0);
    EXPECT_EQ(botonesL[0]->text, "EXIT");
    EXPECT_EQ(controller->idiomaActual.idioma(), 0);
    // Compares addresses, which shows that obtenerIDIOMA hands out the member itself and not a
    // copy.
    EXPECT_EQ(&controller->obtenerIDIOMA(), &controller->idiomaActual);
    EXPECT_EQ(selector->value, 0);
    ASSERT_EQ(tutorial->llamadas.size(), 1u);
    EXPECT_EQ(tutorial->llamadas[0].titulo, "HOW TO USE");
}

TEST_F(IdiomaControllerTest, StartsInTheStoredLanguageWithoutRaisingTheSelector) {
    // Must be stored before the first frame, since the controller takes its language when it
    // starts.
    store->SetText(ManejadorDatos::IDIOMA, guardado(IdiomaController::RUSO));
    escena();
    frame();
    EXPECT_EQ(selector->value, 5);
    EXPECT_EQ(cambiosSelector, 0);
    esperarEtiquetas(5);
    // The space at the end belongs to the expected text.
    EXPECT_EQ(botonesL[7]->text, "СЛУЧАЙНЫЙ ");
    EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(5));
}

TEST_F(IdiomaControllerTest, SwitchingStoresFirstThenRelabelsAtOnce) {
    escena();
    frame();
    // The scene starts in English, so 0 comes last: that way each step is a real change, including
    // the way back.
    for (int l : {1, 2, 3, 4, 5, 6, 0}) {
        SCOPED_TRACE(IDIOMA::nombre(l));
        controller->cambiarIdioma(l);
        // No frame in between: the labels changed in the call.
        esperarEtiquetas(l);
        EXPECT_EQ(controller->idiomaActual.idioma(), l);
        EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(l));
        ASSERT_FALSE(tutorial->llamadas.empty());
        EXPECT_EQ(tutorial->llamadas.back().idioma, l);
        // The tutorial, told last, already finds the new index stored.
        EXPECT_EQ(tutorial->llamadas.back().guardado, guardado(l));
    }
    // One call at the start and one for each of the seven switches.
    EXPECT_EQ(tutorial->llamadas.size(), 8u);
    EXPECT_EQ(cambiosSelector, 0);
}

TEST_F(IdiomaControllerTest, PickingInTheSelectorSwitches_ArabicShowsOneWordForLayersAndOpacity) {
    escena();
    frame();
    selector->setValue(IdiomaController::ARABE);  // as the user's pick raises it
    // A count of 1 also shows that the controller does not raise the selector again while handling
    // the pick.
    EXPECT_EQ(cambiosSelector, 1);
    EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(3));
    EXPECT_EQ(botonesL[2]->text, "شفافية");
    EXPECT_EQ(botonesL[3]->text, botonesL[2]->text);
    EXPECT_EQ(settingsL[2]->text, "اصوات ");
}

TEST_F(IdiomaControllerTest, RestartingAfterPickingChineseShowsChinese) {
    escena();
    frame();
    selector->setValue(IdiomaController::CHINO);
    // A relaunch: the scene and its engine go, the store stays.
    engine.reset();
    arrancar();
    escena();
    frame();
    esperarEtiquetas(4);
    EXPECT_EQ(selector->value, 4);
    EXPECT_EQ(cambiosSelector, 0);
    const IDIOMA& t = IdiomaController::Instance().idiomaActual;
    EXPECT_EQ(t.CONFIRMATION_PANEL[0], "确定吗？");
    EXPECT_EQ(t.FULLBODY_FACE[0], "身体");
    EXPECT_NE(termsL[1]->text.find(IDIOMA::direccionContacto()), std::string::npos);
    EXPECT_EQ(tutorial->llamadas.back().titulo, "使用方法");
}

TEST_F(IdiomaControllerTest, InstanceIsFoundByNameBeforeStartAndRegisteredAfter) {
    EXPECT_THROW(IdiomaController::Instance(), std::runtime_error);
    escena();
    EXPECT_EQ(&IdiomaController::Instance(), controller);  // by the object's name
    // Renaming takes away the only way to find a controller that has not started. After the frame
    // the name no longer matters, because the controller is then registered.
    controller->gameObject().setName("Idiomas");
    EXPECT_THROW(IdiomaController::Instance(), std::runtime_error);
    frame();
    EXPECT_EQ(&IdiomaController::Instance(), controller);  // registered at start
    engine->destroy(controller->gameObject());
    EXPECT_THROW(IdiomaController::Instance(), std::runtime_error);
}

TEST_F(IdiomaControllerTest, FewerLabelsThanSlotsAreFilledInOrder) {
    escena(3, 1, 1);
    frame();
    esperarEtiquetas(0);
    EXPECT_EQ(botonesL[2]->text, "LAYERS");
    EXPECT_EQ(settingsL[0]->text, "SETTINGS");
}

// One scene with a label too many: the three counts for escena, and the field the error must name.
struct Sobrante {
    std::size_t botones, settings, terms;
    const char* campo;
};

class EtiquetasDeMas : public IdiomaControllerTest, public ::testing::WithParamInterface<Sobrante> {};

TEST_P(EtiquetasDeMas, AreASetUpErrorNamingTheField) {
    const Sobrante& c = GetParam();
    Log::setQuiet(true);
    Log::clearLines();
    escena(c.botones, c.settings, c.terms);
    frame();
    // The log is searched although it is quiet. The field name is matched together with the next
    // word, so a mere mention of the field elsewhere does not pass.
    EXPECT_TRUE(Log::contains(std::string(c.campo) + " holds")) << c.campo;
    // The slots that exist are still filled; the label past them keeps its text.
    esperarEtiquetas(0);
    if (c.botones > 9) {
        EXPECT_EQ(botonesL[9]->text, "sin texto");
    }
    if (c.settings > 4) {
        EXPECT_EQ(settingsL[4]->text, "sin texto");
    }
    if (c.terms > 2) {
        EXPECT_EQ(termsL[2]->text, "sin texto");
    }
    // The error does not cut the start short: the tutorial is still told, once.
    EXPECT_EQ(tutorial->llamadas.size(), 1u);
}

// Each case exceeds one field by a single label, 10 over 9, 5 over 4 or 3 over 2, so the error can
// come from that field alone.
INSTANTIATE_TEST_SUITE_P(IdiomaController, EtiquetasDeMas,
                         ::testing::Values(Sobrante{10, 4, 2, "textosBotones"}, Sobrante{9, 5, 2, "textoSettings"},
                                           Sobrante{9, 4, 3, "textoTermsorService"}));

TEST_F(IdiomaControllerTest, AStoredValueThatIsNoLanguageShowsEnglishAndIsKept) {
    Log::setQuiet(true);
    for (const std::string& valor : {std::string("not a number"), guardado(9), guardado(-1)}) {
        SCOPED_TRACE(valor);
        engine.reset();
        arrancar();
        // Written after the restart and before the frame, so it replaces what the previous round
        // left and is what the controller finds.
        store->SetText(ManejadorDatos::IDIOMA, valor);
        Log::clearLines();
        escena();
        frame();
        esperarEtiquetas(0);
        EXPECT_EQ(selector->value, 0);
        // A text that is no number is kept aside; a number outside the languages stays.
        if (valor == "not a number") {
            EXPECT_EQ(store->GetText(std::string("recuperado:") + ManejadorDatos::IDIOMA), valor);
            ManejadorDatos::tomarApartados();
        } else {
            EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), valor);
            EXPECT_TRUE(Log::contains("IdiomaController: the stored language"));
        }
    }
}

TEST_F(IdiomaControllerTest, AnIndexOutsideTheLanguagesChangesNothing) {
    Log::setQuiet(true);
    escena();
    frame();
    // Japanese is chosen first so that "nothing changed" differs from a fall back to English: 6
    // must remain, not 0.
    controller->cambiarIdioma(IdiomaController::JAPONES);
    for (int l : {7, -1}) {
        Log::clearLines();
        controller->cambiarIdioma(l);
        EXPECT_TRUE(Log::contains("language " + std::to_string(l) + " is not one of 0 to 6"));
        EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(6));
        esperarEtiquetas(6);
    }
}

TEST_F(IdiomaControllerTest, ABrokenTableKeepsTheLabelsOfTheLastGoodOne) {
    Log::setQuiet(true);
    testing::TempDir roto;
    // English is needed for the start and for the fallback, Spanish as the last good table.
    for (const char* c : {"en", "es"}) {
        std::filesystem::copy_file(kCarpeta / (std::string(c) + ".xml"), roto.path() / (std::string(c) + ".xml"));
    }
    carpeta = roto.path();  // no ru.xml
    // The constructor has already set the shipped folder, so the running engine needs the new one
    // set here. The member serves the later arrancar.
    IDIOMA::establecerCarpeta(carpeta);
    escena();
    frame();
    controller->cambiarIdioma(IdiomaController::ESPAÑOL);
    Log::clearLines();
    controller->cambiarIdioma(IdiomaController::RUSO);
    EXPECT_TRUE(Log::contains("RUSO"));
    EXPECT_EQ(botonesL[0]->text, "SALIR");
    EXPECT_EQ(controller->idiomaActual.idioma(), 1);
    // And a restart in that language falls back to English.
    engine.reset();
    arrancar();
    escena();
    frame();
    EXPECT_EQ(botonesL[0]->text, "EXIT");
    // The failed switch had already stored 5 while the labels stayed Spanish. The restart shows
    // English but leaves the 5, so the choice is not lost when its table cannot be read.
    EXPECT_EQ(store->GetText(ManejadorDatos::IDIOMA), guardado(5));
}

TEST(IdiomaControllerRegistry, ScenesCanSetItsFieldsAndBindItsOperation) {
    registerLanguageComponents(ComponentRegistry::global());
    const ComponentType* t = ComponentRegistry::global().find("IdiomaController");
    ASSERT_NE(t, nullptr);
    for (const char* f : {"textosBotones", "textoSettings", "textoTermsorService", "tutorial", "idiomaDropDown"}) {
        EXPECT_NE(t->field(f), nullptr) << f;
    }
    EXPECT_TRUE(t->field("textosBotones")->array);
    ASSERT_NE(t->operation("cambiarIdioma"), nullptr);
    // The argument kind must be Int, as the operation takes the language index.
    EXPECT_EQ(t->operation("cambiarIdioma")->argument, ArgumentKind::Int);
}

}  // namespace
}  // namespace lirabelle
