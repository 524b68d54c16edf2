// ControlJuego: menus and dialogs.
#include <array>
#include <utility>

#include "editor/ControlJuego.hpp"
#include "editor/colaboradores/Colaborador.hpp"
#include "editor/colaboradores/SalidaAlInicio.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/SystemShell.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/LandscapeRect.hpp"
#include "platform/ui/TextField.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

// Drives the editor's menus and dialogs. A menu choice reaches cambioMenu as a string and opens a
// panel, asks a question or starts leaving the editor. Questions go through preguntar, which fills
// panelConfirmar and gives its btnConfirmar the action to run; PonerTextoPanel writes notices into
// either dialog. Closing has two steps: cerrar starts the animation of the first open panel in its
// list, and cerrarPanel, run later or at once, decides from the open panels what to hide. Objects
// a step cannot do without raise ErrorConfiguracion, while optional ones are skipped when null.
bool abierto(const GameObject* o) { return o && o->activeSelf(); }

// In a landscape window the scene's side leaves the column of controls its room; while
// the full-screen view of the character being edited puts the controls away, the side
// takes the whole canvas again, so the figure stands in the middle of the screen as it
// does on a phone. The scene of several characters keeps its side: the view shows it as
// its picture frames it, and its background is sized for that side alone.
void escenarioEntero(bool entero) {
    GameObject* escenario = GameObject::find("Canvas/Escenario");
    const LandscapeRect* apaisada = escenario ? escenario->getComponent<LandscapeRect>() : nullptr;
    RectTransform* r = escenario ? escenario->rect() : nullptr;
    if (!apaisada || !r) return;
    const CanvasScaler& pantalla = Canvas::screen();
    // Where the landscape rectangle does not apply, the stage is left untouched, so a call on a
    // phone-shaped screen changes nothing.
    if (!apaisada->applies(pantalla.screenWidth(), pantalla.screenHeight())) return;
    // Only the horizontal values are written. The way back takes them from the LandscapeRect
    // itself, so no earlier value has to be remembered.
    r->sizeDelta.x = entero ? 0.0f : apaisada->size.x;
    r->anchoredPosition.x = entero ? 0.0f : apaisada->position.x;
}

// A null panel is skipped, so callers can switch whole lists of panels without testing each one.
void mostrar(GameObject* o, bool si) {
    if (o) o->setActive(si);
}

// Asked for on each call rather than kept, so a dialog opened after a change of language takes the
// new texts.
const IDIOMA& textos() { return IdiomaController::Instance().idiomaActual; }

// "texto1" / "texto2" under the dialog's "Panel"; a dialog without them is a set-up fault.
Label& etiqueta(GameObject& dialogo, const char* nombre) {
    GameObject* panel = dialogo.child("Panel");
    if (!panel) throw ErrorConfiguracion("dialog " + dialogo.path() + " has no child \"Panel\"");
    GameObject* o = panel->findInDescendants(nombre);
    // The label may sit on the named object or on one of its children.
    Label* l = o ? o->getComponentInChildren<Label>(true) : nullptr;
    if (!l) throw ErrorConfiguracion("dialog " + dialogo.path() + " has no label \"" + nombre + "\" under \"Panel\"");
    return *l;
}

// Searches by name at any depth under the dialog, where etiqueta goes through "Panel" first. The
// Button must be on the named object itself, and a missing one throws, so callers use the
// reference without a test.
Button& boton(GameObject& dialogo, const std::string& nombre) {
    GameObject* o = dialogo.findInDescendants(nombre);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) throw ErrorConfiguracion("dialog " + dialogo.path() + " has no button \"" + Log::printable(nombre) + "\"");
    return *b;
}

}  // namespace

// Flips the menu from its own active flag, so one button both opens and closes it. cambioMenu
// hides it again once a choice has been handled.
void ControlJuego::MostrarMenu() {
    if (panelMenu) panelMenu->setActive(!panelMenu->activeSelf());
    sonidoClick();
}

