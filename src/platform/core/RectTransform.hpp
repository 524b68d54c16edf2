// The rectangle of a UI object, in canvas units of the 1080 x 1920 reference, y upwards.
// Anchors are fractions of the parent's rectangle; the anchored position places the
// pivot relative to the anchors' point. Held by a GameObject that has one.
#pragma once

#include "platform/base/Vector2.hpp"

namespace lirabelle {

struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};  // size beyond the anchors' span (the size when anchors meet)
    Vector2 anchoredPosition{};
    friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

// An axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace lirabelle
