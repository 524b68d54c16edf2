// The base of the controls a touch can press (Button, Toggle, Slider, Dropdown, TextField,
// Scrollbar): the interactable flag, the normal, pressed and disabled looks applied to a
// target picture, and selection. The EventSystem presses and selects them; the look is
// pushed into the target picture's state tint and override sprite.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/PointerEvents.hpp"

namespace lirabelle {

class Selectable : public Component, public PointerEvents {
public:
    enum class State { Normal, Pressed, Disabled };

    ~Selectable() override;

    bool interactable = true;
    Picture* targetGraphic = nullptr;  // default: the Picture on the same object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    SpritePtr pressedSprite;   // optional sprite swaps
    SpritePtr disabledSprite;

    // Interactable and active in the hierarchy.
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }
    void setInteractable(bool on);
    State state() const;
    bool isPressed() const { return pressed_; }
    bool isSelected() const { return selected_; }

    bool handlesPress() const override { return true; }
    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;

    // Told by the EventSystem when it becomes or stops being the selected control.
    virtual void onSelect() {}
    virtual void onDeselect() {}

    void awake() override;
    // Fields set by code after the component was added take effect here.
    void start() override { awake(); }
    void update() override;
    void onDisable() override;

    // Pushes the current look into the target picture.
    void applyState();

private:
    friend class EventSystem;
    bool pressed_ = false;
    bool selected_ = false;
    State shown_ = State::Normal;
    bool applied_ = false;
};

}  // namespace lirabelle