// The draggable objects are hidden before the choice is looked at; "share" shows them again here,
// and cerrarPanel does so after a panel is closed. The method also calls itself: "exit" asks a
// question whose confirm button sends "exit1", and "exit1" ends by sending "load". An unknown
// string opens nothing.
void ControlJuego::cambioMenu(std::string valorReal) {
    sonidoClick();
    mostrar(ObjetosDrag, false);

    if (valorReal == "music") {
        mostrar(panelSettings, true);
    } else if (valorReal == "terms") {
        // The settings panel gives way to the terms, so the two are not open together.
        mostrar(panelSettings, false);
        mostrar(paneltermsOfService, true);
    } else if (valorReal == "share") {
        // This choice opens no panel whose closing would bring the draggable objects back, so they
        // are shown again here.
        mostrar(ObjetosDrag, true);
        if (SubidaImagenes* imagenes = colaboradores.imagenes.get()) imagenes->enviarImagen();
    } else if (valorReal == "Bio") {
        menuBio();
    } else if (valorReal == "save") {
        menuGuardar();
    } else if (valorReal == "exit") {
        menuSalirEditor();
    } else if (valorReal == "exit1") {
        // Leaving the editing mode for the scene of characters.
        if (ZoomFigura* zoom = colaboradores.zoom.get()) zoom->PersonajeCuerpo();
        if (abierto(panelConfirmacion)) {
            // Only the close action stays on the message dialog's button.
            Button& cerrarBtn = boton(*panelConfirmacion, "btnCerrar");
            cerrarBtn.onClick.clear();
            cerrarBtn.onClick.bind(*this, "cerrar");
        }
        VistaEscenaPersonajes* vista = colaboradores.vista.get();
        if (vista) vista->verEditorMulti("multi");
        if (GameObject* p = GameObject::findWithTag("pnlElemento")) p->setActive(false);
        // This may only start a closing animation and leave the hiding to a later cerrarPanel. The
        // steps below run at once and do not wait for it.
        cerrar();
        // Without a manager, or when it returns nothing, ObjetosD is emptied and the placing step
        // is skipped. That differs from placing an empty list, as quitarDragablesYZoom does.
        ObjetosD = manager ? manager->cargarDraggables() : std::nullopt;
        if (ObjetosD) {
            pasos->colocarObjetoDragrable(*ObjetosD);
        }
        if (vista) vista->ocultarVistaPersonaje();
        if (personajeslista) {
            const std::string fondo = personajeslista->Fondo().value_or("");
            const std::string piso = personajeslista->Piso().value_or("");
            if (FondoEscena* f = colaboradores.fondo.get()) {
                // A name containing "LoadedFondo" goes to ponerFondoCargado, which gets the floor
                // but not the name. Any other name that is not empty is passed on together with
                // the floor. With no background name the floor is not placed either.
                if (fondo.find("LoadedFondo") != std::string::npos) {
                    f->ponerFondoCargado(piso);
                } else if (!fondo.empty()) {
                    f->ponerPisoFondo(fondo, piso);
                }
            }
        }
        if (moverCapa* capas = moverCapa::Instance(); capas && abierto(capas->menu)) capas->mostrarMenu();
        publicidad().mostrarInterstitial();
        // The nested call also plays the click and hides ObjetosDrag and panelMenu again.
        cambioMenu("load");
    } else if (valorReal == "exit2") {
        publicidad().destruirPublicidad();
        Log::info("ControlJuego: leaving the editor for the start scene");
        // The intro controller, kept across scenes, takes the player back; an editor
        // started on its own has none and loads the start scene itself.
        Colaborador<SalidaAlInicio> salida;
        if (salida.buscarEn(Engine::current().scenes().persistent().root())) {
            salida.get()->closeApp();
        } else if (!Engine::current().scenes().load("Start")) {
            Log::error("ControlJuego: the start scene \"Start\" did not load");
        }
    } else if (valorReal == "load") {
        pasos->cargarPersonajes();
    }

    // Reached after every choice that does not throw, an unknown string included, so the menu does
    // not stay open over the result.
    mostrar(panelMenu, false);
}

// Copies the five biography fields of personaje_ into the panel. An unset field is written as
// empty text, so nothing of a character shown earlier stays in the inputs.
void ControlJuego::menuBio() {
    mostrar(infoBio, true);
    // The search by name comes after the panel is shown, and the infoBio member stands in when it
    // finds nothing. Only with neither does the method throw.
    GameObject* bio = GameObject::find("infoBio");
    if (!bio) bio = infoBio;
    if (!bio) throw ErrorConfiguracion("ControlJuego: no biography panel \"infoBio\"");
    const std::array<std::pair<const char*, const TextoOpcional*>, 5> campos{{
        {"InputName", &personaje_.Name()},
        {"InputAge", &personaje_.Edad()},
        {"InputLikes", &personaje_.Gustos()},
        {"InputDislikes", &personaje_.Disgustos()},
        {"InputSummary", &personaje_.Resumen()},
    }};
    for (const auto& [nombre, valor] : campos) {
        GameObject* o = bio->findInDescendants(nombre);
        TextField* campo = o ? o->getComponent<TextField>() : nullptr;
        if (!campo) throw ErrorConfiguracion("ControlJuego: the biography panel has no field \"" + std::string(nombre) + "\"");
        campo->setText(valor->value_or(""));
    }
}

