/*
 * Places box colliders on the fixture's canvas and checks which of them point queries, raycasts
 * and trigger steps report. Queries go straight to the static Physics2D, while trigger reports
 * arrive in a listener component as frames are run. Draw order, layer and active state decide what
 * a query returns, so creation order matters in these tests. The last test counts how often each
 * collider works out its box, to show that a box is reused until something it depends on changes.
 */
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/UiFixture.hpp"
#include "platform/base/Quaternion.hpp"

namespace lirabelle {
namespace {

class Physics2DTest : public testing::UiFixture {
protected:
    // Hangs the object on the canvas unless a parent is given. Siblings created later are drawn in
    // front, so the order of calls sets which collider a point query prefers.
    BoxCollider2D* collider(const std::string& name, float cx, float cy, float w, float h, std::string layer = "Default",
                            GameObject* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent ? parent : canvas);
        o->setPosition({cx, cy, 0});
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = {w, h};
        c->layer = std::move(layer);
        return c;
    }
};

TEST_F(Physics2DTest, PointQueryReportsTheFrontmostColliderOnTheLayer) {
    BoxCollider2D* back = collider("back", 500, 500, 200, 200);
    BoxCollider2D* front = collider("front", 550, 500, 200, 200, "Stickers");
    // Back spans x 400 to 600 and front 450 to 650, so 560 lies in both and 420 in back alone.
    EXPECT_EQ(Physics2D::overlapPoint({560, 500}), front);
    EXPECT_EQ(Physics2D::overlapPoint({560, 500}, "Default"), back);
    EXPECT_EQ(Physics2D::overlapPoint({420, 500}), back);
    EXPECT_EQ(Physics2D::overlapPoint({900, 900}), nullptr);
    EXPECT_EQ(Physics2D::overlapPointAll({560, 500}), (std::vector<BoxCollider2D*>{back, front}));

    front->gameObject().setAsFirstSibling();  // now drawn first, behind
    EXPECT_EQ(Physics2D::overlapPoint({560, 500}), back);
    front->gameObject().setActive(false);
    EXPECT_EQ(Physics2D::overlapPointAll({560, 500}), (std::vector<BoxCollider2D*>{back}));
    front->gameObject().setActive(true);
    // The object is made active again first, so this case rests on the disabled component and not
    // on a hidden object.
    front->setEnabled(false);
    EXPECT_EQ(Physics2D::overlapPointAll({560, 500}), (std::vector<BoxCollider2D*>{back}));
}

TEST_F(Physics2DTest, CollidersFollowOffsetScaleRotationAndTheRectangle) {
    BoxCollider2D* c = collider("figure", 500, 500, 500, 1300);
    c->offset = {0, 240};
    c->gameObject().setLocalScale({0.6f, 0.6f, 0.6f});
    // Centre 240 * 0.6 above the origin; half height 650 * 0.6.
    EXPECT_EQ(Physics2D::overlapPoint({500, 500 + 144 + 389}), c);
    // The top edge is at 500 + 144 + 390 = 1034; the two queries sit one unit to either side of
    // it.
    EXPECT_EQ(Physics2D::overlapPoint({500, 500 + 144 + 391}), nullptr);
    c->gameObject().setLocalRotation(Quaternion::mirrorY());  // a mirror keeps the box in place
    // Half the width is 250 * 0.6 = 150, so 149 is just inside. The height 500 also lies inside,
    // as the box runs from 254 to 1034.
    EXPECT_EQ(Physics2D::overlapPoint({500 + 149, 500}), c);

    GameObject* sized = GameObject::create("rect", canvas);
    sized->addRect().sizeDelta = {80, 40};
    sized->setPosition({100, 100, 0});
    auto* fromRect = sized->addComponent<BoxCollider2D>();  // size 0: the rectangle's
    EXPECT_EQ(fromRect->effectiveSize(), (Vector2{80, 40}));
    // An 80 by 40 box around (100, 100) reaches (140, 120), so this point is one unit inside its
    // corner on both axes.
    EXPECT_EQ(Physics2D::overlapPoint({139, 119}), fromRect);
}

TEST_F(Physics2DTest, RaycastHitsOnlyItsLayerAndAColliderAroundTheOrigin) {
    BoxCollider2D* trash = collider("btnBorrar", 540, 200, 100, 100, "BtnBorrar");
    collider("sticker", 540, 400, 100, 100);  // in the way, but on another layer
    BoxCollider2D* far = collider("far", 540, 1000, 100, 100, "BtnBorrar");

    // The top edge of the target is at 250, which gives 600 - 250 = 350. Without the layer filter
    // the sticker's top edge at 450 would be met first, at distance 150.
    auto hit = Physics2D::raycast({540, 600}, {0, -1}, "BtnBorrar");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trash);
    EXPECT_NEAR(hit->distance, 350, 1e-3);
    EXPECT_NEAR(hit->point.y, 250, 1e-3);

