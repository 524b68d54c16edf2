// Undo and redo: every kind of change to the character on screen comes back exactly as it
// was, and goes forward again, on the editor's real scene; one gesture is one step; the
// history's own rules (the redo branch, the depth, the name kept or brought back) on its own.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>

#include "NavegadorFixture.hpp"
#include "editor/BotonPanelPartes.hpp"
#include "editor/ControlBotones.hpp"
#include "editor/ControlHistorial.hpp"
#include "editor/HistorialCambios.hpp"
#include "platform/ui/Slider.hpp"
#include "records/Helper.hpp"
#include "platform/ui/TextField.hpp"
#include "support/ToquesPantalla.hpp"
#include "tools/ColorList.hpp"
#include "tools/OrdenBotonesController.hpp"
#include "tools/Opacidad.hpp"
#include "tools/colorController.hpp"

namespace lirabelle {

// A failed comparison shows the document as a save writes it.
void PrintTo(const Personaje& p, std::ostream* os) { *os << Helper::Serialize<Personaje>(p); }

namespace {

// ---- The history on its own ------------------------------------------------------------

// A look told apart by the hat it wears, and a name.
Personaje conGorro(int i, std::optional<std::string> nombre = std::nullopt) {
    Personaje p(std::move(nombre));
    p.Elementos() = std::vector<Elemento>{
        Elemento("gorro_" + std::to_string(i), std::vector<Color>{Color::white()}, "gorro", false, Vector3{})};
    return p;
}

TEST(HistorialCambios, UndoAndRedoWalkTheStepsAndANewChangeDropsTheRedoBranch) {
    HistorialCambios h;
    EXPECT_FALSE(h.registrar(conGorro(0)));  // the starting point is no step
    EXPECT_FALSE(h.puedeDeshacer());
    EXPECT_TRUE(h.registrar(conGorro(1)));
    EXPECT_TRUE(h.registrar(conGorro(2)));
    EXPECT_FALSE(h.registrar(conGorro(2)));  // nothing changed, nothing recorded
    EXPECT_EQ(h.pasosAtras(), 2u);

    EXPECT_EQ(h.deshacer(), conGorro(1));
    EXPECT_EQ(h.deshacer(), conGorro(0));
    EXPECT_EQ(h.deshacer(), std::nullopt);
    EXPECT_EQ(h.rehacer(), conGorro(1));
    EXPECT_TRUE(h.puedeRehacer());

    EXPECT_TRUE(h.registrar(conGorro(7)));
    EXPECT_FALSE(h.puedeRehacer());
    EXPECT_EQ(h.rehacer(), std::nullopt);
    EXPECT_EQ(h.deshacer(), conGorro(1));
    EXPECT_EQ(h.deshacer(), conGorro(0));
}

TEST(HistorialCambios, TheOldestStepsGoPastTheDepth) {
    HistorialCambios h(3);
    for (int i = 0; i <= 5; ++i) h.registrar(conGorro(i));
    EXPECT_EQ(h.pasosAtras(), 3u);
    EXPECT_EQ(h.deshacer(), conGorro(4));
    EXPECT_EQ(h.deshacer(), conGorro(3));
    EXPECT_EQ(h.deshacer(), conGorro(2));
    EXPECT_EQ(h.deshacer(), std::nullopt);
    EXPECT_EQ(h.actual(), conGorro(2));
    HistorialCambios largo;
    for (int i = 0; i <= 150; ++i) largo.registrar(conGorro(i));
    EXPECT_EQ(largo.pasosAtras(), HistorialCambios::kProfundidad);
}

TEST(HistorialCambios, ANameGivenBySavingStaysAndAnOpeningsNameComesBack) {
    HistorialCambios h;
    h.registrar(conGorro(0));
    h.registrar(conGorro(1));
    // Saved as "Mia": the same look under a name is no step, and undoing the hat keeps it.
    EXPECT_FALSE(h.registrar(conGorro(1, "Mia")));
    EXPECT_EQ(h.pasosAtras(), 1u);
    EXPECT_EQ(h.deshacer(), conGorro(0, "Mia"));
    EXPECT_EQ(h.rehacer(), conGorro(1, "Mia"));
    // Opening "Ana" changes look and name in one step: undoing it brings "Mia" back.
    EXPECT_TRUE(h.registrar(conGorro(9, "Ana")));
    EXPECT_EQ(h.deshacer(), conGorro(1, "Mia"));
    EXPECT_EQ(h.rehacer(), conGorro(9, "Ana"));
}

// ---- On the editor's real scene -------------------------------------------------------

class Historial : public testing::NavegadorFixture, public testing::ToquesPantalla {
protected:
    Historial() : ToquesPantalla(engine, input, eventos, 10) {}

