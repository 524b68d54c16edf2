#include "platform/base/OrientedBox.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace lirabelle {
namespace {

OrientedBox box(float cx, float cy, float w, float h, float degrees = 0.0f) {
    const float r = degrees * 3.14159265f / 180.0f;
    OrientedBox b;
    b.center = {cx, cy};
    b.halfExtents = {w / 2, h / 2};
    b.axisX = {std::cos(r), std::sin(r)};
    b.axisY = {-std::sin(r), std::cos(r)};
    return b;
}

TEST(OrientedBoxTest, ContainsIncludesEdgesAndRespectsRotation) {
    const OrientedBox b = box(0, 0, 100, 20);
    EXPECT_TRUE(b.contains({50, 10}));
    EXPECT_FALSE(b.contains({50.5f, 0}));
    const OrientedBox turned = box(0, 0, 100, 20, 90);
    EXPECT_TRUE(turned.contains({0, 49}));
    EXPECT_FALSE(turned.contains({49, 0}));
}

TEST(OrientedBoxTest, RaycastCases) {
    const OrientedBox b = box(100, 0, 20, 20);
    struct Case {
        Vector2 origin, dir;
        bool hit;
        float t;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, true, 90},      // straight at it
        {{0, 0}, {2, 0}, true, 45},      // distance in units of |direction|
        {{100, 5}, {-1, 0}, true, 0},    // starts inside: hits at once
        {{100, 5}, {0, 0}, true, 0},     // inside with no direction
        {{0, 0}, {-1, 0}, false, 0},     // pointing away
        {{0, 0}, {0, 1}, false, 0},      // parallel, outside the slab
        {{0, 0}, {0, 0}, false, 0},      // outside with no direction
        {{0, 60}, {1, -0.5f}, true, 100}, // diagonal entering through the top edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.origin.x) + "," + std::to_string(c.origin.y) + " -> " + std::to_string(c.dir.x) + "," + std::to_string(c.dir.y));
        auto t = b.raycast(c.origin, c.dir);
        ASSERT_EQ(t.has_value(), c.hit);
        if (c.hit) {
            EXPECT_NEAR(*t, c.t, 1e-3);
        }
    }
}

TEST(OrientedBoxTest, OverlapUsesSeparatingAxes) {
    const OrientedBox a = box(0, 0, 100, 100);
    EXPECT_TRUE(a.overlaps(box(55, 0, 20, 20)));
    EXPECT_TRUE(a.overlaps(box(60, 0, 20, 20)));  // touching edges
    EXPECT_FALSE(a.overlaps(box(61, 0, 20, 20)));
    EXPECT_TRUE(a.overlaps(box(10, 10, 10, 10)));   // fully inside
    // A diamond off the corner is separated only along its own diagonal axis.
    EXPECT_FALSE(a.overlaps(box(62, 62, 20, 20, 45)));
    EXPECT_TRUE(a.overlaps(box(55, 55, 20, 20, 45)));
}

}  // namespace
}  // namespace lirabelle
