/*
 * Builds small object trees and checks sibling order, activity, transforms, rectangle layout and
 * look-ups against values worked out by hand. Objects are created without naming an engine, so a
 * test that needs them first constructs an Engine, and table tests construct a new one for each
 * case to keep the trees apart. Placement is checked in both directions: local values are turned
 * into scene values, then scene values are set or mapped back and must give the local ones again.
 * Floating-point results are compared with small tolerances, and table cases carry a label that
 * names the failing row.
 */
#include "platform/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {
namespace {

// Turns a list of objects into their names, so that an order can be compared, and printed on
// failure, as text.
std::vector<std::string> names(const std::vector<GameObject*>& objs) {
    std::vector<std::string> out;
    for (auto* o : objs) out.push_back(o->name());
    return out;
}

void expectNear(Vector3 got, Vector3 want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << label;
}

TEST(GameObjectTest, SiblingOrderCanBeReadAndChanged) {
    Engine engine;
    GameObject* p = GameObject::create("p");
    GameObject* a = GameObject::create("a", p);
    GameObject* b = GameObject::create("b", p);
    GameObject* c = GameObject::create("c", p);
    EXPECT_EQ(names(p->children()), (std::vector<std::string>{"a", "b", "c"}));
    // Moving one child shifts the others along and keeps their relative order, so a goes from
    // index 0 to 1.
    c->setSiblingIndex(0);
    EXPECT_EQ(names(p->children()), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(a->siblingIndex(), 1);
    a->setAsLastSibling();
    EXPECT_EQ(names(p->children()), (std::vector<std::string>{"c", "b", "a"}));
    // With three children the last index is 2, so 99 means the end.
    b->setSiblingIndex(99);  // clamped
    EXPECT_EQ(names(p->children()), (std::vector<std::string>{"c", "a", "b"}));
    b->setParent(nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(names(p->children()), (std::vector<std::string>{"c", "a"}));
}

TEST(GameObjectTest, ActiveInHierarchyFollowsEveryParent) {
    Engine engine;
    GameObject* p = GameObject::create("p");
    GameObject* c = GameObject::create("c", p);
    p->setActive(false);
    // The child's own flag is untouched by its parent. That is how it becomes active again below
    // without being set.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    p->setActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST(GameObjectTest, ParentCannotBecomeItsOwnDescendant) {
    Engine engine;
    Log::setQuiet(true);
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b", a);
    // Accepting this would make a cycle, and a walk up the parents would not end. The refusal
    // leaves both existing links as they were.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

// Scene position of a child at local (10, 5) under parents with the given transforms.
struct TransformCase {
    const char* label;
    Vector3 parentPos;
    Quaternion parentRot;
    Vector3 parentScale;
    Quaternion childRot;
    Vector3 childScale;
    // Depends on the parent's transform alone. The child's own rotation and scale affect just the
    // linear part below.
    Vector3 wantChildScenePos;
    // Scene x is a*x + c*y + tx and scene y is b*x + d*y + ty. A quarter turn is therefore 0, 1,
    // -1, 0, which sends (10, 5) to (-5, 10).
    float wantA, wantB, wantC, wantD;  // the child's local-to-scene linear part
};

TEST(GameObjectTest, ScenePositionsComposeThroughMirrorsTurnsAndScales) {
    const Quaternion none{};
    const Quaternion mirror = Quaternion::mirrorY();
    const Quaternion turn90 = Quaternion::eulerZ(90);
    // Each row can be worked by hand. With the mirror and scale 0.6, x is 10 * 0.6 * -1 = -6 and y
    // is 5 * 0.6 = 3. In the last row the child's scale of -1 turns a into 2 * -1 = -2, but its
    // position stays at (20, 10).
    const TransformCase cases[] = {
        {"plain offset", {100, 50, 0}, none, {1, 1, 1}, none, {1, 1, 1}, {110, 55, 0}, 1, 0, 0, 1},
        {"scaled parent", {0, 0, 0}, none, {2, 3, 1}, none, {1, 1, 1}, {20, 15, 0}, 2, 0, 0, 3},
        {"mirrored parent flips x", {100, 0, 0}, mirror, {1, 1, 1}, none, {1, 1, 1}, {90, 5, 0}, -1, 0, 0, 1},
        {"mirror under mirror is plain", {0, 0, 0}, mirror, {1, 1, 1}, mirror, {1, 1, 1}, {-10, 5, 0}, 1, 0, 0, 1},
        {"quarter turn", {0, 0, 0}, turn90, {1, 1, 1}, none, {1, 1, 1}, {-5, 10, 0}, 0, 1, -1, 0},
        {"mirrored and scaled 0.6", {0, 0, 0}, mirror, {0.6f, 0.6f, 0.6f}, none, {1, 1, 1}, {-6, 3, 0}, -0.6f, 0, 0, 0.6f},
        {"negative child scale", {0, 0, 0}, none, {2, 2, 1}, none, {-1, 1, 1}, {20, 10, 0}, -2, 0, 0, 2},
    };
    for (const auto& tc : cases) {
        Engine engine;
        GameObject* p = GameObject::create("p");
        p->setLocalPosition(tc.parentPos);
        p->setLocalRotation(tc.parentRot);
        p->setLocalScale(tc.parentScale);
        GameObject* c = GameObject::create("c", p);
        c->setLocalPosition({10, 5, 0});
        c->setLocalRotation(tc.childRot);
        c->setLocalScale(tc.childScale);
        expectNear(c->position(), tc.wantChildScenePos, tc.label);
        Matrix2D m = c->localToSceneMatrix();
        EXPECT_NEAR(m.a, tc.wantA, 1e-4f) << tc.label;
        EXPECT_NEAR(m.b, tc.wantB, 1e-4f) << tc.label;
        EXPECT_NEAR(m.c, tc.wantC, 1e-4f) << tc.label;
        EXPECT_NEAR(m.d, tc.wantD, 1e-4f) << tc.label;
        EXPECT_NEAR(m.tx, tc.wantChildScenePos.x, 1e-3f) << tc.label;
        EXPECT_NEAR(m.ty, tc.wantChildScenePos.y, 1e-3f) << tc.label;
        // Setting the scene position back reproduces the local one.
        Vector3 scenePos = c->position();
        // Clears the position first, so the local value checked afterwards can come just from
        // setPosition undoing the parent's transform.
        c->setLocalPosition({0, 0, 0});
        c->setPosition(scenePos);
        expectNear(c->localPosition(), {10, 5, 0}, tc.label);
    }
}

TEST(GameObjectTest, ReparentingCanKeepTheScenePosition) {
    Engine engine;
    GameObject* a = GameObject::create("a");
    a->setLocalPosition({100, 0, 0});
    a->setLocalRotation(Quaternion::mirrorY());
    GameObject* b = GameObject::create("b");
    b->setLocalPosition({30, 40, 0});
    // `true` keeps the scene position and recomputes the local one. The parent sits at x 100 and
    // is mirrored, so scene x = 100 - local x, and 30 needs a local x of 70.
    b->setParent(a, true);
    expectNear(b->position(), {30, 40, 0}, "kept");
    expectNear(b->localPosition(), {70, 40, 0}, "local under the mirror");
    // `false` does the opposite: local (70, 40) is kept and, with no parent, becomes the scene
    // position.
    b->setParent(nullptr, false);
    expectNear(b->position(), {70, 40, 0}, "local kept");
}

TEST(GameObjectTest, QuaternionEulerRoundTripsAndMirrorIsHalfTurnAboutY) {
    Vector3 e = Quaternion::mirrorY().eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 180, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    // Compared as rotations and not by component, because a quaternion and its negation stand for
    // the same turn.
    EXPECT_TRUE(sameRotation(Quaternion::euler(0, 180, 0), Quaternion::mirrorY()));
    // Angles come back in the range 0 to 360: 200 must not return as -160, nor 359 as -1.
    for (float z : {0.0f, 15.0f, 90.0f, 200.0f, 359.0f}) {
        EXPECT_NEAR(Quaternion::eulerZ(z).eulerAngles().z, z, 1e-2f) << z;
    }
    // Three different angles at once, so a mix-up of axes or of the order they are applied in
    // would show.
    Vector3 v = Quaternion::euler(30, 45, 60).eulerAngles();
    EXPECT_NEAR(v.x, 30, 1e-2f);
    EXPECT_NEAR(v.y, 45, 1e-2f);
    EXPECT_NEAR(v.z, 60, 1e-2f);
}

struct RectCase {
    const char* label;
    RectTransform parent;
    RectTransform child;
    // Position of the child's pivot measured from the parent's pivot, which is the centre in these
    // cases.
    Vector3 wantLocal;
    Vector2 wantSize;
};

TEST(GameObjectTest, RectanglesPlaceTheirPivotFromAnchorsOfTheParent) {
    RectTransform canvas;
    canvas.sizeDelta = {1080, 1920};
    // Arguments are minimum anchor, maximum anchor, pivot, size delta and anchored position, in
    // that order.
    auto child = [](Vector2 amin, Vector2 amax, Vector2 pivot, Vector2 size, Vector2 pos) {
        RectTransform r;
        r.anchorMin = amin;
        r.anchorMax = amax;
        r.pivot = pivot;
        r.sizeDelta = size;
        r.anchoredPosition = pos;
        return r;
    };
    // The canvas runs from -540 to 540 and from -960 to 960. A stretched side adds its size delta
    // to the span between the anchors: in the last row the width is 1080 - 40 = 1040. Its pivot is
    // on the bottom edge, so y is -960 + 30 = -930.
    const RectCase cases[] = {
        {"centred", canvas, child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}), {10, 20, 0}, {200, 100}},
        {"top-left corner", canvas, child({0, 1}, {0, 1}, {0, 1}, {200, 100}, {0, 0}), {-540, 960, 0}, {200, 100}},
        {"stretched full", canvas, child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), {0, 0, 0}, {1080, 1920}},
        {"stretched with margins", canvas, child({0, 0}, {1, 0}, {0.5f, 0}, {-40, 150}, {0, 30}), {0, -930, 0}, {1040, 150}},
    };
    for (const auto& tc : cases) {
        Engine engine;
        GameObject* p = GameObject::create("Canvas");
        p->addRect() = tc.parent;
        GameObject* c = GameObject::create("c", p);
        // addRect returns a reference to the object's own rectangle, so the assignment fills it in
        // place.
        c->addRect() = tc.child;
        expectNear(c->localPosition(), tc.wantLocal, tc.label);
        EXPECT_NEAR(c->rectSize().x, tc.wantSize.x, 1e-3f) << tc.label;
        EXPECT_NEAR(c->rectSize().y, tc.wantSize.y, 1e-3f) << tc.label;
        // Setting the local position moves the anchored position and back.
        c->setLocalPosition({tc.wantLocal.x + 5, tc.wantLocal.y, 0});
        EXPECT_NEAR(c->rect()->anchoredPosition.x, tc.child.anchoredPosition.x + 5, 1e-3f) << tc.label;
    }
}

TEST(GameObjectTest, SceneToLocalUndoesMirrorTurnAndScale) {
    Engine engine;
    GameObject* p = GameObject::create("p");
    p->setLocalPosition({-40, 300, 0});
    p->setLocalRotation(Quaternion::mirrorY());
    p->setLocalScale({0.6f, 0.6f, 0.6f});
    GameObject* c = GameObject::create("c", p);
    c->setLocalPosition({12, -7, 0});
    c->setLocalRotation(Quaternion::eulerZ(30));
    // Covers the origin and points well away from it, since an error in the rotation or scale
    // would not show at the origin.
    for (Vector2 local : {Vector2{0, 0}, Vector2{250, 650}, Vector2{-3, 1}}) {
        Vector2 scene = c->localToSceneMatrix().apply(local);
        Vector2 back = c->sceneToLocal(scene);
        EXPECT_NEAR(back.x, local.x, 1e-2f);
        EXPECT_NEAR(back.y, local.y, 1e-2f);
    }
    // The mirror is held as a rotation, so it does not turn the scale negative.
    EXPECT_NEAR(c->lossyScale().x, 0.6f, 1e-6f);
    // The parent's rotation goes on the left. The order matters, because a mirror and a turn about
    // z do not commute.
    EXPECT_TRUE(sameRotation(c->rotation(), Quaternion::mirrorY() * Quaternion::eulerZ(30)));
    // A zero scale has no inverse: the map falls back instead of producing NaNs.
    p->setLocalScale({0, 0, 0});
    Vector2 v = c->sceneToLocal({1, 1});
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
}

TEST(GameObjectTest, SceneRectOfAScaledRectangle) {
    Engine engine;
    GameObject* p = GameObject::create("p");
    p->setLocalPosition({100, 100, 0});
    p->setLocalScale({2, 2, 1});
    GameObject* c = GameObject::create("c", p);
    RectTransform& r = c->addRect();
    r.sizeDelta = {50, 20};
    // With the pivot in the lower left corner, the rectangle grows up and right from the parent's
    // position. Its size is doubled by the parent's scale: 50 by 20 becomes 100 by 40.
    r.pivot = {0, 0};
    Rect s = c->sceneRect();
    EXPECT_EQ(s, (Rect{100, 100, 100, 40}));
}

TEST(GameObjectTest, LookUpsByNameTagAndPath) {
    Engine engine;
    GameObject* canvas = GameObject::create("Canvas");
    GameObject* panel = GameObject::create("Panel", canvas);
    GameObject* hidden = GameObject::create("Boton", panel);
    // Also hides Deep, which stays active itself but sits under an inactive parent. The global
    // searches below skip both.
    hidden->setActive(false);
    hidden->setTag("panel");
    GameObject* deep = GameObject::create("Deep", hidden);
    GameObject* shown = GameObject::create("Boton", canvas);  // later in depth-first order
    shown->setTag("panel");
    GameObject* other = GameObject::create("Otro", canvas);
    other->setTag("panel");

    EXPECT_EQ(GameObject::find("Boton"), shown);  // the hidden one is skipped
    EXPECT_EQ(GameObject::find("Deep"), nullptr);
    // A slash makes the name a path starting at a root object.
    EXPECT_EQ(GameObject::find("Canvas/Panel"), panel);
    EXPECT_EQ(GameObject::findAllWithTag("panel"), (std::vector<GameObject*>{shown, other}));
    EXPECT_EQ(GameObject::findWithTag("panel"), shown);
    // Under a parent, hidden ones included, breadth-first: Canvas/Boton comes before
    // Canvas/Panel/Boton although Panel is the earlier sibling.
    EXPECT_EQ(canvas->findInDescendants("Boton"), shown);
    // Deep is found here although the global find skipped it: a search under a parent includes
    // inactive objects.
    EXPECT_EQ(panel->findInDescendants("Deep"), deep);
    // Relative to the canvas, so its own name is left out, whereas path() starts at the root and
    // includes it.
    EXPECT_EQ(canvas->findPath("Panel/Boton/Deep"), deep);
    EXPECT_EQ(canvas->findPath("Panel/Nada"), nullptr);
    EXPECT_EQ(canvas->child("Panel"), panel);
    // child() looks one level down; Deep is three levels below the canvas.
    EXPECT_EQ(canvas->child("Deep"), nullptr);
    EXPECT_EQ(deep->path(), "Canvas/Panel/Boton/Deep");
}

}  // namespace
}  // namespace lirabelle
