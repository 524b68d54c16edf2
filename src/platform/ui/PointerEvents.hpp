// What the EventSystem tells a control about a touch: press, release, click (release
// over the pressed control), drags and the mouse wheel. UI controls implement the calls
// they care about next to their Component base; the EventSystem finds them on the hit
// object or its parents.
#pragma once

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

class GameObject;

struct PointerEventData {
    int fingerId = 0;
    Vector2 position;       // scene point under the touch now
    Vector2 pressPosition;  // where it went down
    Vector2 delta;          // scene units moved since the previous frame
    Vector2 scroll;         // wheel notches (y up = away from the user)
    GameObject* pressed = nullptr;  // the object that took the press
};

class PointerEvents {
public:
    virtual ~PointerEvents() = default;
    // Which calls this control takes: the EventSystem looks upwards for the nearest one.
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    virtual bool handlesScroll() const { return false; }

    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
    virtual void onScroll(const PointerEventData&) {}
};

}  // namespace lirabelle