    // Starting inside: hit at once, whatever the direction (the trash can's ray).
    hit = Physics2D::raycast({540, 210}, {540, 1710}, "BtnBorrar");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trash);
    EXPECT_EQ(hit->distance, 0.0f);

    hit = Physics2D::raycast({540, 600}, {0, 1}, "BtnBorrar");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, far);
    // The lower edge of far is at 950, 350 away, so a limit of 300 stops the ray short of it.
    EXPECT_FALSE(Physics2D::raycast({540, 600}, {0, 1}, "BtnBorrar", 300.0f));
    EXPECT_FALSE(Physics2D::raycast({540, 600}, {1, 0}, "BtnBorrar"));
    EXPECT_FALSE(Physics2D::raycast({540, 600}, {0, -1}, "Nothing"));
}

// Records the name of the other collider's object at each report, in the order they arrive. With
// destroyOther set it also destroys that object from inside the callback, while the step is still
// reporting.
struct Contacts : Component, TriggerListener {
    std::vector<std::string> seen;
    bool destroyOther = false;
    void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D&) override {
        // The name is copied into the list before the destroy below, so the record does not depend
        // on how long the object lives.
        seen.push_back(other.gameObject().name());
        if (destroyOther) Engine::current().destroy(other.gameObject());
    }
};

TEST_F(Physics2DTest, TriggerAreasReportEveryOtherColliderStayingInsideEachStep) {
    BoxCollider2D* area = collider("borrar1.1", 540, 200, 300, 200);
    area->isTrigger = true;
    collider("borrar1.1-own", 540, 200, 10, 10, "Default", &area->gameObject());  // a child: another collider
    area->gameObject().addComponent<BoxCollider2D>()->size = {10, 10};       // same object: never reported
    auto* contacts = area->gameObject().addComponent<Contacts>();
    BoxCollider2D* sticker = collider("ObjetoDrag1", 900, 900, 100, 100);
    collider("ObjetoDrag2", 690, 200, 10, 10);  // touching the edge counts

    frame();
    std::vector<std::string> expected{"borrar1.1-own", "ObjetoDrag2"};
    // Both lists are sorted, so this comparison does not depend on the order of reports within a
    // step.
    std::sort(contacts->seen.begin(), contacts->seen.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contacts->seen, expected);

    contacts->seen.clear();
    // The area spans x 390 to 690 and y 100 to 300. The sticker now covers 550 to 650 and 200 to
    // 300, after starting well outside.
    sticker->gameObject().setPosition({600, 250, 0});
    frames(3);
    EXPECT_EQ(std::count(contacts->seen.begin(), contacts->seen.end(), "ObjetoDrag1"), 3);  // once per step

    contacts->seen.clear();
    // Hiding the child keeps it out of the expected list and spares it from being destroyed with
    // the stickers.
    area->gameObject().child("borrar1.1-own")->setActive(false);
    contacts->destroyOther = true;
    // A second frame is needed to show the destroyed objects are gone; if they still reported, the
    // list would hold each name twice.
    frame();
    frame();
    // Destroyed in the first step's report: gone from the second.
    EXPECT_EQ(contacts->seen, (std::vector<std::string>{"ObjetoDrag1", "ObjetoDrag2"}));
}

