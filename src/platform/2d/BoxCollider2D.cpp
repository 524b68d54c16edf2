#include "platform/2d/BoxCollider2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/2d/Physics2D.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {
namespace {

// Bit for bit, so that a cached box is the very box a fresh computation would give
// (a zero's sign included).
template <class T> bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

BoxCollider2D::~BoxCollider2D() { leavePhysics(); }

Vector2 BoxCollider2D::effectiveSize() const {
    if ((size.x == 0.0f && size.y == 0.0f) && gameObject().hasRect()) return gameObject().rectSize();
    return size;
}

OrientedBox BoxCollider2D::computeBox() const {
    const Matrix2D m = gameObject().localToSceneMatrix();
    const Vector2 s = effectiveSize();
    const Vector2 ax = m.applyVector({std::fabs(s.x) * 0.5f, 0.0f});
    const Vector2 ay = m.applyVector({0.0f, std::fabs(s.y) * 0.5f});
    OrientedBox b;
    b.center = m.apply(offset);
    const float lx = length(ax), ly = length(ay);
    b.halfExtents = {lx, ly};
    if (lx > 0.0f) b.axisX = ax / lx;
    if (ly > 0.0f) b.axisY = ay / ly;
    return b;
}

// The box depends on nothing but the size and offset here and, from this object up, each
// object's stored position, rotation, scale and rectangle (anchored positions and sizes
// follow from the parents' rectangles, which are on the same way up). Comparing them is
// much cheaper than composing the transforms, and misses no change however it was made.
bool BoxCollider2D::cacheFresh() const {
    if (!cached_ || !sameBits(cachedSize_, size) || !sameBits(cachedOffset_, offset)) return false;
    std::size_t i = 0;
    for (const GameObject* o = &gameObject(); o; o = o->parent(), ++i) {
        if (i == inputs_.size()) return false;
        const Link& l = inputs_[i];
        if (l.object != o || !sameBits(l.position, o->storedLocalPosition()) || !sameBits(l.rotation, o->localRotation()) ||
            !sameBits(l.scale, o->localScale()) || l.hasRect != o->hasRect()) {
            return false;
        }
        if (l.hasRect && !sameBits(l.rect, *o->rect())) return false;
    }
    return i == inputs_.size();
}

void BoxCollider2D::recordInputs() const {
    inputs_.clear();
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        Link l;
        l.object = o;
        l.position = o->storedLocalPosition();
        l.rotation = o->localRotation();
        l.scale = o->localScale();
        l.hasRect = o->hasRect();
        if (l.hasRect) l.rect = *o->rect();
        inputs_.push_back(l);
    }
    cachedSize_ = size;
    cachedOffset_ = offset;
    cached_ = true;
}

OrientedBox BoxCollider2D::sceneBox() const {
    if (!cacheFresh()) {
        box_ = computeBox();
        recordInputs();
        ++boxComputations_;
    }
    return box_;
}

void BoxCollider2D::onEnable() {
    leavePhysics();
    engine_ = Engine::currentOrNull();
    if (engine_) Physics2D::add(*engine_, *this);
}

void BoxCollider2D::onDisable() { leavePhysics(); }

void BoxCollider2D::leavePhysics() {
    // An engine that went first took its collider list with it.
    if (engine_ && std::ranges::find(Engine::running(), engine_) != Engine::running().end()) {
        Physics2D::remove(*engine_, *this);
    }
    engine_ = nullptr;
}

}  // namespace lirabelle
