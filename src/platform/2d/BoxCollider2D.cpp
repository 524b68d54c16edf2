#include "platform/2d/BoxCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "platform/2d/Physics2D.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {

BoxCollider2D::~BoxCollider2D() { leavePhysics(); }

Vector2 BoxCollider2D::effectiveSize() const {
    if ((size.x == 0.0f && size.y == 0.0f) && gameObject().hasRect()) return gameObject().rectSize();
    return size;
}

OrientedBox BoxCollider2D::sceneBox() const {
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
