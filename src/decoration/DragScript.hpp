// Drags its object (a sticker, a text box or a figure of the scene of characters) with the
// first touch when the touch began on the object's own collider, shows the trash can
// while it drags and stores the scene when a moving drag ends. Put on the sticker and
// text box templates by the scene and on figures by the scene of characters; the engine
// calls it every frame.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class ControlJuego;

class DragScript : public Component {
public:
    GameObject* btnBorrar = nullptr;  // the trash can; found by name when the scene gives none
    float deltaX = 0.0f;              // finger minus object while dragging, scene units
    float deltaY = 0.0f;
    bool moveAllowed = false;  // a drag that began on this object is going on
    bool entroAqui = false;    // the object moved during this touch
    bool noEsEditor = true;    // a finished drag stores the scene

    void start() override;
    void update() override;

    // Stores the scene as after a drag.
    void Actualizar();

    // The editor controller of the running scene (the object "ControlJuego"), or null.
    static ControlJuego* controlJuego();
    // The trash can "borrar1.1": at Canvas/PanelPrincipal or Canvas/Escenario, else under
    // "PanelPrincipal", else anywhere in the scene (a walk counted as a scene search).
    static GameObject* buscarPapelera();

    // Whether the object that took a touch in the interface lies over this object (drawn
    // after it and not one of its own parts); null lies over nothing.
    bool tapadoPor(const GameObject* encima) const;

private:
    void soltar();
};

}  // namespace lirabelle
