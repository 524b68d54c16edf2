/*
 * Multiplies the scene colour by the state tint and hit-tests scene points in local units.
 */
#include "platform/ui/Graphic.hpp"

namespace lirabelle {

Color Graphic::effectiveColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

Rect Graphic::hitRect() const {
    return gameObject().hasRect() ? gameObject().localRect() : Rect{};
}

bool Graphic::containsScenePoint(Vector2 scenePoint) const {
    const Rect r = hitRect();
    // An empty rectangle, as without a RectTransform, is never hit.
    if (r.w <= 0.0f || r.h <= 0.0f) return false;
    return r.contains(gameObject().sceneToLocal(scenePoint));
}

}  // namespace lirabelle