    // Past the first start: no settings panel over the editor.
    void antesDeIniciar() override {
        store->SetText(ManejadorDatos::MOSTRAR_TUTORIAL, Helper::Serialize<bool>(false));
    }

    void alIniciar() override {
        NavegadorFixture::alIniciar();
        historial = editor.componente<ControlHistorial>("Canvas/Historial");
        ASSERT_NE(historial, nullptr);
        frame();  // the first frame at rest takes the figure as the starting point
        ASSERT_TRUE(ControlHistorial::historial().actual().has_value());
    }
    Personaje enPantalla() { return control->estadoEnPantalla(); }
    GameObject* botonItem(int i) {
        std::vector<GameObject*> m = mostrados();
        return i < static_cast<int>(m.size()) ? m[static_cast<std::size_t>(i)] : nullptr;
    }
    void ponerGorro(int i) {
        elegir("gorro");
        ASSERT_NE(botonItem(i + 1), nullptr);
        pulsar(botonItem(i + 1));  // button 0 is "none"
    }
    // A swatch's colour on the open part, as its tap puts it there.
    void pintar(const Color& c) { colorController::aplicar(c); }
    Vector2 centro(const std::string& ruta) {
        GameObject* o = editor.en(ruta);
        EXPECT_NE(o, nullptr) << ruta;
        return o ? o->sceneRect().center() : Vector2{};
    }

