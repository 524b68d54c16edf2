/*
 * Turns a press or drag on the track into a value from 0 to 1, anchors the handle to show it and
 * passes it to the linked ScrollView. The view answers through setValueWithoutNotify, which never
 * calls the owner back, and that keeps the two from looping.
 */
#include "platform/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScrollView.hpp"

namespace lirabelle {

void Scrollbar::set(float v, bool notify) {
    if (!std::isfinite(v)) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != value;
    value = v;
    // Runs even for an unchanged value, because the view may have changed size.
    updateVisuals();
    if (!changed || !notify) return;
    // The content moves before the actions run, so they see the new scroll position.
    if (owner_) {
        if (ownerIsVertical_) owner_->setVerticalNormalizedPosition(v);
        else owner_->setHorizontalNormalizedPosition(v);
    }
    onValueChanged.invoke(&gameObject());
}

void Scrollbar::setValue(float v) { set(v, true); }
void Scrollbar::setValueWithoutNotify(float v) { set(v, false); }

float Scrollbar::valueAt(Vector2 scenePoint) const {
    const GameObject* area = handleRect && handleRect->parent() ? handleRect->parent() : &gameObject();
    if (!area->hasRect()) return value;
    const Rect r = area->localRect();
    const Vector2 p = area->sceneToLocal(scenePoint);
    const float track = vertical() ? r.h : r.w;
    const float free = track * (1.0f - std::clamp(size, 0.0f, 1.0f));
    if (free <= 0.0f) return value;
    // On a 400 unit track with size 0.25 the handle's centre can travel 300 units; a point 200
    // along gives (200 - 50) / 300 = 0.5.
    const float at = (vertical() ? p.y - r.y : p.x - r.x) - track * size * 0.5f;
    return std::clamp(at / free, 0.0f, 1.0f);
}

void Scrollbar::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setValue(valueAt(e.position));
}

void Scrollbar::onDrag(const PointerEventData& e) {
    if (isInteractable()) setValue(valueAt(e.position));
}

void Scrollbar::updateVisuals() {
    if (!handleRect || !handleRect->hasRect()) return;
    RectTransform* r = handleRect->rect();
    const float s = std::clamp(size, 0.0f, 1.0f);
    const float lo = value * (1.0f - s);
    if (vertical()) {
        r->anchorMin.y = lo;
        r->anchorMax.y = lo + s;
    } else {
        r->anchorMin.x = lo;
        r->anchorMax.x = lo + s;
    }
}

}  // namespace lirabelle
