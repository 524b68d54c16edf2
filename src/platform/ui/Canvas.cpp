/*
 * Keeps a canvas object sized and placed to the current engine's screen, or to a default-built
 * reference scaler when no engine runs.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/core/Engine.hpp"

namespace lirabelle {
namespace {
const CanvasScaler kReference;
}  // namespace

void Canvas::setScreen(const CanvasScaler& scaler) { Engine::current().context().setScreen(scaler); }

const CanvasScaler& Canvas::screen() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().screen() : kReference;
}

void Canvas::fit() {
    GameObject& o = gameObject();
    RectTransform& r = o.addRect();
    const Vector2 size = screen().canvasSize();
    // Nothing is written when all is in place already. For a 1080 x 1920 canvas with a central
    // pivot the position is (540, 960); z is kept.
    if (r.sizeDelta == size && r.anchorMin == Vector2{0.5f, 0.5f} && r.anchorMax == Vector2{0.5f, 0.5f}) {
        const Vector3 p = o.localPosition();
        if (p.x == size.x * r.pivot.x && p.y == size.y * r.pivot.y) return;
    }
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = size;
    o.setLocalPosition({size.x * r.pivot.x, size.y * r.pivot.y, o.localPosition().z});
}

}  // namespace lirabelle
