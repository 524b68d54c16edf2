#include "tools/OrdenBotonesController.hpp"

#include <string>

#include "platform/2d/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/ScrollView.hpp"
#include "tools/PositionController.hpp"

#include <SDL_keycode.h>

namespace lirabelle {

namespace {

bool mostrado(const GameObject* o) { return o && o->activeSelf(); }

}  // namespace

int OrdenBotonesController::tamIdealPara(float p) {
    if (p > 2.0f) return -2;
    if (p >= 1.7f) return -1;
    return 0;
}

std::string OrdenBotonesController::nombrePanel(int panel) {
    switch (panel) {
    case 1: return "Color";
    case 2: return "Layers";
    case 3: return "Opacidad";
    case 4: return "Pos";
    default: return "none";
    }
}

void OrdenBotonesController::start() {
    CURRENT_BUTTON = -1;
    CURRENT_THEME = 0;
    const CanvasScaler& pantalla = Canvas::screen();
    proporcion = static_cast<float>(pantalla.screenHeight()) / static_cast<float>(pantalla.screenWidth());
    tamIdeal = tamIdealPara(proporcion);
    esTabletoSmartphone();
    Log::info("medidas de la pantalla proporcion: " + std::to_string(proporcion));

    dispararTab(CABEZA, "abrir");
    fijarColumnas(tamañoCategoria(CABEZA));
    cambiarBotones(CABEZA, true);
    for (int t = CABELLO; t <= ADORNO_CUERPO; ++t) cambiarBotones(t, false);
}

void OrdenBotonesController::esTabletoSmartphone() {
    if (proporcion < 1.7f && personaje) personaje->setLocalScale({0.6f, 0.6f, 0.6f});
    orientarTira();
    if (!scrolOpciones) Log::warning("OrdenBotonesController: no item scroll view (scrolOpciones) to adapt");
    if (!panelElementos) Log::warning("OrdenBotonesController: no item grid (panelElementos) to adapt");
}

void OrdenBotonesController::orientarTira() {
    if (proporcion >= 1.7f) {
        if (scrolOpciones) scrolOpciones->vertical = true;
        if (panelElementos) panelElementos->setFixedColumnCount(5);
    } else {
        if (scrolOpciones) scrolOpciones->horizontal = true;
        if (panelElementos) panelElementos->setFixedRowCount(1);
    }
}

void OrdenBotonesController::screenShapeChanged() {
    const CanvasScaler& pantalla = Canvas::screen();
    proporcion = static_cast<float>(pantalla.screenHeight()) / static_cast<float>(pantalla.screenWidth());
    tamIdeal = tamIdealPara(proporcion);
    if (scrolOpciones) {
        scrolOpciones->horizontal = false;
        scrolOpciones->vertical = false;
    }
    orientarTira();
    fijarColumnas(tamañoCategoria(CURRENT_THEME));
}

// ---- Tool panels ---------------------------------------------------------------------

GameObject* OrdenBotonesController::panel(int i) const {
    if (i < 0 || i >= static_cast<int>(botonesConfiObj.size())) return nullptr;
    return botonesConfiObj[static_cast<std::size_t>(i)];
}

Animator* OrdenBotonesController::animador(int i) const {
    if (i < 0 || i >= static_cast<int>(botonesConfi.size())) return nullptr;
    return botonesConfi[static_cast<std::size_t>(i)];
}

void OrdenBotonesController::mostrarPanel(int newButton, const std::string& trigger) {
    Animator* a = animador(newButton);
    if (!a) {
        Log::warning("OrdenBotonesController: tool panel " + std::to_string(newButton) + " has no animator for \"" +
                     trigger + "\"");
        return;
    }
    // A closed panel is hidden, and a hidden animator takes no triggers: show it first.
    if (trigger.rfind("abrir", 0) == 0 && !a->gameObject().activeSelf()) a->gameObject().setActive(true);
    a->setTrigger(trigger);
}

void OrdenBotonesController::mostrarPanel(int newButton) {
    Log::info("BOTONES ACTIVOS " + std::to_string(newButton) + " " + std::to_string(CURRENT_BUTTON));

    if (newButton == 1) {
        if (mostrado(objBotones)) {
            // The colour panel takes the tool bar's place, where an open tool panel would
            // overlap it and its button would be out of reach: that panel closes first.
            if (CURRENT_BUTTON > 1 && mostrado(panel(CURRENT_BUTTON))) {
                mostrarPanel(CURRENT_BUTTON, "cerrar" + nombrePanel(CURRENT_BUTTON));
            }
            mostrarPanel(0, "cerrar");
            objBotones->setActive(false);
            // The colour card hangs below the tool area over the tabs and the item panel:
            // the tool area is drawn in front of its siblings.
            if (objColores && objColores->parent()) objColores->parent()->setAsLastSibling();
            if (objColores) objColores->setActive(true);
            if (objColoresLayers) objColoresLayers->setActive(true);
            cerrandoColor_ = cierreVisto_ = false;
            mostrarPanel(1, "abrirColor");
        } else {
            mostrarPanel(1, "cerrarColor");
            cerrandoColor_ = true;
            cierreVisto_ = false;
            if (objColoresLayers) objColoresLayers->setActive(false);
            if (objBotones) objBotones->setActive(true);
            mostrarPanel(0, "abrir");
        }
        return;
    }

    if (newButton != CURRENT_BUTTON) {
        Log::info("Current button " + std::to_string(CURRENT_BUTTON) + " " + nombrePanel(CURRENT_BUTTON) + " new buton " +
                  std::to_string(newButton) + " " + nombrePanel(newButton));
        mostrarPanel(newButton, "abrir" + nombrePanel(newButton));
        if (CURRENT_BUTTON != -1 && mostrado(panel(CURRENT_BUTTON))) {
            mostrarPanel(CURRENT_BUTTON, "cerrar" + nombrePanel(CURRENT_BUTTON));
        }
        CURRENT_BUTTON = newButton;
        return;
    }

    // The same button again; here the tool bar's triggers are plain "abrir" / "cerrar".
    std::string nombre = newButton == 0 ? "" : (newButton >= 1 && newButton <= 3) ? nombrePanel(newButton) : "Pos";
    mostrarPanel(newButton, (mostrado(panel(newButton)) ? "cerrar" : "abrir") + nombre);
}

void OrdenBotonesController::cerrarPanelPos() { mostrarPanel(4, "cerrarPos"); }

bool OrdenBotonesController::hayPanelAbierto() const {
    if (mostrado(objColores) && !mostrado(objBotones)) return true;
    for (int i = 2; i <= 4; ++i) {
        if (mostrado(panel(i))) return true;
    }
    return false;
}

void OrdenBotonesController::cerrarPaneles() {
    if (mostrado(objColores) && !mostrado(objBotones)) mostrarPanel(1);
    for (int i = 2; i <= 3; ++i) {
        if (mostrado(panel(i))) mostrarPanel(i, "cerrar" + nombrePanel(i));
    }
    if (mostrado(panel(4))) {
        terminarMovimientoLibre();
        cerrarPanelPos();
    }
}

void OrdenBotonesController::terminarMovimientoLibre() {
    // The free move belongs to the position panel: it ends with it.
    if (GameObject* o = GameObject::find("PositionController")) {
        if (auto* pc = o->getComponent<PositionController>()) pc->quitarRecuadro();
    }
}

void OrdenBotonesController::update() {
    // A closing colour panel is hidden by its own animation. When the interface is hidden
    // under it (the full-screen view), the animation starts over as open once the interface
    // shows again, and the panel would stand over the tabs with its way back hidden: the
    // close it was asked for is finished here.
    if (cerrandoColor_) {
        Animator* a = animador(1);
        if (!mostrado(objColores) || !a) {
            cerrandoColor_ = cierreVisto_ = false;
        } else if (a->isActiveAndEnabled()) {
            if (a->isInState("Cerrando")) {
                cierreVisto_ = true;
            } else if (cierreVisto_) {
                objColores->setActive(false);
                cerrandoColor_ = cierreVisto_ = false;
            }
        }
    }
    // The position panel's buttons work on the part of the item panel on show. That panel
    // goes away without a word to this one (a character opened from the scene of
    // characters, an item unlocked in the shop): the position panel is put away with it, at
    // once, since a closing animation would leave its buttons under the finger a moment.
    if (GameObject* pos = panel(4); pos && pos->activeInHierarchy() && !GameObject::findWithTag("panel")) {
        terminarMovimientoLibre();
        pos->setActive(false);
    }
    // A field being edited takes Escape first (it ends the edit, earlier in the frame), so
    // a field that was focused a frame ago keeps this press from closing its panel.
    const EventSystem* es = EventSystem::current();
    const bool campo = es && es->focusedTextField();
    const bool habiaCampo = habiaCampo_;
    habiaCampo_ = campo;
    const Input* input = Input::current();
    // The Android back key is Escape's twin.
    if (!input || !(input->keyPressed(SDLK_ESCAPE) || input->keyPressed(SDLK_AC_BACK)) || campo || habiaCampo) return;
    if (!hayPanelAbierto()) return;
    // A dialog or menu over the tool area has the player's attention: Escape is not for
    // the panel under it.
    if (GameObject* area = objBotones ? objBotones->parent() : nullptr; area && es && area->hasRect()) {
        GameObject* encima = es->raycast(area->sceneRect().center());
        if (encima && encima != area && !encima->isDescendantOf(*area)) return;
    }
    cerrarPaneles();
}

// ---- Tabs ----------------------------------------------------------------------------

int OrdenBotonesController::tamañoCategoria(int theme) const {
    switch (theme) {
    case CABEZA:
    case CABELLO:
    case ADORNO_CABEZA: return 10 + tamIdeal;
    case ADORNO_MEDIO_CUERPO: return 22;
    case ADORNO_CUERPO: return 12;
    default: return 32;
    }
}

void OrdenBotonesController::fijarColumnas(int n) {
    if (panelPartes) panelPartes->constraintCount = n;
}

void OrdenBotonesController::mostrar(const std::vector<GameObject*>& objetos, bool activar) {
    for (GameObject* o : objetos) {
        if (o) o->setActive(activar);
    }
}

void OrdenBotonesController::cambiarBotones(int theme, bool activar) {
    switch (theme) {
    case CABEZA: mostrar(cabeza, activar); break;
    case CABELLO: mostrar(cabello, activar); break;
    case ADORNO_CABEZA: mostrar(adornoCabeza, activar); break;
    case ADORNO_MEDIO_CUERPO:
        mostrar(adornoMedioCuerpo, activar);
        mostrar(adornoCuerpo, activar);
        mostrar(adornoCabeza, activar);
        break;
    // The body accessories appear with tab 3 as well; on their own tab they are all it shows.
    case ADORNO_CUERPO: mostrar(adornoCuerpo, activar); break;
    default: break;
    }
}

void OrdenBotonesController::dispararTab(int theme, const std::string& trigger) {
    if (theme < 0 || theme >= static_cast<int>(botones.size()) || !botones[static_cast<std::size_t>(theme)]) return;
    Animator* a = botones[static_cast<std::size_t>(theme)];
    if (a->gameObject().activeInHierarchy()) a->setTrigger(trigger);
}

void OrdenBotonesController::cambiarBotones(int theme) {
    if (theme != CURRENT_THEME) {
        if (GameObject* p = GameObject::findWithTag("pnlElemento")) p->setActive(false);
        dispararTab(theme, "abrir");
        dispararTab(CURRENT_THEME, "cerrar");
    }
    fijarColumnas(tamañoCategoria(theme));
    // After the all view every group is on show, so every group is put away.
    if (CURRENT_THEME == ALL) {
        for (int t = CABEZA; t <= ADORNO_CUERPO; ++t) cambiarBotones(t, false);
    } else {
        cambiarBotones(CURRENT_THEME, false);
    }
    cambiarBotones(theme, true);
    CURRENT_THEME = theme;
}

void OrdenBotonesController::cambiarBotones() {
    int t = CURRENT_THEME + 1;
    if (t == ALL) {
        for (int i = CABEZA; i <= ADORNO_CUERPO; ++i) cambiarBotones(i, true);
        CURRENT_THEME = ALL;
        fijarColumnas(tamañoCategoria(ALL));
    } else if (t > ALL) {
        fijarColumnas(tamañoCategoria(CABEZA));
        cambiarBotones(CABEZA, true);
        for (int i = CABELLO; i <= ADORNO_CUERPO; ++i) cambiarBotones(i, false);
        CURRENT_THEME = CABEZA;
    } else {
        fijarColumnas(tamañoCategoria(t));
        cambiarBotones(CURRENT_THEME, false);
        cambiarBotones(t, true);
        CURRENT_THEME = t;
    }
}

}  // namespace lirabelle