    ControlHistorial* historial = nullptr;
};

TEST_F(Historial, EveryKindOfChangeIsUndoneExactlyAndRedone) {
    struct Caso {
        const char* que;
        std::function<void()> antes;   // brings the figure to where the change starts
        std::function<void()> cambio;  // the change, as its button or gesture makes it
    };
    auto& semilla = testing::PasosEditorDoble::instalar(*control).paso.semillaAleatoria;
    semilla = [] { return 4242u; };
    const Caso casos[] = {
        {"an item put on", [] {}, [&] { ponerGorro(4); }},
        {"an item taken off", [&] { ponerGorro(2); }, [&] { pulsar(botonItem(0)); }},
        {"a palette tint", [&] { elegir("boca"); }, [&] { pintar(ColorList::coloresPiel()[3]); }},
        {"a saved colour after another",
         [&] {
             elegir("boca");
             pintar(ColorList::coloresCompletos()[4]);
         },
         [&] { pintar(ColorList::coloresCompletos()[9]); }},
        {"an opacity",
         [&] { elegir("boca"); },
         [&] {
             editor.componente<Slider>("Canvas/Interfaz/Herramientas/panelOpacidad/contenidoOpacidad/sliderOpacidad")
                 ->setValueWithoutNotify(0.35f);
             editor.componente<Opacidad>("Canvas/Interfaz/Herramientas/panelOpacidad/contenidoOpacidad")->cambiarOpacidad();
         }},
        {"a nudge up", [&] { elegir("boca"); }, [&] { control->moverItem(1); }},
        {"a nudge back to the start",
         [&] {
             elegir("ojos");
             control->moverItem(0);
             control->moverItem(0);
         },
         [&] { control->moverItem(2); }},
        {"a free move", [&] { elegir("boca"); },
         [&] { capas->obtenerItem("boca")->setLocalPosition({40.0f, 700.0f, 0.0f}); }},
        {"a mirror", [&] { elegir("cabelloFrente"); },
         [&] { editor.componente<BotonPanelPartes>("Canvas/Navegador")->rotarObjetoActivo(); }},
        {"a mirror taken off",
         [&] {
             elegir("mangaD");
             pulsar(botonItem(2));
         },
         [&] { editor.componente<BotonPanelPartes>("Canvas/Navegador")->rotarObjetoActivo(); }},
        {"a layer moved down", [&] { ponerGorro(1); }, [&] { capas->moverCapaAbajo(); }},
        {"a layer moved up", [&] { elegir("ojos"); }, [&] { capas->moverCapaArriba(); }},
        {"RESET",
         [&] {
             ponerGorro(3);
             elegir("boca");
             pintar(ColorList::coloresCompletos()[2]);
             control->moverItem(1);
         },
         [&] { control->restrandom("rest"); }},
        {"RANDOM", [&] { ponerGorro(5); }, [&] { control->restrandom("random"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        control->ponerEstado(Personaje{});  // the default look, between cases
        historial->registrarCambio();
        c.antes();
        historial->registrarCambio();
        const Personaje antes = enPantalla();
        const std::size_t pasos = ControlHistorial::historial().pasosAtras();
        c.cambio();
        const Personaje despues = enPantalla();
        ASSERT_NE(antes, despues) << "the change changed nothing";
        EXPECT_TRUE(historial->registrarCambio());
        EXPECT_FALSE(historial->registrarCambio());  // the same state again is no step
        EXPECT_EQ(ControlHistorial::historial().pasosAtras(), pasos + 1);

        historial->deshacer();
        EXPECT_EQ(enPantalla(), antes);
        historial->rehacer();
        EXPECT_EQ(enPantalla(), despues);
        historial->deshacer();
        EXPECT_EQ(enPantalla(), antes);
        // Putting the state back is no change of its own: the redo is still there.
        EXPECT_FALSE(historial->registrarCambio());
        EXPECT_TRUE(ControlHistorial::historial().puedeRehacer());
    }
}

TEST_F(Historial, UndoingAnOpeningBringsBackTheCharacterOnScreenAndTouchesNoRecord) {
    // "Mia" is stored wearing hat 6 in a tint of her own.
    ponerGorro(6);
    elegir("gorro");
    pintar(ColorList::coloresCompletos()[5]);
    control->construirPersonaje();
    ManejadorDatos::Instance().guardar(control->personaje(), "Mia");
    const std::string clave = ManejadorDatos::clavePersonaje("Mia");
    const std::string guardada = store->GetText(clave);
    ASSERT_FALSE(guardada.empty());

    control->ponerEstado(Personaje{});
    ponerGorro(1);
    historial->registrarCambio();
    const Personaje antes = enPantalla();
    control->cargarPersonaje("Mia");
    ASSERT_EQ(control->personaje().Name(), std::optional<std::string>("Mia"));
    historial->registrarCambio();
    const Personaje mia = enPantalla();

    auto monedas = [&] { return store->HasKey(ManejadorDatos::MONEDAS) ? store->GetInt(ManejadorDatos::MONEDAS) : -1; };
    const int antesMonedas = monedas();
    historial->deshacer();
    EXPECT_EQ(enPantalla(), antes);
    EXPECT_EQ(control->personaje().Name(), std::nullopt);  // a save now asks for a name
    historial->rehacer();
    EXPECT_EQ(enPantalla(), mia);
    EXPECT_EQ(control->personaje().Name(), std::optional<std::string>("Mia"));
    EXPECT_EQ(store->GetText(clave), guardada);
    EXPECT_EQ(monedas(), antesMonedas);
}

TEST_F(Historial, OneSliderGestureIsOneStepAndTheButtonsFollowTheHistory) {
    Button* deshacer = editor.componente<Button>("Canvas/Interfaz/Herramientas/objBotones/btnDeshacer");
    Button* rehacer = editor.componente<Button>("Canvas/Interfaz/Herramientas/objBotones/btnRehacer");
    ASSERT_TRUE(deshacer && rehacer);
    frame();
    EXPECT_FALSE(deshacer->interactable);
    EXPECT_FALSE(rehacer->interactable);

    elegir("boca");
    frames(2);
    editor.componente<OrdenBotonesController>("Canvas/OrdenBotones")->mostrarPanel(3);
    frames(40);
    const std::string mando = "Canvas/Interfaz/Herramientas/panelOpacidad/contenidoOpacidad/sliderOpacidad/Mando";
    const std::string barra = "Canvas/Interfaz/Herramientas/panelOpacidad/contenidoOpacidad/sliderOpacidad";
    const Personaje antes = enPantalla();
    const Vector2 desde = centro(mando);
    const Vector2 hasta = {centro(barra).x, desde.y};
    drag(desde, hasta, 12);
    frames(2);
    Picture* boca = imagen("boca", "boca_0");
    ASSERT_LT(boca->color.a, 0.9f) << "the slider gesture reached the mouth: slider at "
                                   << editor.componente<Slider>(barra)->value << ", dragged from " << desde.x << ","
                                   << desde.y << " to " << hasta.x << " panel shown "
                                   << editor.en("Canvas/Interfaz/Herramientas/panelOpacidad")->activeInHierarchy();
    EXPECT_EQ(ControlHistorial::historial().pasosAtras(), 1u);
    EXPECT_TRUE(deshacer->interactable);
    EXPECT_FALSE(rehacer->interactable);

    // The undo button, tapped like any other.
    editor.componente<OrdenBotonesController>("Canvas/OrdenBotones")->cerrarPaneles();
    frames(40);
    tap(centro("Canvas/Interfaz/Herramientas/objBotones/btnDeshacer"));
    frames(2);
    EXPECT_EQ(enPantalla(), antes);
    EXPECT_FLOAT_EQ(boca->color.a, 1.0f);
    EXPECT_FALSE(deshacer->interactable);
    EXPECT_TRUE(rehacer->interactable);
    tap(centro("Canvas/Interfaz/Herramientas/objBotones/btnRehacer"));
    frames(2);
    EXPECT_LT(boca->color.a, 0.9f);
    EXPECT_EQ(ControlHistorial::historial().pasosAtras(), 1u);
}

TEST_F(Historial, CtrlZUndoesCtrlShiftZAndCtrlYRedoButNotWhileATextFieldHasTheKeys) {
    // Each change finished as a tap on its item button would finish it.
    ponerGorro(2);
    historial->registrarCambio();
    ponerGorro(8);
    historial->registrarCambio();
    const Personaje ocho = enPantalla();
    ponerGorro(3);
    historial->registrarCambio();
    const Personaje tres = enPantalla();
    auto tecla = [&](int32_t k, uint16_t mod) {
        input.keyDown(k, mod);
        frames(2);
    };
    tecla(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(enPantalla(), ocho);
    tecla(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT);
    EXPECT_EQ(enPantalla(), tres);
    tecla(SDLK_z, KMOD_RCTRL);
    tecla(SDLK_y, KMOD_LCTRL);
    EXPECT_EQ(enPantalla(), tres);
    tecla(SDLK_z, 0);  // a plain z is no undo
    EXPECT_EQ(enPantalla(), tres);

    // The colour field being edited keeps Ctrl+Z for itself.
    editor.componente<OrdenBotonesController>("Canvas/OrdenBotones")->mostrarPanel(1);
    frames(40);
    TextField* campo = editor.componente<TextField>("Canvas/Interfaz/Herramientas/panelColor/contenidoColor/inputColor");
    ASSERT_NE(campo, nullptr);
    eventos.setSelected(campo);
    campo->activate();
    ASSERT_EQ(eventos.focusedTextField(), campo);
    tecla(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(enPantalla(), tres);
    campo->deactivate();
    eventos.setSelected(nullptr);
    frames(2);
    tecla(SDLK_z, KMOD_LCTRL);
    EXPECT_EQ(enPantalla(), ocho);
}

TEST_F(Historial, TheHistoryOutlastsTheSceneOfCharactersWhereItTakesNoStep) {
    Button* deshacer = editor.componente<Button>("Canvas/Interfaz/Herramientas/objBotones/btnDeshacer");
    ASSERT_NE(deshacer, nullptr);
    const Personaje inicio = enPantalla();
    ponerGorro(4);
    historial->registrarCambio();
    const Personaje conGorro = enPantalla();
    frame();
    EXPECT_TRUE(deshacer->interactable);

    editor.botones()->verEditorMulti("multi");
    frame();
    EXPECT_FALSE(deshacer->interactable);
    historial->deshacer();
    input.keyDown(SDLK_z, KMOD_LCTRL);
    frames(2);
    EXPECT_EQ(enPantalla(), conGorro);  // the editor's figure waits as it was

    editor.botones()->verEditorMulti("editor");
    frame();
    EXPECT_TRUE(deshacer->interactable);
    historial->deshacer();
    EXPECT_EQ(enPantalla(), inicio);
}

TEST_F(Historial, ARestartStartsWithAnEmptyHistory) {
    ponerGorro(2);
    historial->registrarCambio();
    EXPECT_EQ(ControlHistorial::historial().pasosAtras(), 1u);
    // The history belongs to the engine of the run: another engine has its own.
    Engine otro;
    EXPECT_FALSE(ControlHistorial::historial().actual().has_value());
    EXPECT_FALSE(ControlHistorial::historial().puedeDeshacer());
}

}  // namespace
}  // namespace lirabelle
