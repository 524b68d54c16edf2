/*
 * Maps a point on the track to a value in the range and lays out the fill and handle to match.
 * Presses, drags and code all go through set(), which limits the value, stores it, moves the
 * visuals and then runs the actions if asked.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

float Slider::clampValue(float v) const {
    // Ordering the ends lets minValue exceed maxValue; std::clamp requires its low bound not to be
    // above the high one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // An unchanged value runs no actions, so an action that sets the same value again does not
    // recurse.
    if (v == value) {
        updateVisuals();
        return;
    }
    value = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(&gameObject());
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Also holds for a range from 10 down to 0: the value 7 gives (7 - 10) / (0 - 10) = 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

float Slider::valueAt(Vector2 scenePoint) const {
    // The span the handle moves along: the handle's parent rectangle, else our own.
    const GameObject* area = handleRect && handleRect->parent() ? handleRect->parent() : &gameObject();
    if (!area->hasRect()) return value;
    const Rect r = area->localRect();
    const Vector2 p = area->sceneToLocal(scenePoint);
    float t = vertical() ? (r.h > 0 ? (p.y - r.y) / r.h : 0.0f) : (r.w > 0 ? (p.x - r.x) / r.w : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    if (reversed()) t = 1.0f - t;
    // With a range of 0 to 10 and whole numbers, a point 50 along a 200 unit track gives 2.5,
    // rounded to 3; reversed, it gives 7.5, rounded to 8.
    return clampValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setValue(valueAt(e.position));
}

void Slider::onDrag(const PointerEventData& e) {
    if (isInteractable()) setValue(valueAt(e.position));
}

void Slider::awake() {
    Selectable::awake();
    // Brings the starting value into range without running the actions.
    value = clampValue(value);
    updateVisuals();
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (fillRect && fillRect->hasRect()) {
        RectTransform* r = fillRect->rect();
        if (reversed()) {
            // At t = 0.25 a reversed fill spans 0.75 to 1 and the handle sits at 0.75.
            setAxis(r->anchorMin, 1.0f - t);
            setAxis(r->anchorMax, 1.0f);
        } else {
            setAxis(r->anchorMin, 0.0f);
            setAxis(r->anchorMax, t);
        }
    }
    if (handleRect && handleRect->hasRect()) {
        RectTransform* r = handleRect->rect();
        const float at = reversed() ? 1.0f - t : t;
        setAxis(r->anchorMin, at);
        setAxis(r->anchorMax, at);
    }
}

}  // namespace lirabelle
