// The trigger step's contacts over a table of arrangements: each case builds its
// colliders, runs one step, changes something, runs another, and lists the contacts
// every step reported, as "trigger:other" in the order the listeners heard them.
#include <cstdint>
#include <functional>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/UiFixture.hpp"
#include "platform/base/Quaternion.hpp"

namespace lirabelle {
namespace {

// Writes one line per contact into a log shared by the triggers of a test, so the order between
// triggers is recorded as well as the order within one.
struct Heard : Component, TriggerListener {
    // Borrowed from the test and used without a null check, so it must be set before the first
    // step.
    std::vector<std::string>* log = nullptr;
    std::string destroyOnContact;  // the other object's name this listener destroys when it hears it
    void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D& trigger) override {
        log->push_back(trigger.gameObject().name() + ":" + other.gameObject().name());
        // The contact is logged before the object is destroyed, so it still appears in that step's
        // list.
        if (other.gameObject().name() == destroyOnContact) Engine::current().destroy(other.gameObject());
    }
};

// Declared ahead because the functions stored in ContactCase take the fixture, while the fixture
// in turn takes ContactCase as its parameter.
class TriggerContactsTest;

struct ContactCase {
    std::string name;
    std::function<void(TriggerContactsTest&)> build;
    std::function<void(TriggerContactsTest&)> between;  // after the first step
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// GoogleTest finds this by argument type and prints the case's name where it would otherwise dump
// the object's bytes.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class TriggerContactsTest : public testing::UiFixture, public ::testing::WithParamInterface<ContactCase> {
public:
    // Places a box by its centre in scene coordinates. The position is set after the parent is
    // known, so a box made under a moved parent still lands at the given point.
    BoxCollider2D* collider(const std::string& name, float cx, float cy, float w, float h, GameObject* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent ? parent : canvas);
        o->setPosition({cx, cy, 0});
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = {w, h};
        return c;
    }
    // A collider that also reports: it gets the trigger flag and a listener writing to the
    // fixture's log.
    BoxCollider2D* trigger(const std::string& name, float cx, float cy, float w, float h, GameObject* parent = nullptr) {
        BoxCollider2D* c = collider(name, cx, cy, w, h, parent);
        c->isTrigger = true;
        c->gameObject().addComponent<Heard>()->log = &log;
        return c;
    }
    // Takes a path below the canvas, such as away/a. The result is dereferenced unchecked, so the
    // object must exist.
    GameObject& object(const std::string& path) { return *canvas->findPath(path); }
    GameObject* top() const { return canvas; }
    std::vector<std::string> log;
};

// Builds the arrangement, runs a frame and compares the log, then clears it, applies the change
// and compares again. Clearing in between keeps the second list to contacts of the second step.
TEST_P(TriggerContactsTest, StepsReportTheseContactsInThisOrder) {
    const ContactCase& c = GetParam();
    c.build(*this);
    frame();
    EXPECT_EQ(log, c.first) << "first step";
    log.clear();
    // Rows with nullptr here run the same arrangement twice, which shows that a lasting contact is
    // reported again in the next step.
    if (c.between) c.between(*this);
    frame();
    EXPECT_EQ(log, c.second) << "second step";
}

using T = TriggerContactsTest;
// Has to stand before kCases: globals in one source file are initialised in order, and the table
// copies this list.
const std::vector<std::string> kNone;

