// Marks the item the user just pressed in the item panel (once the press is released as a
// click; a press that becomes a scroll marks nothing): its card shows the highlighted
// card until another item is pressed or the panel is refilled (the pool hands its holders
// out with the plain card). One per editor scene beside the pool; the engine calls it every frame.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class MarcadorElemento : public Component {
public:
    GameObject* contenedor = nullptr;  // the pool's container "PANEL" + category
    SpritePtr marcado;                 // the highlighted card
    SpritePtr normal;                  // the plain card

    void update() override;
    // The marked card goes back to the plain one: the item it showed is no longer the one
    // last put on (an undo or a redo changed the figure).
    void quitarMarca();

private:
    GameObject* ultimoPulsado_ = nullptr;
    GameObject* marcadoAhora_ = nullptr;
};

}  // namespace lirabelle
