#include "editor/ControlHistorial.hpp"

#include <SDL_keycode.h>

#include <exception>

#include "editor/ControlJuego.hpp"
#include "editor/MarcadorElemento.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

namespace {

struct HistorialDeLaPartida {
    HistorialCambios historial;
};

}  // namespace

HistorialCambios& ControlHistorial::historial() {
    return Engine::current().context().slot<HistorialDeLaPartida>().historial;
}

void ControlHistorial::update() {
    const Input* input = Input::current();
    const bool pulsado = input && input->anyTouch();
    const bool conTeclas = input && !input->keys().empty();
    if (!pulsado && actividad_) {
        actividad_ = false;
        registrarCambio();
    }
    if (pulsado || conTeclas) actividad_ = true;

    // A field that ended its edit this frame (Return, Escape) still had the keys.
    const EventSystem* es = EventSystem::current();
    const bool campo = es && es->focusedTextField();
    const bool conCampo = campo || habiaCampo_;
    habiaCampo_ = campo;
    if (conTeclas && !conCampo && teclaLibre()) {
        for (const KeyPress& k : input->keys()) {
            const bool ctrl = (k.modifiers & KMOD_CTRL) != 0;
            const bool shift = (k.modifiers & KMOD_SHIFT) != 0;
            if (!ctrl || (k.modifiers & KMOD_ALT)) continue;
            if (k.key == SDLK_z && !shift) {
                deshacer();
            } else if ((k.key == SDLK_z && shift) || (k.key == SDLK_y && !shift)) {
                rehacer();
            }
        }
    }
    actualizarBotones();
}

bool ControlHistorial::registrarCambio() {
    if (!cj) return false;
    try {
        return historial().registrar(cj->estadoEnPantalla());
    } catch (const std::exception& e) {
        Log::error(std::string("ControlHistorial: the character on screen cannot be read: ") + e.what());
        return false;
    }
}

bool ControlHistorial::puedePonerEstado() const { return cj && !cj->escenaPersonajesVisible(); }

bool ControlHistorial::teclaLibre() const {
    if (!interfaz || !interfaz->activeInHierarchy()) return false;
    // A dialog, the menu or the shop over the tool bar has the player's attention.
    const EventSystem* es = EventSystem::current();
    const GameObject* barra = btnDeshacer ? btnDeshacer->gameObject().parent() : nullptr;
    if (es && barra && barra->hasRect()) {
        const GameObject* encima = es->raycast(barra->sceneRect().center());
        if (encima && encima != interfaz && !encima->isDescendantOf(*interfaz)) return false;
    }
    return true;
}

void ControlHistorial::deshacer() {
    if (!puedePonerEstado()) return;
    registrarCambio();  // a change not yet seen as finished is a step of its own
    if (std::optional<Personaje> estado = historial().deshacer()) {
        cj->sonidoClick();
        ponerEstado(*estado);
        Log::info("ControlHistorial: undone, " + std::to_string(historial().pasosAtras()) + " steps back left");
    }
    actualizarBotones();
}

void ControlHistorial::rehacer() {
    if (!puedePonerEstado()) return;
    if (registrarCambio()) return;  // a new change has just dropped what could be redone
    if (std::optional<Personaje> estado = historial().rehacer()) {
        cj->sonidoClick();
        ponerEstado(*estado);
        Log::info("ControlHistorial: redone, " + std::to_string(historial().pasosAdelante()) + " steps forward left");
    }
    actualizarBotones();
}

void ControlHistorial::ponerEstado(const Personaje& estado) {
    if (marcador) marcador->quitarMarca();
    try {
        cj->ponerEstado(estado);
    } catch (const std::exception& e) {
        Log::error(std::string("ControlHistorial: a step of the history cannot be put on screen: ") + e.what());
    }
    // What is on screen now is the history's state, whatever the dressing managed, so the
    // next finished change is compared with it and not taken for a change of its own.
    try {
        historial().corregirActual(cj->estadoEnPantalla());
    } catch (const std::exception& e) {
        Log::error(std::string("ControlHistorial: the character on screen cannot be read: ") + e.what());
    }
}

void ControlHistorial::actualizarBotones() {
    const bool editor = puedePonerEstado();
    HistorialCambios* h = nullptr;
    if (Engine* e = Engine::currentOrNull()) h = &e->context().slot<HistorialDeLaPartida>().historial;
    if (btnDeshacer) btnDeshacer->setInteractable(editor && h && h->puedeDeshacer());
    if (btnRehacer) btnRehacer->setInteractable(editor && h && h->puedeRehacer());
}

}  // namespace lirabelle
