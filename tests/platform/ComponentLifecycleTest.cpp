/*
 * Steps a real Engine and checks when component hooks run, mostly by having a probe append its
 * label and hook name to a shared list. A file-wide pointer leads to that list only while an
 * Events object lives, so a test that wants the record creates one before its engine. Most tests
 * run whole frames with step, while those about destruction call beginFrame and endFrame
 * themselves to act between the phases. The last test watches object lifetime through a flag
 * instead, set by one component and read by another during teardown.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {
namespace {

// Null while no Events object lives; note then drops the entry, so a probe also works in tests
// that keep no record.
std::vector<std::string>* g_events = nullptr;

void note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

class Probe : public Component {
public:
    std::string label = "probe";
    bool throwInStart = false;
    bool throwInUpdate = false;
    int updates = 0;
    void awake() override { note(label + ".awake"); }
    void onEnable() override { note(label + ".enable"); }
    void start() override {
        note(label + ".start");
        if (throwInStart) throw std::runtime_error("start broke");
    }
    void update() override {
        // Counted before the throw, so a failing update still shows that it was called. Updates
        // are counted rather than noted, which keeps the event lists independent of the number of
        // frames.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("update broke");
    }
    void onDisable() override { note(label + ".disable"); }
    void onDestroy() override { note(label + ".destroy"); }
};

// A type of its own, so that the registry can give it a start order different from that of Probe.
class Early : public Probe {};

// Declare it before the Engine: locals are destroyed in reverse order, so hooks that run while the
// engine is torn down still find a living list.
struct Events {
    std::vector<std::string> list;
    Events() { g_events = &list; }
    ~Events() { g_events = nullptr; }
};

TEST(ComponentLifecycleTest, AwakeAtOnceStartBeforeFirstUpdateDestroyAtEndOfFrame) {
    Events ev;
    Engine engine;
    GameObject* o = GameObject::create("o");
    auto* p = o->addComponent<Probe>();
    EXPECT_EQ(ev.list, (std::vector<std::string>{"probe.awake", "probe.enable"}));
    EXPECT_FALSE(p->started());
    engine.step(1 / 60.0f);
    EXPECT_TRUE(p->started());
    EXPECT_EQ(p->updates, 1);

    // The frame is split by hand so that destroy falls after its beginning but before its updates.
    engine.beginFrame(1 / 60.0f);
    engine.destroy(*o);
    EXPECT_TRUE(o->destroyPending());
    EXPECT_EQ(GameObject::find("o"), nullptr);  // hidden from look-ups at once
    engine.runUpdates();
    EXPECT_EQ(p->updates, 1);  // no update once destroyed
    EXPECT_EQ(ev.list.back(), "probe.start");  // nothing torn down before the flush
    engine.endFrame();
    EXPECT_EQ(ev.list, (std::vector<std::string>{"probe.awake", "probe.enable", "probe.start", "probe.disable", "probe.destroy"}));
    EXPECT_TRUE(engine.scenes().active().topLevel().empty());
}

TEST(ComponentLifecycleTest, InactiveObjectsAwakeWhenFirstShown) {
    Events ev;
    Engine engine;
    GameObject* panel = GameObject::create("panel");
    // Hidden before the component is added, otherwise awake would run inside addComponent.
    panel->setActive(false);
    auto* p = panel->addComponent<Probe>();
    engine.step(0.1f);
    EXPECT_TRUE(ev.list.empty());
    panel->setActive(true);
    EXPECT_EQ(ev.list, (std::vector<std::string>{"probe.awake", "probe.enable"}));
    engine.step(0.1f);
    EXPECT_TRUE(p->started());
    // Hiding and showing again adds just disable and enable; awake and start are not repeated.
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(ev.list, (std::vector<std::string>{"probe.awake", "probe.enable", "probe.start", "probe.disable", "probe.enable"}));
}

TEST(ComponentLifecycleTest, DeclaredStartOrderComesBeforeCreationOrder) {
    ComponentRegistry::global().define<Probe>("Probe");
    // Early is created second below, so creation order alone would start it last; -10 moves it
    // ahead of Probe, which declares no order.
    ComponentRegistry::global().define<Early>("Early").startOrder(-10);
    Events ev;
    Engine engine;
    GameObject* o = GameObject::create("o");
    o->addComponent<Probe>()->label = "late";
    o->addComponent<Early>()->label = "early";
    // The labels are set after addComponent has already noted awake and enable under the name
    // "probe", so those entries are dropped.
    ev.list.clear();
    engine.step(0.1f);
    EXPECT_EQ(ev.list, (std::vector<std::string>{"early.start", "late.start"}));
}

TEST(ComponentLifecycleTest, ExceptionsInStartAndUpdateAreLoggedWithTheObjectAndTheGameGoesOn) {
    Log::setQuiet(true);
    // The log is shared, so old lines are cleared to keep contains from matching another test's
    // output.
    Log::clearLines();
    Engine engine;
    GameObject* a = GameObject::create("Roto");
    auto* broken = a->addComponent<Probe>();
    broken->throwInStart = true;
    broken->throwInUpdate = true;
    GameObject* b = GameObject::create("Sano");
    auto* fine = b->addComponent<Probe>();
    engine.step(0.1f);
    engine.step(0.1f);
    EXPECT_EQ(fine->updates, 2);
    EXPECT_EQ(broken->updates, 2);  // it keeps being called, as the state it reached allows
    EXPECT_TRUE(Log::contains("ERROR: error in start of"));
    EXPECT_TRUE(Log::contains("on Roto: start broke"));
    EXPECT_TRUE(Log::contains("on Roto: update broke"));
}

TEST(ComponentLifecycleTest, DestroyedSubtreeIsTakenApartOnceEvenWhenQueuedTwice) {
    Events ev;
    Engine engine;
    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child", parent);
    child->addComponent<Probe>()->label = "child";
    engine.beginFrame(0.1f);
    // The child is queued directly, then through its parent, then directly again; one destroy
    // event must result.
    engine.destroy(*child);
    engine.destroy(*parent);
    engine.destroy(*child);
    engine.endFrame();
    EXPECT_EQ(std::count(ev.list.begin(), ev.list.end(), "child.destroy"), 1);
    EXPECT_TRUE(engine.scenes().active().topLevel().empty());
}

TEST(ComponentLifecycleTest, DestroyAfterADelayAndSixtyFramesMakeOneSecond) {
    Engine engine;
    GameObject* o = GameObject::create("efecto");
    o->addComponent<Probe>();
    engine.destroyAfter(*o, 1.0f);
    // After 59 steps about 0.983 s have passed. Sixty rounded floats need not add up to exactly 1,
    // yet the sixtieth step must be the one that removes the object.
    for (int i = 0; i < 59; ++i) engine.step(1 / 60.0f);
    EXPECT_NE(GameObject::find("efecto"), nullptr);
    engine.step(1 / 60.0f);
    EXPECT_EQ(GameObject::find("efecto"), nullptr);
    EXPECT_TRUE(engine.scenes().active().topLevel().empty());
}

TEST(ComponentLifecycleTest, ComponentsAddedToHiddenOrDisabledWaitForTheirStart) {
    Events ev;
    Engine engine;
    GameObject* o = GameObject::create("o");
    auto* p = o->addComponent<Probe>();
    // Awake has already run in addComponent, so disabling here holds back start and update alone.
    p->setEnabled(false);
    engine.step(0.1f);
    EXPECT_FALSE(p->started());
    EXPECT_EQ(p->updates, 0);
    p->setEnabled(true);
    engine.step(0.1f);
    EXPECT_TRUE(p->started());
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(std::count(ev.list.begin(), ev.list.end(), "probe.awake"), 1);
}

}  // namespace
}  // namespace lirabelle

namespace lirabelle {
namespace {

// Holds a component of another top-level object and lets go of it when destroyed.
bool g_vecinoVivo = false;
std::vector<std::string> g_vistos;
class Vecino : public Component {
public:
    // The flag follows construction and destruction of the C++ object, not its hooks, so it tells
    // whether the memory is still valid.
    Vecino() { g_vecinoVivo = true; }
    ~Vecino() override { g_vecinoVivo = false; }
};
class Usuario : public Component {
public:
    Vecino* vecino = nullptr;
    // Reads the flag instead of following the pointer, which would be undefined behaviour if the
    // neighbour had already been deleted.
    void onDestroy() override { g_vistos.push_back(g_vecinoVivo ? "vivo" : "borrado"); }
};

TEST(ComponentLifecycleTest, TearingDownAllObjectsRunsEveryOnDestroyBeforeAnyObjectGoes) {
    for (bool usuarioPrimero : {false, true}) {
        g_vistos.clear();
        {
            Engine engine;
            // The user is on "A" and the neighbour on "B" in both rounds; just the creation order
            // changes, so a teardown that deletes objects one by one fails in one of them.
            GameObject* a = GameObject::create(usuarioPrimero ? "A" : "B");
            GameObject* b = GameObject::create(usuarioPrimero ? "B" : "A");
            Usuario* u = (usuarioPrimero ? a : b)->addComponent<Usuario>();
            u->vecino = (usuarioPrimero ? b : a)->addComponent<Vecino>();
            engine.step(1.0f / 60.0f);
        }
        EXPECT_EQ(g_vistos, std::vector<std::string>{"vivo"}) << (usuarioPrimero ? "user first" : "neighbour first");
    }
}

}  // namespace
}  // namespace lirabelle
