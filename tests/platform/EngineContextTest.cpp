// Two engines in one process: each has its own colliders, screen, drawn screen, input,
// event system and services, and the accessors game code uses reach the current one's.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {
namespace {

// Records the other collider's name on each stay callback. Names accumulate from step to step, so
// an exact comparison of `seen` also checks how many callbacks one step made.
struct Contacts : Component, TriggerListener {
    std::vector<std::string> seen;
    void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D&) override { seen.push_back(other.gameObject().name()); }
};

// No engine is passed in: the object goes to whichever engine is current. Callers must therefore
// make A's colliders before they construct B.
BoxCollider2D* collider(const std::string& name, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::create(name);
    o->setPosition({at.x, at.y, 0});
    auto* c = o->addComponent<BoxCollider2D>();
    c->size = size;
    return c;
}

TEST(EngineContext, ATriggerOfOneEngineNeverSeesTheCollidersOfAnother) {
    Log::setQuiet(true);
    Engine a;
    BoxCollider2D* area = collider("areaA", {500, 500}, {300, 300});
    area->isTrigger = true;
    auto* contacts = area->gameObject().addComponent<Contacts>();
    BoxCollider2D* inside = collider("insideA", {520, 520}, {20, 20});

    Engine b;
    // Made after B, so it belongs to B. It shares the position of A's trigger and is larger, 400
    // against 300, so a collider list common to both engines would show up as an extra "overB" in
    // A's contacts.
    BoxCollider2D* overB = collider("overB", {500, 500}, {400, 400});  // covers all of A's
    BoxCollider2D* triggerB = collider("triggerB", {500, 500}, {50, 50});
    triggerB->isTrigger = true;
    auto* contactsB = triggerB->gameObject().addComponent<Contacts>();

    EXPECT_EQ(Physics2D::colliders(a), (std::vector<BoxCollider2D*>{area, inside}));
    EXPECT_EQ(Physics2D::colliders(b), (std::vector<BoxCollider2D*>{overB, triggerB}));
    Physics2D::step(a);
    // One step, one entry: the trigger reports the collider inside it once and doesn't report
    // itself.
    EXPECT_EQ(contacts->seen, (std::vector<std::string>{"insideA"}));
    EXPECT_TRUE(contactsB->seen.empty()) << "a step of A runs no trigger of B";
    Physics2D::step(b);
    EXPECT_EQ(contactsB->seen, (std::vector<std::string>{"overB"}));

    // The queries without an engine look at the current one (B) only.
    EXPECT_EQ(Physics2D::overlapPointAll({600, 600}), (std::vector<BoxCollider2D*>{overB}));
    // Naming the engine overrides the current one: B is current and has overB at this point, yet
    // the answer is A's trigger. The small insideA box around 520 doesn't reach 600.
    EXPECT_EQ(Physics2D::overlapPoint(a, {600, 600}), area);

    // A collider of B that goes leaves A's list as it was.
    b.destroy(overB->gameObject());
    // Read straight after the destroy, with no step between, so the list must drop the collider at
    // once.
    EXPECT_EQ(Physics2D::colliders(b), (std::vector<BoxCollider2D*>{triggerB}));
    EXPECT_EQ(Physics2D::colliders(a), (std::vector<BoxCollider2D*>{area, inside}));
}

TEST(EngineContext, CollidersOfAnEngineThatWentAreNotQueriedByTheNext) {
    Log::setQuiet(true);
    {
        // The block ends A before B is constructed. The later query at 500, 500 is the old
        // collider's own position, so a leftover entry would give a non-null answer.
        Engine a;
        collider("left", {500, 500}, {300, 300});
    }
    Engine b;
    EXPECT_TRUE(Physics2D::colliders().empty());
    EXPECT_EQ(Physics2D::overlapPoint({500, 500}), nullptr);
}

// What one engine was given, read back through the accessors game code calls.
struct Given {
    // Declaration order matters. Members are destroyed in reverse, so services, events and input
    // go before the scaler and texture that were set up ahead of them.
    CanvasScaler scaler;
    Texture drawn{2, 2};
    // Optional, so that these three can be constructed in the constructor body once the screen is
    // set, and so that a test can end one of them early with reset().
    std::optional<Input> input;
    std::optional<EventSystem> events;
    std::optional<GameServices> services;

    // The given engine must be the current one here. Just the services are installed into it by
    // name; the screen, screen source, input and event system are set up without naming an engine.
    explicit Given(Engine& engine, int width, int height) : scaler(width, height) {
        Canvas::setScreen(scaler);
        // The lambda keeps `this`, so a Given has to stay at its address for as long as the source
        // may be asked.
        ScreenSource::set([this] { return &drawn; });
        input.emplace(scaler);
        events.emplace(*input);
        services.emplace(scriptedServices);
        services->installInto(engine);
    }
};

// Pairs what an accessor returns with the object a Given holds. Both sides become untyped
// addresses, so one loop can compare different types, and the comparison is by identity.
struct Accessor {
    const char* name;
    std::function<const void*()> current;  // what game code reaches now, or null
    // Dereferences the optional, so it must not be called for a member that has been reset.
    std::function<const void*(const Given&)> given;
};

