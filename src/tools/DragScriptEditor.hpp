// Drags its object up and down under the first touch: a touch that begins on the
// object's own collider takes it, and the object follows the finger vertically with its
// horizontal position fixed. Added to a layer object by PositionController for the
// free-move state and removed after it; the engine calls it every frame.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class DragScriptEditor : public Component {
public:
    float deltaX = 0.0f;  // the object's horizontal position when the drag began
    float deltaY = 0.0f;  // the finger's height above the object
    bool moveAllowed = false;
    bool entroAqui = false;  // moved during this touch

    void update() override;
    void Actualizar() {}
};

}  // namespace lirabelle