// The one dialog serves many questions, so each call sets both texts, the rename button, the name
// field and the confirm action.
void ControlJuego::preguntar(const std::string& titulo, const std::string& mensaje, bool rename, bool nombre,
                             std::function<void()> alConfirmar) {
    if (!panelConfirmar) throw ErrorConfiguracion("ControlJuego: no question dialog (panelConfirmar)");
    if (importacion_) importacion_->preguntando = false;  // the dialog asks something else now
    panelConfirmar->setActive(true);
    etiqueta(*panelConfirmar, "texto1").setText(titulo);
    etiqueta(*panelConfirmar, "texto2").setText(mensaje);
    // Both are switched on every call; otherwise the rename button or name field of the last
    // question would still show.
    mostrar(btnRename, rename);
    if (inputNombre) inputNombre->gameObject().setActive(nombre);
    boton(*panelConfirmar, "btnConfirmar").onClick.set(std::move(alConfirmar));
    // Focus has to come last: enfocarNombre does nothing until the dialog and the field are both
    // active.
    if (nombre) enfocarNombre();
}

// Without an EventSystem the field is still activated, just not selected. A hidden field is passed
// over in silence.
void ControlJuego::enfocarNombre() {
    if (!inputNombre || !inputNombre->gameObject().activeInHierarchy()) return;
    if (EventSystem* eventos = EventSystem::current()) eventos->setSelected(inputNombre);
    inputNombre->activate();
}

// The press is put off through invoke with no delay, and the dialog and field are tested when it
// runs, since either may have closed in between. Pressing the button itself runs whatever action
// the last question gave it.
void ControlJuego::confirmarNombre() {
    invoke("confirmarNombre", 0.0f, [this] {
        if (!panelConfirmar || !panelConfirmar->activeInHierarchy()) return;
        if (!inputNombre || !inputNombre->gameObject().activeInHierarchy()) return;
        boton(*panelConfirmar, "btnConfirmar").press();
    });
}

// An unnamed character is asked for a name, a name already saved asks before overwriting, and a
// new name is saved at once.
void ControlJuego::menuGuardar() {
    const IDIOMA& t = textos();
    const auto& slots = t.CONFIRMATION_PANELNAME_YOUR_CHARACTER;
    // The dialog's action runs after this method has returned, so the lambdas below hold a copy of
    // guardar; a reference to this local would dangle.
    auto guardar = [this](bool sobrescribir) { pasos->guardarPersonaje(sobrescribir); };
    const TextoOpcional& nombre = personaje_.Name();
    // Without a manager a named character counts as not saved yet and is saved without a question.
    const bool existe = nombre && !nombre->empty() && manager && personajeGuardado(*nombre);
    if (!nombre || nombre->empty()) {
        preguntar(slots[0], slots[1], false, true, [guardar] { guardar(false); });
    } else if (existe) {
        // The title is slot 4 and the message slot 3, the reverse of the rising order used above.
        preguntar(slots[4], slots[3], true, false, [guardar] { guardar(true); });
    } else {
        guardar(false);
    }
}

// Nothing is left yet at this point: the confirm button calls cambioMenu with "exit1", whose own
// cerrar then closes this dialog.
void ControlJuego::menuSalirEditor() {
    const auto& slots = textos().CLOSE_EDIT_CHARACTER_PANEL;
    preguntar(slots[0], slots[1], false, false, [this] { cambioMenu("exit1"); });
}

void ControlJuego::cerrar() {
    sonidoClick();
    // The order decides which panel closes first. With tienda and panelConfirmar both open, the
    // question is animated and cerrarPanel then leaves the shop open. The second value is the name
    // searched for in the scene and can differ from the member's, as with "termsOfService".
    const std::array<std::pair<GameObject*, const char*>, 8> orden{{
        {tutorial, "tutorial"},
        {panelCofre, "panelCofre"},
        {panelConfirmar, "panelConfirmar"},
        {panelConfirmacion, "panelConfirmacion"},
        {tienda, "tienda"},
        {infoBio, "infoBio"},
        {paneltermsOfService, "termsOfService"},
        {panelSettings, "panelSettings"},
    }};
    for (const auto& [panel, nombre] : orden) {
        if (!abierto(panel)) continue;
        GameObject* objeto = GameObject::find(nombre);
        Animator* a = objeto ? objeto->getComponent<Animator>() : nullptr;
        if (!objeto) Log::error(std::string("ControlJuego: no scene object \"") + nombre + "\" to close");
        if (a && a->hasParameter("isClose")) {
            a->setTrigger("isClose");
            invoke("cerrarPanel", 0.7f);
            return;
        }
        // The first open panel settles the matter even when it cannot animate; later ones are not
        // tried.
        break;
    }
    Log::info("no animation detected");
    // Also reached with no panel open; the last branch of cerrarPanel then still brings the
    // controls back.
    cerrarPanel();
}