// Built on the first call and then shared. An accessor added here is checked by each test that
// loops over the list.
const std::vector<Accessor>& accessors() {
    static const std::vector<Accessor> list = {
        {"Input::current", [] { return static_cast<const void*>(Input::current()); },
         [](const Given& r) { return static_cast<const void*>(&*r.input); }},
        {"EventSystem::current", [] { return static_cast<const void*>(EventSystem::current()); },
         [](const Given& r) { return static_cast<const void*>(&*r.events); }},
        {"GameServices::currentOrNull", [] { return static_cast<const void*>(GameServices::currentOrNull()); },
         [](const Given& r) { return static_cast<const void*>(&*r.services); }},
        {"ScreenSource::current", [] { return static_cast<const void*>(ScreenSource::current()); },
         [](const Given& r) { return static_cast<const void*>(&r.drawn); }},
    };
    return list;
}

TEST(EngineContext, EachEngineHasItsOwnScreenInputEventsAndServices) {
    Log::setQuiet(true);
    Engine a;
    Given runA(a, 1536, 2048);
    {
        Engine b;
        // runA is already set up at this point, so null shows that a new engine starts empty and
        // does not inherit from the one before.
        for (const Accessor& x : accessors()) EXPECT_EQ(x.current(), nullptr) << x.name << " in a new engine";
        EXPECT_EQ(Canvas::screen().screenHeight(), 1920) << "a new engine follows the reference screen until told";

        Given runB(b, 1080, 2400);
        for (const Accessor& x : accessors()) {
            EXPECT_EQ(x.current(), x.given(runB)) << x.name;
            EXPECT_NE(x.current(), x.given(runA)) << x.name;
        }
        EXPECT_EQ(Canvas::screen().screenHeight(), 2400);
        // Reads A through its own context while B is still current.
        EXPECT_EQ(a.context().screen().screenHeight(), 2048) << "B's screen is not A's";
        EXPECT_EQ(a.context().services(), &*runA.services);
    }
    // runB was declared after b, so it went first and then its engine. A is current again without
    // any call to make it so.
    for (const Accessor& x : accessors()) EXPECT_EQ(x.current(), x.given(runA)) << x.name << " once B went";
    EXPECT_EQ(Canvas::screen().screenHeight(), 2048);
}

TEST(EngineContext, WhatGoesBeforeItsEngineIsNoLongerReached) {
    Log::setQuiet(true);
    Engine a;
    {
        Given run(a, 1080, 1920);
        // Asserts a starting state that is not null; otherwise the null checks after the resets
        // would prove nothing.
        for (const Accessor& x : accessors()) ASSERT_NE(x.current(), nullptr) << x.name;
        // Events go before the input they were built from, the reverse of the order in which Given
        // made them.
        run.events.reset();
        run.input.reset();
        run.services.reset();
        EXPECT_EQ(Input::current(), nullptr);
        EXPECT_EQ(EventSystem::current(), nullptr);
        EXPECT_EQ(GameServices::currentOrNull(), nullptr);
        // The two lookups differ on absence: currentOrNull returns null, while current throws.
        EXPECT_THROW(GameServices::current(), std::logic_error);
    }
}

TEST(EngineContext, AnEngineThatGoesOutOfTurnLeavesTheOthersCurrentAndNoneDangling) {
    struct Caso {
        const char* name;
        bool olderGoesFirst;
    };
    // With the older gone first, the newer was current and must remain so. With the newer gone
    // first, being current has to fall back to the older.
    for (const Caso& c : {Caso{"the older goes first", true}, Caso{"the newer goes first", false}}) {
        SCOPED_TRACE(c.name);
        // Also guards the second round: the first must have left no engine behind.
        ASSERT_EQ(Engine::currentOrNull(), nullptr);
        auto older = std::make_unique<Engine>();
        auto newer = std::make_unique<Engine>();
        EXPECT_EQ(Engine::currentOrNull(), newer.get());
        // Taken before either reset. It points at the engine that survives the first one, so it is
        // valid for both checks that follow.
        Engine* stays = c.olderGoesFirst ? newer.get() : older.get();
        (c.olderGoesFirst ? older : newer).reset();
        EXPECT_EQ(Engine::currentOrNull(), stays);
        EXPECT_EQ(Engine::running(), (std::vector<Engine*>{stays}));
        (c.olderGoesFirst ? newer : older).reset();
        EXPECT_EQ(Engine::currentOrNull(), nullptr);
        EXPECT_THROW(Engine::current(), std::logic_error);
    }
}

TEST(EngineContext, AnInputThatOutlivesItsEngineIsNotTheNextEnginesInput) {
    // Declared outside the block so that it outlives A. It also outlives B, since locals are
    // destroyed in reverse order.
    std::optional<Input> input;
    {
        Engine a;
        input.emplace();
        EXPECT_EQ(Input::current(), &*input);
    }
    Engine b;
    // The input object still exists here, but it was registered with A, so B must not report it.
    EXPECT_EQ(Input::current(), nullptr);
}

}  // namespace
}  // namespace lirabelle
