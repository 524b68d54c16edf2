/*
 * Holds pointers to the toggles that joined: a toggle reports through notifyOn when it goes on and
 * asks canSwitchOff before it goes off. The first update runs ensureValidState once, to settle the
 * state the scene started with. The toggles are not owned, so each must leave the group before it
 * is destroyed.
 */
#include "platform/ui/ToggleGroup.hpp"

#include <algorithm>

#include "platform/ui/Toggle.hpp"

namespace lirabelle {

void ToggleGroup::add(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::remove(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::notifyOn(Toggle& t) {
    // Loops over a copy, since a change action run by setIsOn may add or remove members.
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != &t && other->isOn) {
            // Skip the group's own refusal: another member is on now.
            ToggleGroup* keep = other->group;
            other->group = nullptr;
            other->setIsOn(false);
            other->group = keep;
        }
    }
}

bool ToggleGroup::canSwitchOff(const Toggle& t) const {
    if (allowSwitchOff) return true;
    return std::any_of(toggles_.begin(), toggles_.end(), [&](Toggle* o) { return o != &t && o->isOn; });
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* t : toggles_) {
        if (t->isOn) return t;
    }
    return nullptr;
}

void ToggleGroup::update() {
    if (!checked_) {
        checked_ = true;
        ensureValidState();
    }
}

void ToggleGroup::ensureValidState() {
    Toggle* first = activeToggle();
    if (!first) {
        if (!allowSwitchOff && !toggles_.empty()) toggles_.front()->setIsOn(true);
        return;
    }
    // With the first and third of three members on, the third goes off.
    notifyOn(*first);
}

}  // namespace lirabelle