// Sums counters that are not reset between checks, so the test compares running totals: 5, then 7,
// then 9.
long boxesWorkedOut(const std::vector<BoxCollider2D*>& cs) {
    long n = 0;
    for (BoxCollider2D* c : cs) n += c->boxComputations();
    return n;
}

TEST_F(Physics2DTest, AStepWorksOutAgainOnlyTheBoxesOfWhatMoved) {
    BoxCollider2D* area = collider("area", 540, 200, 300, 200);
    // A trigger with a listener gives every frame's step a reason to ask for the colliders' boxes.
    area->isTrigger = true;
    area->gameObject().addComponent<Contacts>();
    GameObject* group = GameObject::create("group", canvas);
    BoxCollider2D* inGroup1 = collider("one", 300, 900, 100, 100, "Default", group);
    BoxCollider2D* inGroup2 = collider("two", 500, 900, 100, 100, "Default", group);
    BoxCollider2D* alone = collider("alone", 800, 900, 100, 100);
    GameObject* panel = GameObject::create("panel", canvas);
    panel->addRect().sizeDelta = {200, 200};
    GameObject* fill = GameObject::create("fill", panel);
    // Anchors from 0 to 1 with a zero sizeDelta make this rectangle equal to its parent's, so
    // resizing the panel changes the collider without touching its own object.
    fill->addRect().anchorMax = {1, 1};
    fill->rect()->anchorMin = {0, 0};
    fill->rect()->sizeDelta = {0, 0};
    BoxCollider2D* fromRect = fill->addComponent<BoxCollider2D>();
    const std::vector<BoxCollider2D*> all{area, inGroup1, inGroup2, alone, fromRect};

    frame();
    for (BoxCollider2D* c : all) EXPECT_EQ(c->boxComputations(), 1) << c->gameObject().name();
    frames(5);
    // The point query shares the stored boxes with the trigger steps, so it must not add to the
    // counts either.
    Physics2D::overlapPoint({300, 900});
    EXPECT_EQ(boxesWorkedOut(all), 5) << "nothing moved";

    group->setPosition({10, 0, 0});  // moves both of its colliders, nothing else
    frames(2);
    EXPECT_EQ(inGroup1->boxComputations(), 2);
    EXPECT_EQ(inGroup2->boxComputations(), 2);
    // 5 from the first frame plus one for each of the two colliders in the group. The second frame
    // adds nothing, since the group moved once.
    EXPECT_EQ(boxesWorkedOut(all), 7);

    panel->rect()->sizeDelta = {300, 200};  // the stretched child's box follows its parent's rectangle
    frame();
    EXPECT_EQ(fromRect->boxComputations(), 2);
    alone->size = {50, 50};
    frame();
    EXPECT_EQ(alone->boxComputations(), 2);
    // 7 plus one for the stretched child and one for the resized collider.
    EXPECT_EQ(boxesWorkedOut(all), 9);

    // Hidden and shown again without moving: the box it had still holds.
    alone->gameObject().setActive(false);
    frame();
    alone->gameObject().setActive(true);
    frame();
    EXPECT_EQ(alone->boxComputations(), 2);
    // The box now spans 775 to 825 by 875 to 925. The point at x 840 would still lie in the former
    // 100-wide box, so it shows the new size is the one kept.
    EXPECT_TRUE(alone->overlapsPoint({820, 920}));
    EXPECT_FALSE(alone->overlapsPoint({840, 900}));
}

}  // namespace
}  // namespace lirabelle
