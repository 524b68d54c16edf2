/*
 * Keeps a control's pressed and interactable flags and pushes the matching look into its target
 * picture. Each handler changes a flag and then calls applyState(), while update() compares
 * state() with the look last shown.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/ui/EventSystem.hpp"

namespace lirabelle {

Selectable::~Selectable() { EventSystem::forgetEverywhere(this); }

void Selectable::setInteractable(bool on) {
    interactable = on;
    if (!on) pressed_ = false;
    applyState();
}

Selectable::State Selectable::state() const {
    // Disabled wins over pressed.
    if (!interactable) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::onPointerDown(const PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    applyState();
}

// Clears the press without asking isInteractable(), so a control switched off under the finger is
// still released.
void Selectable::onPointerUp(const PointerEventData&) {
    pressed_ = false;
    applyState();
}

void Selectable::awake() {
    if (!targetGraphic) targetGraphic = gameObject().getComponent<Picture>();
    applyState();
}

void Selectable::update() {
    // Catches interactable changed straight on the field.
    if (!applied_ || state() != shown_) applyState();
}

void Selectable::onDisable() {
    pressed_ = false;
    applyState();
}

void Selectable::applyState() {
    shown_ = state();
    applied_ = true;
    if (!targetGraphic) return;
    switch (shown_) {
        case State::Normal:
            targetGraphic->stateTint = normalColor;
            targetGraphic->overrideSprite = nullptr;
            break;
        case State::Pressed:
            targetGraphic->stateTint = pressedColor;
            targetGraphic->overrideSprite = pressedSprite;
            break;
        case State::Disabled:
            targetGraphic->stateTint = disabledColor;
            targetGraphic->overrideSprite = disabledSprite;
            break;
    }
}

}  // namespace lirabelle
