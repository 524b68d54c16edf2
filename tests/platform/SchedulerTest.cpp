/*
 * Drives the engine with fixed simulated frames and checks when delayed calls, repeating calls and
 * coroutines run, and what ends them early. The fixture owns an engine and one object whose
 * component records its calls in a list, so a test schedules work, steps some frames, then
 * compares the list, a counter or the log. The coroutines at namespace scope are the bodies that
 * the routine tests start. The last two tests build their own engine and cover the per-type
 * instance registry, including its behaviour across a scene change.
 */
#include "platform/core/Scheduler.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TestComponents.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SharedInstances.hpp"

namespace lirabelle {
namespace {

using testing::Controlador;
constexpr float kFrame = 1 / 60.0f;

struct SchedulerTest : ::testing::Test {
    SchedulerTest() {
        // Members are constructed before this body runs, so the engine already exists when the
        // object is created. The log is reached through static calls, so its lines are cleared to
        // keep an earlier test's output from satisfying a later Log::contains check.
        testing::registerTestComponents();
        Log::setQuiet(true);
        Log::clearLines();
        obj = GameObject::create("ControlJuego");
        ctl = obj->addComponent<Controlador>();
    }
    void frames(int n) {
        // Time advances only by the step passed in, so the results don't depend on how fast the
        // machine runs.
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    Engine engine;
    GameObject* obj;
    Controlador* ctl;
};

TEST_F(SchedulerTest, InvokeByNameRunsAfterItsDelayInSimulatedTime) {
    engine.step(kFrame);
    ctl->invoke("cerrar", 0.7f);
    EXPECT_TRUE(ctl->isInvoking("cerrar"));
    frames(41);  // 0.683 s
    EXPECT_TRUE(ctl->calls.empty());
    frames(1);  // 0.7 s
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"cerrar()"}));
    EXPECT_FALSE(ctl->isInvoking("cerrar"));
    frames(120);
    EXPECT_EQ(ctl->calls.size(), 1u);
}

TEST_F(SchedulerTest, CancelledByNameOrWithItsComponent) {
    ctl->invoke("cerrar", 0.5f);
    // With a callable given, the name serves as the label for cancelling and logging; without one,
    // as for "cerrar", it selects an operation of the component.
    ctl->invoke("otro", 0.5f, [this] { ctl->calls.push_back("otro"); });
    ctl->cancelInvoke("cerrar");
    frames(60);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"otro"}));

    ctl->invoke("cerrar", 0.5f);
    engine.destroy(*obj);  // outside a frame: at once
    frames(60);            // nothing runs on a destroyed component
    EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
}

TEST_F(SchedulerTest, UnknownOperationIsLoggedNotScheduled) {
    // The name is looked up when invoke is called, so the failure shows at once, with no frame
    // stepped.
    ctl->invoke("volar", 0.1f);
    EXPECT_TRUE(Log::contains("has no operation \"volar\""));
    EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
}

TEST_F(SchedulerTest, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    int n = 0;
    ctl->invokeRepeating("tick", 1.0f, 0.5f, [&] { ++n; });
    frames(60);
    // The first delay and the period are separate: 60 frames reach 1.0 s and give one call, and
    // the next 60 add those at 1.5 s and 2.0 s, making 3.
    EXPECT_EQ(n, 1);
    frames(60);
    EXPECT_EQ(n, 3);
    ctl->cancelInvoke("tick");
    frames(60);
    EXPECT_EQ(n, 3);
}

TEST_F(SchedulerTest, AThrowingDelayedCallIsLoggedAndOthersStillRun) {
    // Both calls fall due after the same delay, about 6 frames, so the exception from "a" must be
    // caught per call for "b" to run.
    ctl->invoke("a", 0.1f, [] { throw std::runtime_error("boom"); });
    ctl->invoke("b", 0.1f, [this] { ctl->calls.push_back("b"); });
    frames(10);
    EXPECT_EQ(ctl->calls, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(Log::contains("error in delayed call \"a\" of Controlador on ControlJuego: boom"));
}

// The coroutine holds references, not copies, so the vector and the clock must outlive its last
// resumption.
Routine waitsThenRecords(std::vector<std::string>& out, const Clock& clock) {
    out.push_back("first");
    co_await WaitSeconds{1.0f};
    out.push_back("after 1 s at frame " + std::to_string(clock.frameCount()));
    co_await NextFrame{};
    out.push_back("next frame " + std::to_string(clock.frameCount()));
}

TEST_F(SchedulerTest, RoutinesRunToTheirFirstWaitThenResumeOnTime) {
    std::vector<std::string> out;
    engine.step(kFrame);  // frame 1, t = 1/60
    // The body runs up to its first co_await inside startRoutine, which is why "first" is there
    // before another frame is stepped. The wait counts from t = 1/60, so it ends at 61/60 s.
    ctl->startRoutine(waitsThenRecords(out, engine.clock()));
    EXPECT_EQ(out, (std::vector<std::string>{"first"}));
    frames(59);  // frame 60, t = 1.0 - exactly 1 s later only at frame 61
    EXPECT_EQ(out.size(), 1u);
    frames(1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "after 1 s at frame 61");
    frames(1);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2], "next frame 62");
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

