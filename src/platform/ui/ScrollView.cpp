/*
 * Scrolls a content object by rewriting its position, with the geometry measured in the view
 * object's local units. Drag and wheel input work out a wanted position and correct it with
 * calculateOffset, while a scrollbar comes in through the normalized setters; both paths end in
 * setContentPosition, which refreshes the scrollbars. update() springs and glides the content
 * while no drag is on, and during a drag it samples the velocity that the release will use.
 * awake() has to run before a scrollbar can move the content, since it links the two.
 */
#include "platform/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Scrollbar.hpp"

namespace lirabelle {
namespace {

// Shrinks an overshoot so that it grows ever more slowly and stays below viewSize. In a 500 unit
// view, 100 units past the edge give 100 * 0.55 / 500 = 0.11, and (1 - 1 / 1.11) * 500 is about
// 49.5 units. The result keeps the sign of overStretch.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual game-engine smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // The step reached or passed the target, so it lands there and the velocity becomes zero. The
    // division needs dt above zero, which update() checks before calling.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

ScrollView::~ScrollView() { EventSystem::forgetEverywhere(this); }

ScrollView::Bounds ScrollView::viewBounds() const {
    const GameObject& v = viewObject();
    const Rect r = v.hasRect() ? v.localRect() : Rect{};
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

// Boxes the content's four corners after taking them through scene space, because the content may
// be scaled or turned relative to the view. Without a content rectangle it returns the view's
// bounds, which leaves no room to scroll and no offset to correct.
ScrollView::Bounds ScrollView::contentBounds() const {
    const Bounds view = viewBounds();
    if (!content || !content->hasRect()) return view;
    const Rect r = content->localRect();
    const Matrix2D toScene = content->localToSceneMatrix();
    const GameObject& v = viewObject();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.w, r.y}, Vector2{r.x, r.y + r.h}, Vector2{r.x + r.w, r.y + r.h}}) {
        const Vector2 p = v.sceneToLocal(toScene.apply(c));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Bounds b{lo, hi};
    // Content smaller than the view counts as the view's size, placed by its pivot.
    const Vector2 pivot = content->rect()->pivot;
    const Vector2 viewSize = view.size();
    for (int axis = 0; axis < 2; ++axis) {
        float& mn = axis == 0 ? b.min.x : b.min.y;
        float& mx = axis == 0 ? b.max.x : b.max.y;
        const float vs = axis == 0 ? viewSize.x : viewSize.y;
        // A 300 unit tall content in a 500 unit view has an excess of 200. With pivot y 1 the
        // minimum drops by 200 and the maximum stays, so edge correction holds the content at the
        // top; with 0.5 it would be centred.
        const float excess = vs - (mx - mn);
        if (excess > 0.0f) {
            const float pv = axis == 0 ? pivot.x : pivot.y;
            mn -= excess * pv;
            mx += excess * (1.0f - pv);
        }
    }
    return b;
}

Vector2 ScrollView::contentPosition() const {
    if (!content) return {};
    const Vector3 p = content->position();
    return viewObject().sceneToLocal({p.x, p.y});
}

// Converts back to scene units, undoing contentPosition(), and keeps the object's z. A move below
// 1e-4 on both axes is dropped, and then the scrollbars are not refreshed either.
void ScrollView::setContentPosition(Vector2 p) {
    if (!content) return;
    const Vector2 scene = viewObject().localToSceneMatrix().apply(p);
    const Vector3 old = content->position();
    if (std::fabs(scene.x - old.x) < 1e-4f && std::fabs(scene.y - old.y) < 1e-4f) return;
    content->setPosition({scene.x, scene.y, old.z});
    updateScrollbars();
}

// Returns the correction that closes a gap at an edge if the content were moved by delta; zero
// means no gap. With a view from 0 to 500, content from -20 to 980 and delta 50, the content would
// start at 30, so the offset is -30. A disabled axis gets no correction. contentBounds() is at
// least as large as the view, so gaps on both sides of an axis do not arise beyond rounding.
Vector2 ScrollView::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == "Unrestricted") return offset;
    const Bounds view = viewBounds();
    Bounds c = contentBounds();
    if (horizontal) {
        c.min.x += delta.x;
        c.max.x += delta.x;
        const float maxOffset = view.max.x - c.max.x, minOffset = view.min.x - c.min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        c.min.y += delta.y;
        c.max.y += delta.y;
        const float maxOffset = view.max.y - c.max.y, minOffset = view.min.y - c.min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollView::normalizedPosition() const {
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    auto axis = [](float viewMin, float cMin, float cSize, float vSize) {
        const float room = cSize - vSize;
        // Without room the division below would be by zero or nearly so. The answer is then just
        // 0, or 1 while the content is displaced towards the minimum side.
        if (room <= 0.001f) return viewMin > cMin + 0.001f ? 1.0f : 0.0f;
        // A 400 unit view on a 1000 unit content has 600 of room; if the content starts 150 before
        // the view, the position is 150 / 600 = 0.25.
        return (viewMin - cMin) / room;
    };
    return {axis(view.min.x, c.min.x, c.size().x, view.size().x), axis(view.min.y, c.min.y, c.size().y, view.size().y)};
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    const float room = c.size().x - view.size().x;
    // Solves normalizedPosition() for the content's minimum edge: with 600 of room, 0.25 puts it
    // 150 before the view's. The content's origin then shifts by the same distance as that edge. x
    // is not clamped here.
    const float wantMin = view.min.x - x * room;
    Vector2 p = contentPosition();
    p.x += wantMin - c.min.x;
    setContentPosition(p);
    velocity_.x = 0.0f;
    notifyIfMoved();
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    const float room = c.size().y - view.size().y;
    const float wantMin = view.min.y - y * room;
    Vector2 p = contentPosition();
    p.y += wantMin - c.min.y;
    setContentPosition(p);
    velocity_.y = 0.0f;
    notifyIfMoved();
}

void ScrollView::setNormalizedPosition(Vector2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

std::optional<Rect> ScrollView::maskSceneRect() const {
    if (!mask || !viewObject().hasRect()) return std::nullopt;
    return viewObject().sceneRect();
}

void ScrollView::onBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down, so the content keeps to the finger exactly.
    pointerStart_ = viewObject().sceneToLocal(e.pressPosition);
    contentStart_ = contentPosition();
}

void ScrollView::onDrag(const PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vector2 delta = viewObject().sceneToLocal(e.position) - pointerStart_;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // Starts from the drag's origin on each event instead of adding steps, so the rubber band's
    // shortening does not build up.
    Vector2 position = contentStart_ + delta;
    // calculateOffset() works from the current bounds, so it needs the distance from the present
    // position, not from the start of the drag.
    const Vector2 offset = calculateOffset(position - contentPosition());
    position += offset;
    // The offset has just put the content on the edge; subtracting the shortened offset lets it
    // out again by part of the overshoot. Clamped movement skips this and stays on the edge.
    if (elastic()) {
        const Bounds view = viewBounds();
        if (offset.x != 0.0f) position.x -= rubberDelta(offset.x, view.size().x);
        if (offset.y != 0.0f) position.y -= rubberDelta(offset.y, view.size().y);
    }
    setContentPosition(position);
}

void ScrollView::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::onScroll(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 wheel = e.scroll;
    if (vertical && !horizontal) {
        // On a vertical list a stronger sideways wheel takes over: (2, 0.5) scrolls as y = 2.
        if (std::fabs(wheel.x) > std::fabs(wheel.y)) wheel.y = wheel.x;
        wheel.x = 0.0f;
    }
    if (horizontal && !vertical) {
        // The ordinary wheel on a strip: towards the player is further along (to the right),
        // as it is further down a list.
        if (std::fabs(wheel.y) > std::fabs(wheel.x)) wheel.x = -wheel.y;
        wheel.y = 0.0f;
    }
    // Wheel up shows what is above (the content goes down); wheel right what is on the right.
    const float step = 60.0f * scrollSensitivity;
    Vector2 position = contentPosition() + Vector2{-wheel.x * step, -wheel.y * step};
    // Wheel steps never overshoot the edges, whatever the movement type.
    position += calculateOffset(position - contentPosition());
    velocity_ = {};
    setContentPosition(position);
    notifyIfMoved();
}

void ScrollView::awake() {
    if (horizontalScrollbar) {
        horizontalScrollbar->owner_ = this;
        horizontalScrollbar->ownerIsVertical_ = false;
    }
    if (verticalScrollbar) {
        verticalScrollbar->owner_ = this;
        verticalScrollbar->ownerIsVertical_ = true;
    }
    // Starting from the real position keeps the first velocity sample from seeing a jump, and
    // recording lastNotified_ below keeps the starting position from being reported as a change.
    previousPosition_ = contentPosition();
    updateScrollbars();
    lastNotified_ = normalizedPosition();
}

// Ends the drag and the glide, so neither resumes when the component is enabled again.
void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::update() {
    if (!content) return;
    Engine* engine = Engine::currentOrNull();
    const float dt = engine ? engine->clock().deltaTime() : 1.0f / 60.0f;
    // A frame without elapsed time has no velocity to measure, and dt is a divisor further down.
    if (dt <= 0.0f) return;
    const Vector2 offset = calculateOffset({});
    Vector2 position = contentPosition();
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float o = axis == 0 ? offset.x : offset.y;
            // The axes are handled separately: one can spring back from its edge while the other
            // still glides.
            if (elastic() && o != 0.0f) {
                p = smoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // Catches a glide that ran past an edge in this step, and also a gap that was there before
        // it, even with inertia off.
        if (clamped()) {
            const Vector2 now = contentPosition();
            position += calculateOffset(position - now);
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 current = contentPosition();
        const Vector2 newVelocity = (current - previousPosition_) / dt;
        // Blends about a sixth of the new speed in per frame at 60 frames a second, and all of it
        // from dt 0.1 up. Holding the finger still therefore lets the velocity fade before the
        // release.
        const float k = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (newVelocity - velocity_) * k;
    }
    previousPosition_ = contentPosition();
    notifyIfMoved();
}

// The size is written before the value because setting the value lays the handle out from both. A
// 400 unit view on a 1000 unit content gives a handle of 0.4.
void ScrollView::updateScrollbars() {
    const Bounds view = viewBounds();
    const Bounds c = contentBounds();
    const Vector2 n = normalizedPosition();
    if (horizontalScrollbar) {
        horizontalScrollbar->size = c.size().x > 0 ? std::clamp(view.size().x / c.size().x, 0.0f, 1.0f) : 1.0f;
        horizontalScrollbar->setValueWithoutNotify(n.x);
    }
    if (verticalScrollbar) {
        verticalScrollbar->size = c.size().y > 0 ? std::clamp(view.size().y / c.size().y, 0.0f, 1.0f) : 1.0f;
        verticalScrollbar->setValueWithoutNotify(n.y);
    }
}

void ScrollView::notifyIfMoved() {
    const Vector2 n = normalizedPosition();
    if (std::fabs(n.x - lastNotified_.x) > 1e-5f || std::fabs(n.y - lastNotified_.y) > 1e-5f) {
        // Stored before the actions run, so an action that sets the position again is compared
        // with the new value.
        lastNotified_ = n;
        onValueChanged.invoke(&gameObject());
    }
}

}  // namespace lirabelle
