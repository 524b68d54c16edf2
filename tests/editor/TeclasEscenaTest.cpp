// The keyboard on the editor as the game builds it: the panels the scene files mark for
// Escape and Return, and what the keys do to each of them once it is open.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/ui/Button.hpp"
#include "platform/ui/DesktopKeys.hpp"
#include "platform/ui/DialogKeys.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/KeyShortcut.hpp"
#include "platform/ui/Label.hpp"
#include "languages/IDIOMA.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Tooltip.hpp"
#include "platform/ui/TooltipPanel.hpp"
#include "platform/ui/TooltipWords.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "tools/OrdenBotonesController.hpp"

namespace lirabelle::testing {
namespace {

// Drives the editor scene with simulated keys. A test calls tecla() for one press and cuadros() to
// let animations run, and each frame passes through the input, the event system and the scene. The
// panels are opened directly or by a button, then checked through their active state.
class TeclasEscena : public EscenaEditorFixture {
protected:
    // Not a first start: no first-run panels over the editor.
    void antesDeIniciar() override { ManejadorDatos::Instance().noMostrarTutorial(); }
    // The order matters: the input opens its frame, the events act on the keys, and only then does
    // the scene advance, so a key's effect is already there when the scene steps.
    void cuadro() {
        input.beginFrame();
        events.process();
        paso();
    }
    void cuadros(int n) {
        for (int i = 0; i < n; ++i) cuadro();
    }
    // The key is reported before the frame starts and is handled within it. No release is sent,
    // only the press.
    void tecla(int32_t k, uint16_t mods = 0) {
        input.keyDown(k, mods);
        cuadro();
    }
    // An empty path gives null, which is how the table below says that a panel has no confirm
    // button.
    Button* boton(const std::string& ruta) { return ruta.empty() ? nullptr : editor.componente<Button>(ruta); }

