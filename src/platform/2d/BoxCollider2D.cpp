#include "platform/2d/BoxCollider2D.hpp"

#include <cmath>

#include "platform/2d/Physics2D.hpp"

namespace lirabelle {

BoxCollider2D::~BoxCollider2D() { Physics2D::remove(*this); }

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

void BoxCollider2D::onEnable() { Physics2D::add(*this); }
void BoxCollider2D::onDisable() { Physics2D::remove(*this); }

}  // namespace lirabelle
