// A value in a range picked by pressing or dragging along the control: whole numbers
// optionally, a fill rectangle and a handle that follow the value, and change actions run
// on every change. Scenes set the range and bind onValueChanged; game code reads value.
#pragma once

#include <string>

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    std::string direction = "LeftToRight";  // LeftToRight, RightToLeft, BottomToTop, TopToBottom
    GameObject* fillRect = nullptr;    // stretched from the start to the value
    GameObject* handleRect = nullptr;  // placed at the value
    PressAction onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers); the actions run when it changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // The value a touch at this scene point asks for.
    float valueAt(Vector2 scenePoint) const;

    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void awake() override;
    void start() override { awake(); }

    // Moves the fill and handle anchors to the value.
    void updateVisuals();

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    bool vertical() const { return direction == "BottomToTop" || direction == "TopToBottom"; }
    bool reversed() const { return direction == "RightToLeft" || direction == "TopToBottom"; }
};

}  // namespace lirabelle
