#include "platform/ui/TabletRect.hpp"

#include <cmath>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/ui/Canvas.hpp"

namespace lirabelle {
namespace {

void replace(Vector2& target, const Vector2& given) {
    if (!std::isnan(given.x)) target.x = given.x;
    if (!std::isnan(given.y)) target.y = given.y;
}

}  // namespace

bool TabletRect::applies(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0) return false;
    const float proporcion = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return proporcion >= minProportion && proporcion < maxProportion;
}

void TabletRect::awake() {
    const CanvasScaler& screen = Canvas::screen();
    if (!applies(screen.screenWidth(), screen.screenHeight())) return;
    RectTransform* r = gameObject().rect();
    if (!r) {
        Log::warning("TabletRect on " + gameObject().path() + ": the object has no rectangle");
        return;
    }
    replace(r->anchorMin, anchorMin);
    replace(r->anchorMax, anchorMax);
    replace(r->pivot, pivot);
    replace(r->sizeDelta, size);
    replace(r->anchoredPosition, position);
    if (!std::isnan(scale.x) || !std::isnan(scale.y)) {
        Vector3 s = gameObject().localScale();
        if (!std::isnan(scale.x)) s.x = scale.x;
        if (!std::isnan(scale.y)) s.y = scale.y;
        gameObject().setLocalScale(s);
    }
}

}  // namespace lirabelle