    // Declared before events, which is built from it; swapping the two would hand over an input
    // not yet constructed.
    Input input{CanvasScaler(1080, 1920)};
    EventSystem events{input};
};

// Each dialog and panel with its close button and its confirm button, as a player sees
// them: the cross (or the area around the menu), the tick.
struct Marca {
    const char* panel;
    const char* cerrar;
    const char* confirmar;
};
// An empty last column means Return has no button to press there. panelConfirmacion names the same
// button twice, so both Escape and Return close that message.
const Marca kMarcas[] = {
    {"Canvas/panelMenu", "Canvas/panelMenu/Fuera", ""},
    {"Canvas/panelSettings", "Canvas/panelSettings/Panel/btnCerrar", ""},
    {"Canvas/termsOfService", "Canvas/termsOfService/Panel/btnCerrar", ""},
    {"Canvas/tutorial", "Canvas/tutorial/Panel/btnCerrar", ""},
    {"Canvas/tienda", "Canvas/tienda/Panel/btnCerrar", ""},
    {"Canvas/panelCofre", "Canvas/panelCofre/Panel/btnCerrar", ""},
    {"Canvas/panelConfirmar", "Canvas/panelConfirmar/Panel/btnCerrar", "Canvas/panelConfirmar/Panel/btnConfirmar"},
    {"Canvas/panelConfirmacion", "Canvas/panelConfirmacion/Panel/btnCerrar", "Canvas/panelConfirmacion/Panel/btnCerrar"},
    {"Canvas/infoBio", "Canvas/infoBio/Panel/btnCerrar", "Canvas/infoBio/Panel/btnGuardarBio"},
    {"Canvas/Interfaz/Herramientas/panelColor/panelBorrarColores",
     "Canvas/Interfaz/Herramientas/panelColor/panelBorrarColores/btnCerrarBorrar", ""},
};

TEST_F(TeclasEscena, CadaPanelMarcaSuBotonDeCerrarYElDeConfirmar) {
    for (const Marca& m : kMarcas) {
        auto* marca = editor.componente<DialogKeys>(m.panel);
        ASSERT_NE(marca, nullptr) << m.panel;
        EXPECT_EQ(marca->closeButton, boton(m.cerrar)) << m.panel;
        // Buttons are compared by pointer. For an empty path the expected value is null, so a
        // confirm button set on such a panel fails here.
        EXPECT_EQ(marca->confirmButton, boton(m.confirmar)) << m.panel;
    }
}

TEST_F(TeclasEscena, EscapeCierraCadaDialogoAbiertoComoSuBotonDeCerrar) {
    // One panel is open at a time, and each must be closed before the next is shown, so Escape has
    // a single dialog to act on.
    for (const char* panel : {"Canvas/panelSettings", "Canvas/termsOfService", "Canvas/tienda", "Canvas/panelConfirmar",
                              "Canvas/panelConfirmacion", "Canvas/infoBio", "Canvas/panelMenu"}) {
        GameObject* p = editor.en(panel);
        ASSERT_NE(p, nullptr) << panel;
        p->setActive(true);
        cuadros(60);  // the opening animation
        // Still open after its animation, so it is the key that closes it and not the opening
        // itself.
        ASSERT_TRUE(p->activeInHierarchy()) << panel;
        tecla(SDLK_ESCAPE);
        cuadros(60);  // the closing animation
        EXPECT_FALSE(p->activeInHierarchy()) << panel;
    }
}

TEST_F(TeclasEscena, ReturnConfirmaElMensajeYLaPreguntaYEscapeSinNadaAbiertoNoHaceNada) {
    for (const char* panel : {"Canvas/panelConfirmacion", "Canvas/panelConfirmar"}) {
        GameObject* p = editor.en(panel);
        p->setActive(true);
        cuadros(60);
        // The keypad's Enter is the key sent, so it has to confirm just as Return does.
        tecla(SDLK_KP_ENTER);
        cuadros(60);
        EXPECT_FALSE(p->activeInHierarchy()) << panel;
    }
    GameObject* barra = editor.en("Canvas/Interfaz/Herramientas/objBotones");
    // The tool bar must be showing at the start, or the check that the keys left it alone would
    // prove nothing.
    ASSERT_TRUE(barra && barra->activeInHierarchy());
    tecla(SDLK_ESCAPE);
    tecla(SDLK_AC_BACK);
    cuadros(60);
    EXPECT_TRUE(barra->activeInHierarchy());
    // Escape and the back key must not open any of the marked panels either.
    for (const Marca& m : kMarcas) EXPECT_FALSE(editor.en(m.panel)->activeInHierarchy()) << m.panel;
}

TEST_F(TeclasEscena, CtrlSAbreLaPreguntaDelNombreComoElBotonGuardar) {
    auto* atajo = editor.componente<KeyShortcut>("Canvas/Interfaz/Herramientas/objBotones/btnGuardar");
    ASSERT_NE(atajo, nullptr);
    EXPECT_EQ(atajo->keys, "Ctrl+S");
    tecla(SDLK_s, KMOD_LCTRL);
    cuadros(30);
    EXPECT_TRUE(editor.en("Canvas/panelConfirmar")->activeInHierarchy());
    EXPECT_TRUE(editor.en("Canvas/panelConfirmar/Panel/inputNombre")->activeInHierarchy());
    // With the question open over it, the save button is out of reach: Ctrl+S again
    // leaves the question as it is, with what was typed.
    events.focusedTextField()->insert("Luna");
    tecla(SDLK_s, KMOD_LCTRL);
    cuadros(30);
    EXPECT_TRUE(editor.en("Canvas/panelConfirmar")->activeInHierarchy());
    // Exactly "Luna" means that the second press neither typed an "s" nor cleared the field.
    EXPECT_EQ(editor.componente<TextField>("Canvas/panelConfirmar/Panel/inputNombre")->text, "Luna");
    tecla(SDLK_ESCAPE);
    cuadros(60);
    EXPECT_FALSE(editor.en("Canvas/panelConfirmar")->activeInHierarchy());
}

TEST_F(TeclasEscena, LosPanelesDeHerramientasSeCierranConEscapeYConLaTeclaAtrasSinUnDialogoEncima) {
    auto* orden = editor.componente<OrdenBotonesController>("Canvas/OrdenBotones");
    ASSERT_NE(orden, nullptr);
    // The position panel works on the open category's part.
    DesktopKeys::press(events, *boton("Canvas/Interfaz/Categorias/panelPartes/categoria_boca"));
    cuadros(30);
    // Both keys go through the whole sequence, and each round ends with the panel closed, so the
    // second starts like the first. The trailing underscore keeps the variable from hiding the
    // tecla() method, which is called in the loop.
    for (int32_t tecla_ : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        orden->mostrarPanel(4);
        cuadros(30);
        ASSERT_TRUE(orden->hayPanelAbierto());
        // A question over it takes the key first and leaves the panel open.
        GameObject* pregunta = editor.en("Canvas/panelConfirmar");
        pregunta->setActive(true);
        cuadros(60);
        tecla(tecla_);
        cuadros(60);
        EXPECT_FALSE(pregunta->activeInHierarchy()) << tecla_;
        EXPECT_TRUE(orden->hayPanelAbierto()) << tecla_;
        // With the question gone, the same key now reaches the tool panel. Closing both therefore
        // takes two presses, one for each.
        tecla(tecla_);
        cuadros(30);
        EXPECT_FALSE(orden->hayPanelAbierto()) << tecla_;
    }
}

// Walks the tree depth first, adding an object's own tooltips before those of its children. Null
// adds nothing, and out is only appended to, so several roots can share one list.
void recoger(GameObject* o, std::vector<Tooltip*>& out) {
    if (!o) return;
    for (Tooltip* t : o->getComponents<Tooltip>()) out.push_back(t);
    for (GameObject* c : o->children()) recoger(c, out);
}

TEST_F(TeclasEscena, CadaAyudaEsDeUnBotonSinPalabrasYTieneLasSuyasEnLosSieteIdiomas) {
    std::vector<Tooltip*> ayudas;
    recoger(editor.en("Canvas"), ayudas);
    recoger(editor.en("Plantillas"), ayudas);
    // An empty list would let the loop below pass without checking a single tooltip.
    ASSERT_FALSE(ayudas.empty());
    std::vector<IDIOMA> tablas;
    // The tables are built once, one for each language index from 0 to CANTIDAD - 1, and are then
    // shared by all the tooltips.
    for (int i = 0; i < IDIOMA::CANTIDAD; ++i) tablas.emplace_back(i);
    for (const Tooltip* t : ayudas) {
        const std::string donde = t->gameObject().path();
        EXPECT_TRUE(t->gameObject().getComponent<Selectable>()) << donde << " is no control";
        EXPECT_FALSE(t->gameObject().getComponentInChildren<Label>(true)) << donde << " has words on it already";
        EXPECT_EQ(t->table, "TEXTOS_TECLAS") << donde;
        for (const IDIOMA& tabla : tablas) {
            const std::vector<std::string> textos = tabla.textos(t->table);
            // Stops the test before the slot is used as an index. A negative slot turns into a
            // huge number in the cast, so it fails here as well.
            ASSERT_LT(static_cast<std::size_t>(t->slot), textos.size()) << donde;
            EXPECT_FALSE(textos[static_cast<std::size_t>(t->slot)].empty()) << donde << " in " << IDIOMA::codigo(tabla.idioma());
        }
    }
    // The tooltip itself is drawn in front of everything: the last child of the canvas.
    GameObject* canvas = editor.en("Canvas");
    ASSERT_FALSE(canvas->children().empty());
    EXPECT_TRUE(canvas->children().back()->getComponent<TooltipPanel>());
}

TEST_F(TeclasEscena, LasPalabrasDeCadaAyudaDicenLoQueHaceSuBoton) {
    // The words are the language layer's, in a component beside the panel.
    const TooltipWords* palabras = nullptr;
    GameObject* ayuda = editor.en("Canvas/Ayuda");
    ASSERT_NE(ayuda, nullptr);
    for (const auto& c : ayuda->components()) {
        // Keeps the first component that can be cast to TooltipWords, so the test need not know
        // the concrete class that supplies the words.
        if (!palabras) palabras = dynamic_cast<const TooltipWords*>(c.get());
    }
    ASSERT_NE(palabras, nullptr);
    // Each pair holds the path of a control and its expected words. They are in English, so the
    // test depends on the editor running in that language.
    const std::pair<const char*, const char*> casos[] = {
        {"Canvas/Interfaz/BarraSuperior/btnMenu", "Menu"},
        {"Canvas/Interfaz/BarraSuperior/btnTienda", "Shop"},
        {"Canvas/Interfaz/BarraSuperior/btnSettings", "Settings"},
        {"Canvas/btnPantallaCompleta", "Full view"},
        {"Canvas/Interfaz/BotonesFoto/btnFoto", "Take a picture"},
        {"Canvas/Interfaz/BotonesFoto/btnGrabar", "Record a GIF"},
        {"Canvas/Interfaz/Herramientas/panelPos/Contenido/btngirar", "Flip"},
        {"Canvas/Interfaz/Herramientas/panelCapas/Contenido/btnDelante", "Bring forward"},
        {"Canvas/panelConfirmar/Panel/btnRename", "Rename"},
        {"Canvas/panelMenu/Panel/btnSalirJuego", "Quit the game"},
        {"Canvas/Interfaz/Pestanas/pestanaCabello", "Hair"},
        {"Canvas/Interfaz/Categorias/panelPartes/categoria_cuerpo", "Body"},
        {"Canvas/Interfaz/Categorias/panelPartes/categoria_mangaI", "Left sleeve"},
        {"Canvas/Interfaz/Categorias/panelPartes/categoria_zapatos", "Shoes"},
        {"Canvas/Interfaz/PanelPartesMulti/botonesDecoracion/categoria_piso", "Floor"},
        {"Plantillas/EntradaPersonaje/btnBorrar", "Delete"},
    };
    for (const auto& [ruta, esperado] : casos) {
        auto* t = editor.componente<Tooltip>(ruta);
        ASSERT_NE(t, nullptr) << ruta;
        // The words are asked for with the tooltip's own table and slot, so a wrong slot shows up
        // as another button's text.
        EXPECT_EQ(palabras->tooltipWords(t->table, t->slot), esperado) << ruta;
    }
}

}  // namespace
}  // namespace lirabelle::testing