// The first three branches remove what lies over the open shop and keep the shop. With the
// message, the chest and the shop all open, one call hides the message and the next the chest.
// Otherwise everything listed in the last branch closes and editing resumes.
void ControlJuego::cerrarPanel() {
    if (abierto(panelConfirmacion) && abierto(tienda)) {
        mostrar(panelConfirmacion, false);
    } else if (abierto(panelCofre) && abierto(tienda)) {
        mostrar(panelCofre, false);
        mostrar(panelConfirmar, false);
    } else if (abierto(tienda) && abierto(panelConfirmar)) {
        mostrar(panelConfirmar, false);
    } else {
        const bool escena = escenaPersonajesVisible();
        if (campoPersonaje && !campoPersonaje->activeSelf() && !escena) campoPersonaje->setActive(true);
        mostrar(ObjetosDrag, true);
        for (GameObject* p : {panelConfirmar, panelConfirmacion, panelCofre, panelSettings, paneltermsOfService, infoBio,
                              tienda}) {
            mostrar(p, false);
        }
        mostrar(botones, true);
    }
}

void ControlJuego::MostrarOpciones() {
    GameObject* canvas = GameObject::find("Canvas");
    Animator* a = canvas ? canvas->getComponent<Animator>() : nullptr;
    if (!a) throw ErrorConfiguracion("ControlJuego: the object \"Canvas\" has no animator for the full-screen view");
    // A visible panelPrincipal means the controls are showing, so this press hides them;
    // screenShapeChanged reads the same flag to tell whether the full-screen view is on.
    const bool ocultar = abierto(panelPrincipal);
    a->setTrigger(ocultar ? "isHide" : "isShow");
    escenarioEntero(ocultar && !escenaPersonajesVisible());
}

// Widens the stage again when the window changes shape during the full-screen view. It never
// narrows the stage, and does nothing while the scene of several characters shows.
void ControlJuego::screenShapeChanged() {
    if (panelPrincipal && !panelPrincipal->activeSelf() && !escenaPersonajesVisible()) escenarioEntero(true);
}

// Any name other than "panelConfirmar" selects panelConfirmacion. With "btnCerrar" the action is
// ignored and the button keeps the one it has, so such callers can pass an empty function.
void ControlJuego::PonerTextoPanel(const std::string& nomrePanel, const std::string& texto1, const std::string& texto2,
                                   const std::string& nmboton, std::function<void()> action, bool inputnombre) {
    GameObject* dialogo = nomrePanel == "panelConfirmar" ? panelConfirmar : panelConfirmacion;
    if (!dialogo) throw ErrorConfiguracion("ControlJuego: no dialog for \"" + Log::printable(nomrePanel) + "\"");
    if (importacion_ && dialogo == panelConfirmar) importacion_->preguntando = false;
    dialogo->setActive(true);
    if (inputNombre) inputNombre->gameObject().setActive(inputnombre);
    etiqueta(*dialogo, "texto1").setText(texto1);
    etiqueta(*dialogo, "texto2").setText(texto2);
    if (nmboton != "btnCerrar") boton(*dialogo, nmboton).onClick.set(std::move(action));
    if (inputnombre && dialogo == panelConfirmar) enfocarNombre();
}

// What is hidden here comes back in the last branch of cerrarPanel, campoPersonaje only outside
// the scene of several characters.
void ControlJuego::mostrarTienda() {
    sonidoClick();
    mostrar(campoPersonaje, false);
    mostrar(ObjetosDrag, false);
    mostrar(tienda, true);
}

void ControlJuego::CerrarApplicacion() {
    if (GameServices* s = GameServices::currentOrNull()) {
        s->shell().quit();
    } else {
        Log::warning("ControlJuego: no system services to quit through");
    }
}

}  // namespace lirabelle
