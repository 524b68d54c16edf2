// A push button: runs its press actions when a touch that went down on it is released
// over it, while it is interactable. Scene files bind the actions (onClick); game code
// sets or adds them. The autopilot's tap-action finds buttons by their bound calls.
#pragma once

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class Button : public Selectable {
public:
    PressAction onClick;

    void onPointerClick(const PointerEventData&) override { press(); }
    // What a click does: the actions run when the button is interactable and active.
    void press();
};

}  // namespace lirabelle
