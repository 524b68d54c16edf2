// A scrollbar: a handle whose length is the visible share of a scroll view's content and
// whose place is the scroll position; dragging it scrolls. The ScrollView it serves keeps
// it in step; the renderer draws the handle where updateVisuals() anchored it.
#pragma once

#include <string>

#include "platform/core/PressAction.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

class ScrollView;

class Scrollbar : public Selectable {
public:
    float value = 0.0f;  // 0 to 1
    float size = 1.0f;   // handle length as a share of the track, 0 to 1
    std::string direction = "BottomToTop";  // or LeftToRight
    GameObject* handleRect = nullptr;
    PressAction onValueChanged;

    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value that puts the handle's centre at this scene point.
    float valueAt(Vector2 scenePoint) const;

    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void updateVisuals();

private:
    friend class ScrollView;
    void set(float v, bool notify);
    bool vertical() const { return direction != "LeftToRight" && direction != "RightToLeft"; }
    ScrollView* owner_ = nullptr;
    bool ownerIsVertical_ = true;
};

}  // namespace lirabelle
