// Keeps exactly one of its toggles on (none allowed only when allowSwitchOff): switching
// one on switches the others off. Toggles join it through their group field; game code
// asks it which toggle is on.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void add(Toggle& t);
    void remove(Toggle& t);
    // A member was switched on: every other member goes off (raising its change).
    void notifyOn(Toggle& t);
    // Whether t may go off: with allowSwitchOff, or while another member is on.
    bool canSwitchOff(const Toggle& t) const;
    // The first member that is on, or null.
    Toggle* activeToggle() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    // With none on (and no switching off allowed) the first active member goes on; with
    // several on, all but the first go off.
    void ensureValidState();

    // After every member has started (they join the group then).
    void update() override;

private:
    bool checked_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace lirabelle