const ContactCase kCases[] = {
    {"Overlap", [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 580, 560, 50, 50); }, nullptr,
     {"area:a"}, {"area:a"}},
    // The area spans x 400..600; a box of width 100 centred at 650 starts at 600.
    {"EdgeContact", [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 650, 500, 100, 100); },
     nullptr, {"area:a"}, {"area:a"}},
    {"CornerContact", [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 650, 650, 100, 100); },
     nullptr, {"area:a"}, {"area:a"}},
    {"NoContact", [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 651, 500, 100, 100); },
     nullptr, kNone, kNone},
    {"FarAway", [](T& t) { t.trigger("area", 100, 100, 20, 20); t.collider("a", 1000, 1800, 10, 10); }, nullptr,
     kNone, kNone},
    // Turned 45 degrees, the square's corner reaches 141 from its centre: it touches a box
    // 130 away along x, but not one placed diagonally where only the upright square would.
    {"TurnedAreaReachesAlongItsCorner",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200)->gameObject().setLocalRotation(Quaternion::eulerZ(45));
         // This box spans x 630 to 640, beyond the upright square's edge at 600 but within the
         // turned corner's reach of 641.
         t.collider("a", 635, 500, 10, 10);
         // The nearest corner of this box is 90 away along both axes. The turned square covers
         // points whose two distances add up to at most 141, and 90 + 90 = 180 lies outside.
         t.collider("b", 595, 595, 10, 10);
     },
     nullptr, {"area:a"}, {"area:a"}},
    {"HiddenThenShown",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         // Hidden before the first step has run, so the trigger must not hear it until it is
         // shown.
         t.collider("a", 500, 500, 10, 10)->gameObject().setActive(false);
     },
     [](T& t) { t.object("a").setActive(true); }, kNone, {"area:a"}},
    {"ShownThenHidden",
     [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 500, 500, 10, 10); },
     [](T& t) { t.object("a").setActive(false); }, {"area:a"}, kNone},
    {"HiddenUnderAHiddenParent",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         GameObject* group = GameObject::create("group", t.top());
         t.collider("a", 500, 500, 10, 10, group);
         // The box's own active flag stays true. It is hidden through its parent, so the step has
         // to go by the state of the whole hierarchy.
         group->setActive(false);
     },
     [](T& t) { t.object("group").setActive(true); }, kNone, {"area:a"}},
    {"DisabledCollider",
     [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 500, 500, 10, 10)->setEnabled(false); },
     [](T& t) { t.object("a").getComponent<BoxCollider2D>()->setEnabled(true); }, kNone, {"area:a"}},
    {"HiddenTrigger",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200)->gameObject().setActive(false);
         t.collider("a", 500, 500, 10, 10);
     },
     [](T& t) { t.object("area").setActive(true); }, kNone, {"area:a"}},
    {"ColliderOnTheTriggersOwnObjectIsNeverReported",
     [](T& t) {
         // This second box lies inside the area but belongs to the same object, so it is left out.
         // The child below is an object of its own and is reported.
         t.trigger("area", 500, 500, 200, 200)->gameObject().addComponent<BoxCollider2D>()->size = {10, 10};
         t.collider("child", 500, 500, 10, 10, &t.object("area"));
     },
     nullptr, {"area:child"}, {"area:child"}},
    {"MovedInByItsParent",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         GameObject* group = GameObject::create("group", t.top());
         group->setPosition({0, 1000, 0});
         // The group stands at y 1000, so the box sits 500 above it. Moving the group to 0 brings
         // the box to 500, 500 without touching the box itself.
         t.collider("a", 500, 1500, 10, 10, group);
     },
     [](T& t) { t.object("group").setPosition({0, 0, 0}); }, kNone, {"area:a"}},
    {"MovedOutByItsGrandparentsScale",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         GameObject* outer = GameObject::create("outer", t.top());
         GameObject* inner = GameObject::create("inner", outer);
         // The scaled object is two levels up. Tripling its scale triples the box's distance from
         // it and carries the box out of the area, so a change must reach deeper descendants too.
         t.collider("a", 500, 500, 10, 10, inner);
     },
     [](T& t) { t.object("outer").setLocalScale({3, 3, 1}); }, {"area:a"}, kNone},
    {"MovedInByReparenting",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         GameObject* away = GameObject::create("away", t.top());
         away->setPosition({0, 1000, 0});
         GameObject::create("near", t.top())->setPosition({0, 0, 0});
         // The box's offset from its parent is 500, 500. Reparenting keeps that offset and not the
         // scene position, so under the new parent at the origin the box lands in the area.
         t.collider("a", 500, 1500, 10, 10, away);
     },
     [](T& t) { t.object("away/a").setParent(&t.object("near")); }, kNone, {"area:a"}},
    // A collider of size 0 takes its rectangle, stretched over its parent's: the parent's
    // rectangle growing brings it into the area.
    {"GrownByItsParentsRectangle",
     [](T& t) {
         t.trigger("area", 500, 500, 200, 200);
         GameObject* panel = GameObject::create("panel", t.top());
         panel->addRect().sizeDelta = {100, 100};
         // At width 100 the panel spans x 750 to 850, clear of the area's edge at 600. Widened to
         // 500 about its centre it starts at 550 and overlaps.
         panel->setPosition({800, 500, 0});
         GameObject* fill = GameObject::create("fill", panel);
         RectTransform& r = fill->addRect();
         r.anchorMin = {0, 0};
         r.anchorMax = {1, 1};
         // With anchors at opposite corners, a zero size difference makes the rectangle exactly as
         // large as the parent's.
         r.sizeDelta = {0, 0};
         fill->addComponent<BoxCollider2D>();
     },
     [](T& t) { t.object("panel").rect()->sizeDelta = {500, 100}; }, kNone, {"area:fill"}},
    {"ItsOwnSizeAndOffsetChanged",
     [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 800, 500, 10, 10); },
     [](T& t) {
         auto* c = t.object("a").getComponent<BoxCollider2D>();
         // The offset moves the centre from 800 to 650, and a width of 100 puts the left edge at
         // 600, just touching the area. Both changes are needed for the contact.
         c->offset = {-150, 0};
         c->size = {100, 10};
     },
     kNone, {"area:a"}},
    {"TheTriggerMovesOntoAStillCollider",
     [](T& t) { t.trigger("area", 100, 100, 50, 50); t.collider("a", 800, 1500, 10, 10); },
     [](T& t) { t.object("area").setPosition({800, 1500, 0}); }, kNone, {"area:a"}},
    // Contacts follow the order the colliders were enabled in, for the triggers and for
    // the colliders each one reports; re-enabling puts a collider last.
    {"SeveralCollidersInEnablingOrder",
     [](T& t) {
         // The area spans 300 to 700 on both axes. The boxes are made in the order c, a, out, b,
         // so sorting by name or by position would give a different list.
         t.trigger("area", 500, 500, 400, 400);
         t.collider("c", 650, 650, 10, 10);
         t.collider("a", 350, 350, 10, 10);
         t.collider("out", 900, 900, 10, 10);
         t.collider("b", 500, 500, 10, 10);
     },
     [](T& t) {
         auto* c = t.object("c").getComponent<BoxCollider2D>();
         // Both calls happen between two steps, so no step sees the box disabled. It still loses
         // its place and moves behind the others.
         c->setEnabled(false);
         c->setEnabled(true);
     },
     {"area:c", "area:a", "area:b"}, {"area:a", "area:b", "area:c"}},
    {"TwoTriggersSeeEachOtherAndTheSameCollider",
     [](T& t) {
         // The triggers share the edge at x 500, where the small box also lies. Each hears the
         // other, since a trigger is an ordinary collider to its neighbour. The left one was
         // enabled last and so reports last.
         t.trigger("right", 600, 500, 200, 200);
         t.collider("a", 500, 500, 10, 10);
         t.trigger("left", 400, 500, 200, 200);
     },
     nullptr, {"right:a", "right:left", "left:right", "left:a"}, {"right:a", "right:left", "left:right", "left:a"}},
    // The first trigger destroys what it hears: the second no longer hears it in that
    // step, and neither does in the next.
    {"DestroyedWhileReported",
     [](T& t) {
         t.trigger("first", 500, 500, 200, 200)->gameObject().getComponent<Heard>()->destroyOnContact = "a";
         t.collider("a", 500, 500, 10, 10);
         // Comes right after the destroyed box in the order, so it would be missed if the removal
         // shifted the colliders still to be visited.
         t.collider("b", 510, 500, 10, 10);
         t.trigger("second", 500, 500, 200, 200);
     },
     nullptr, {"first:a", "first:b", "first:second", "second:first", "second:b"},
     {"first:b", "first:second", "second:first", "second:b"}},
    {"DestroyedBetweenSteps",
     [](T& t) { t.trigger("area", 500, 500, 200, 200); t.collider("a", 500, 500, 10, 10); t.collider("b", 520, 500, 10, 10); },
     [](T& t) { Engine::current().destroy(t.object("a")); }, {"area:a", "area:b"}, {"area:b"}},
};

