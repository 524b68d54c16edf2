// Undo and redo in the editor: records the character on screen in the run's history
// (HistorialCambios) each time a change has finished, and puts a step back or forward
// from the tool bar's two buttons or from Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y. One per editor
// scene, on the tool bar; the engine calls it every frame, the buttons call its operations.
#pragma once

#include "editor/HistorialCambios.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Button;
class ControlJuego;
class MarcadorElemento;

class ControlHistorial : public Component {
public:
    ControlJuego* cj = nullptr;
    Button* btnDeshacer = nullptr;
    Button* btnRehacer = nullptr;
    GameObject* interfaz = nullptr;  // the editor's controls: a key acts only when none is covered
    MarcadorElemento* marcador = nullptr;  // its mark of the item last pressed goes with a step

    // A change has finished when no finger or button is down any more after one was, or
    // after a key: the first such frame compares the figure with the last step.
    void update() override;

    // Bound to the two buttons; in the scene of characters they do nothing.
    void deshacer();
    void rehacer();
    // Compares the character on screen with the last step and records it when its look
    // changed; true when a step was recorded.
    bool registrarCambio();

    // The run's history: it outlives the editor's panels and the scene mode, goes with the
    // engine (a restart clears it) and is never stored.
    static HistorialCambios& historial();

private:
    bool puedePonerEstado() const;
    bool teclaLibre() const;  // the editor's controls are shown and no dialog covers the tool bar
    void ponerEstado(const Personaje& estado);
    void actualizarBotones();

    bool actividad_ = true;  // the first frame takes the figure as the starting point
    bool habiaCampo_ = false;
};

}  // namespace lirabelle
