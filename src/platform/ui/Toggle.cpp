/*
 * Switches a toggle on or off: both setters and the click go through set, which asks the group
 * before switching off and tells it after switching on. Membership follows the object's life:
 * onEnable, start and setGroup join the group, while onDisable and onDestroy leave it. The group
 * is consulted only while the toggle is active and enabled.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/ui/ToggleGroup.hpp"

namespace lirabelle {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
    // The graphic is refreshed even without a change, as isOn is public and may have been set
    // directly.
    if (isOn == on) {
        showGraphic();
        return;
    }
    if (!on && group && isActiveAndEnabled() && !group->canSwitchOff(*this)) {
        return;
    }
    isOn = on;
    showGraphic();
    // The other members go off, raising their change actions, before this toggle raises its own;
    // the silent setter silences this toggle alone.
    if (on && group && isActiveAndEnabled()) group->notifyOn(*this);
    if (notify) onValueChanged.invoke(&gameObject());
}

void Toggle::setGroup(ToggleGroup* g) {
    if (group == g) return;
    if (group) group->remove(*this);
    group = g;
    if (group && isActiveAndEnabled()) {
        group->add(*this);
        if (isOn) group->notifyOn(*this);
    }
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (!isInteractable()) return;
    setIsOn(!isOn);
}

void Toggle::awake() {
    Selectable::awake();
    showGraphic();
}

void Toggle::start() {
    Selectable::awake();
    if (group) {
        // Joining a group that already has one on: the earlier one stays on.
        Toggle* on = group->activeToggle();
        group->add(*this);
        if (isOn && on && on != this) setIsOnWithoutNotify(false);
    }
    showGraphic();
}

void Toggle::onEnable() {
    if (group) group->add(*this);
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (group) group->remove(*this);
}

void Toggle::onDestroy() {
    if (group) group->remove(*this);
}

void Toggle::showGraphic() {
    if (graphic && graphic->activeSelf() != isOn) graphic->setActive(isOn);
}

}  // namespace lirabelle
