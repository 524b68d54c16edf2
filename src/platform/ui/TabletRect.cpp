/*
 * Swaps chosen values of an object's rectangle and scale while the screen's height / width lies in
 * a band, and puts the old ones back when the shape changes. apply() saves what it finds and then
 * overwrites it; giveBack() restores it. A second apply() needs a giveBack() first, or the
 * replaced values would be saved as the originals.
 */
#include "platform/ui/TabletRect.hpp"

#include <cmath>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Canvas.hpp"

namespace lirabelle {
namespace {

// NaN marks an axis as not given, which leaves 0 usable as a real value. Each axis is tested
// alone, so a position may replace only y.
void replace(Vector2& target, const Vector2& given) {
    if (!std::isnan(given.x)) target.x = given.x;
    if (!std::isnan(given.y)) target.y = given.y;
}

// Back to `kept` on the axes `given` names.
void giveBackFrom(Vector2& target, const Vector2& given, const Vector2& kept) {
    if (!std::isnan(given.x)) target.x = kept.x;
    if (!std::isnan(given.y)) target.y = kept.y;
}

}  // namespace

bool TabletRect::applies(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0) return false;
    const float proporcion = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // The upper end is excluded, so bands that meet at one value do not both claim it. By default
    // 1536 x 2048 (1.33) applies and 1080 x 1920 (1.78) does not.
    return proporcion >= minProportion && proporcion < maxProportion;
}

void TabletRect::awake() { apply(); }

void TabletRect::apply() {
    applied_ = false;
    const CanvasScaler& screen = Canvas::screen();
    if (!applies(screen.screenWidth(), screen.screenHeight())) return;
    RectTransform* r = gameObject().rect();
    if (!r) {
        Log::warning("TabletRect on " + gameObject().path() + ": the object has no rectangle");
        return;
    }
    const Vector3 s = gameObject().localScale();
    // Filled by position, so the order must match the fields of Kept; they are all Vector2, and a
    // swap would still compile.
    kept_ = {r->anchorMin, r->anchorMax, r->pivot, r->sizeDelta, r->anchoredPosition, {s.x, s.y}};
    replace(r->anchorMin, anchorMin);
    replace(r->anchorMax, anchorMax);
    replace(r->pivot, pivot);
    replace(r->sizeDelta, size);
    replace(r->anchoredPosition, position);
    if (!std::isnan(scale.x) || !std::isnan(scale.y)) {
        Vector3 nueva = s;
        if (!std::isnan(scale.x)) nueva.x = scale.x;
        if (!std::isnan(scale.y)) nueva.y = scale.y;
        gameObject().setLocalScale(nueva);
    }
    applied_ = true;
}

void TabletRect::giveBack() {
    if (!applied_) return;
    applied_ = false;
    RectTransform* r = gameObject().rect();
    if (!r) return;
    giveBackFrom(r->anchorMin, anchorMin, kept_.anchorMin);
    giveBackFrom(r->anchorMax, anchorMax, kept_.anchorMax);
    giveBackFrom(r->pivot, pivot, kept_.pivot);
    giveBackFrom(r->sizeDelta, size, kept_.size);
    giveBackFrom(r->anchoredPosition, position, kept_.position);
    if (!std::isnan(scale.x) || !std::isnan(scale.y)) {
        // Reads the current scale again, so z and an axis not given keep changes made since
        // apply().
        Vector3 s = gameObject().localScale();
        if (!std::isnan(scale.x)) s.x = kept_.scale.x;
        if (!std::isnan(scale.y)) s.y = kept_.scale.y;
        gameObject().setLocalScale(s);
    }
}

void TabletRect::relayout(Engine& engine) {
    auto visit = [](GameObject& o) {
        const std::vector<TabletRect*> propios = o.getComponents<TabletRect>();
        if (propios.empty()) return;
        // Each component saved what the one before it had left. If the first changed 100 to 80 and
        // the second 80 to 60, undoing the last first gives 80 and then 100; the other order would
        // end at 80. All are undone before any applies again.
        for (auto it = propios.rbegin(); it != propios.rend(); ++it) (*it)->giveBack();
        for (TabletRect* t : propios) t->apply();
    };
    engine.scenes().persistent().root().forEachDescendant(visit);
    engine.scenes().active().root().forEachDescendant(visit);
}

}  // namespace lirabelle