// The case name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, TriggerContactsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

// Many boxes on a grid of 50 units, sized in hundreds, some turned and scaled, so that
// edges and corners touch all over: every trigger hears exactly the colliders of other
// objects its box overlaps, in the order they were enabled.
class CrowdedContactsTest : public testing::UiFixture {};

// Compares the step's result with a plain check of every pair, so a shortcut in the step that
// drops, repeats or reorders contacts shows up.
TEST_F(CrowdedContactsTest, EveryTriggerHearsEveryOverlappingColliderInEnablingOrder) {
    std::vector<std::string> log;
    std::vector<BoxCollider2D*> all;
    // A fixed start value gives the same crowd in each run, so a failure can be repeated.
    std::uint32_t seed = 7;
    auto next = [&](std::uint32_t n) {
        // Unsigned arithmetic wraps around by definition. The lowest 8 bits are dropped because
        // they repeat quickly in this kind of generator. The first draw turns 7 into 1025555898,
        // shifted to 4006077, and modulo 20 that is 17.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const float turns[] = {0, 90, 180, 45, -45};
    const float scales[] = {0.5f, 1, 2};
    for (int i = 0; i < 150; ++i) {
        GameObject* o = GameObject::create("c" + std::to_string(i), canvas);
        // Values in braces are evaluated from left to right, so x is drawn before y on any
        // compiler. The first box thus gets x = 50 * 17 = 850.
        o->setPosition({50.0f * static_cast<float>(next(20)), 50.0f * static_cast<float>(next(30)), 0});
        o->setLocalRotation(Quaternion::eulerZ(turns[next(5)]));
        // Drawn once and used for both axes, so the boxes stay rectangles when turned.
        const float k = scales[next(3)];
        o->setLocalScale({k, k, 1});
        auto* c = o->addComponent<BoxCollider2D>();
        c->size = {100.0f * static_cast<float>(1 + next(3)), 100.0f * static_cast<float>(1 + next(2))};
        // About one box in four becomes a trigger. The others are there to be heard.
        if (next(4) == 0) {
            c->isTrigger = true;
            o->addComponent<Heard>()->log = &log;
        }
        // Creation order is also enabling order, so walking this list gives the order the contacts
        // should come in.
        all.push_back(c);
    }
    frame();
    std::vector<std::string> expected;
    for (BoxCollider2D* t : all) {
        if (!t->isTrigger) continue;
        for (BoxCollider2D* o : all) {
            // Each object here has a single collider, so leaving out the trigger itself is enough
            // to leave out its own object. Two overlapping triggers give two entries, one from
            // each side.
            if (o != t && t->sceneBox().overlaps(o->sceneBox())) {
                expected.push_back(t->gameObject().name() + ":" + o->gameObject().name());
            }
        }
    }
    // Without this, an arrangement with hardly any overlaps could pass while testing next to
    // nothing.
    EXPECT_GT(expected.size(), 100u);  // the crowd is crowded
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace lirabelle
