// An on/off switch: a click flips it (in a group, a click can only switch it on), its
// check graphic is shown while it is on, and its change actions run on every change.
// Scenes set isOn, the group and the graphic; game code reads isOn and sets it.
#pragma once

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn = false;
    ToggleGroup* group = nullptr;
    GameObject* graphic = nullptr;  // shown while on
    PressAction onValueChanged;

    // Switches and runs the change actions when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void setGroup(ToggleGroup* g);

    void onPointerClick(const PointerEventData&) override;
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void set(bool on, bool notify);
    void showGraphic();
};

}  // namespace lirabelle