Routine afterDraw(std::vector<std::string>& out) {
    co_await WaitForEndOfFrame{};
    out.push_back("drawn");
}

TEST_F(SchedulerTest, EndOfFrameWaitResumesAfterTheFrameIsDrawn) {
    std::vector<std::string> out;
    // The frame's phases are called one by one instead of through step, so that "draw" can be
    // recorded between the scheduled work and the end of the frame.
    engine.beginFrame(kFrame);
    engine.runUpdates();
    ctl->startRoutine(afterDraw(out));
    engine.runScheduled();
    out.push_back("draw");  // the application loop draws here
    engine.endFrame();
    EXPECT_EQ(out, (std::vector<std::string>{"draw", "drawn"}));
}

Routine throwsLater() {
    // Waiting first puts the throw in a later resumption by the engine, not in the startRoutine
    // call.
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
}

TEST_F(SchedulerTest, ARoutineThatThrowsIsLoggedAndDropped) {
    ctl->startRoutine(throwsLater());
    frames(2);
    EXPECT_TRUE(Log::contains("error in routine of Controlador on ControlJuego: routine broke"));
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

Routine forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(SchedulerTest, RoutinesStopWhenStoppedOrTheirObjectIsHidden) {
    int ticks = 0;
    RoutineId id = ctl->startRoutine(forever(ticks));
    frames(3);
    // One tick comes from startRoutine itself and one from each of the 3 frames.
    EXPECT_EQ(ticks, 4);
    ctl->stopRoutine(id);
    frames(3);
    EXPECT_EQ(ticks, 4);
    ctl->startRoutine(forever(ticks));
    obj->setActive(false);
    frames(3);
    // Only the immediate tick of the new start is added, taking 4 to 5; hiding the object ends the
    // routine before it can resume.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
    obj->setActive(true);
    ctl->startRoutine(forever(ticks));
    obj->setActive(false);  // hidden and shown again before it resumes: it still ends
    obj->setActive(true);
    frames(3);
    EXPECT_EQ(ticks, 6);
    ctl->startRoutine(forever(ticks));
    ctl->setEnabled(false);  // a disabled component's routines go on
    frames(2);
    // From 6, the start adds one and the two frames add two more, giving 9 although the component
    // is disabled.
    EXPECT_EQ(ticks, 9);
}

class Unico : public Component {
public:
    // The first instance to awake takes the entry for its type; a later one finds it taken and
    // destroys itself.
    void awake() override { Engine::current().instances().claimOrDestroySelf(this); }
};

TEST(SharedInstancesTest, ASecondCopyDestroysItselfAndTheFirstOutlivesSceneChanges) {
    Log::setQuiet(true);
    Engine engine;
    GameObject* first = GameObject::create("intro");
    auto* u1 = first->addComponent<Unico>();
    engine.scenes().dontDestroyOnLoad(*first);
    EXPECT_EQ(engine.instances().get<Unico>(), u1);
    engine.scenes().replaceWithEmpty("Start");
    EXPECT_EQ(engine.instances().get<Unico>(), u1);
    EXPECT_EQ(GameObject::find("intro"), first);

    GameObject* second = GameObject::create("intro");
    second->addComponent<Unico>();
    engine.step(kFrame);
    EXPECT_EQ(engine.instances().get<Unico>(), u1);
    // The kept object isn't counted among the active scene's top-level objects, so zero here means
    // that the second one was removed.
    EXPECT_EQ(engine.scenes().active().topLevel().size(), 0u);  // the copy is gone

    engine.destroy(*first);
    EXPECT_EQ(engine.instances().get<Unico>(), nullptr);  // the entry dies with it
}

// Entries are keyed by type, so two components of one type compete for a single slot: claim
// refuses when it is taken, while set overwrites it.
TEST(SharedInstancesTest, ClaimKeepsTheFirstAndSetReplaces) {
    Engine engine;
    GameObject* o = GameObject::create("o");
    auto* a = o->addComponent<Controlador>();
    auto* b = o->addComponent<Controlador>();
    SharedInstances& si = engine.instances();
    EXPECT_TRUE(si.claim(a));
    EXPECT_FALSE(si.claim(b));
    EXPECT_EQ(si.get<Controlador>(), a);
    si.set(b);
    EXPECT_EQ(si.get<Controlador>(), b);
    si.clear(a);  // not the instance: no effect
    EXPECT_EQ(si.get<Controlador>(), b);
}

}  // namespace
}  // namespace lirabelle
