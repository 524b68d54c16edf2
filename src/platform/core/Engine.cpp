/*
 * Runs the frame and the lifecycle hooks of components. One frame is step(): beginFrame() advances
 * the clock and runs queued starts, then come updates, due delayed calls and endFrame(), which
 * carries out destructions and scene changes; a caller making these calls itself must keep that
 * order. destroy() marks and queues, and flushDestroyed() does the removal, at once only when no
 * frame is open (inFrame_) and no hook is running (depth_). Hooks go through guarded(), so one
 * that throws does not stop the others.
 */
#include "platform/core/Engine.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Contained.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/Audio.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {
namespace {

// The engines alive, oldest first; the last is current. An engine that goes out of order
// leaves the others as they were.
std::vector<Engine*>& runningEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

// Runs one lifecycle call of c; an escaping exception is logged with the object's name.
// The description is only built when something went wrong: this runs for every component
// every frame.
template <class F>
void guarded(const char* phase, Component& c, F&& fn) {
    try {
        fn();
    } catch (...) {
        logEscapedException(std::string(phase) + " of " + c.typeName(), &c.gameObject(), std::current_exception());
    }
}

int startOrderOf(const Component& c) {
    const ComponentType* t = ComponentRegistry::global().typeOf(c);
    return t ? t->startOrder : 0;
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // Registered first, so current() already finds this engine while its parts are built.
    runningEngines().push_back(this);
    try {
        resources_ = std::make_unique<ResourceStore>(config_.assetsDir);
        audio_ = std::make_unique<Audio>(config_.assetsDir);
        scenes_ = std::make_unique<SceneManager>(*this);
    } catch (...) {
        // The destructor does not run after a throwing constructor, so the entry is removed here.
        std::erase(runningEngines(), this);
        throw;
    }
}

Engine::~Engine() {
    // Scenes go first so that components can still reach the engine in their destructors.
    scenes_.reset();
    std::erase(runningEngines(), this);
}

Engine& Engine::current() {
    Engine* e = currentOrNull();
    if (!e) throw std::logic_error("no engine is running");
    return *e;
}

Engine* Engine::currentOrNull() {
    const auto& engines = runningEngines();
    return engines.empty() ? nullptr : engines.back();
}

const std::vector<Engine*>& Engine::running() { return runningEngines(); }

void Engine::beginFrame(float deltaSeconds) {
    // From here on destroys are held until endFrame(). Starts come last, so components queued
    // during the load step start in this same frame.
    inFrame_ = true;
    clock_.advance(deltaSeconds);
    scheduler_.newFrame(clock_.time());
    scenes_->stepLoads();
    startPending();
}

void Engine::startPending() {
    // Starts may make objects whose components also start before this frame's updates.
    for (int round = 0; round < 16 && !toStart_.empty(); ++round) {
        // Swapped out because start() may add to toStart_; additions wait for the next round. What
        // is left after 16 rounds stays queued for a later call, so starts that keep making more
        // cannot hold up the frame.
        std::vector<Component*> batch;
        batch.swap(toStart_);
        // Lower start order goes first, then the older component: with orders 0, -10, 0 and
        // creation numbers 5, 9, 2, the second starts first, then the third, then the first.
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            int pa = startOrderOf(*a), pb = startOrderOf(*b);
            return pa != pb ? pa < pb : a->order_ < b->order_;
        });
        // Cleared before any start runs, so a component skipped below for being inactive can be
        // queued again when it becomes active.
        for (Component* c : batch) c->startQueued_ = false;
        for (Component* c : batch) {
            if (c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            ++depth_;
            guarded("start", *c, [c] { c->start(); });
            --depth_;
        }
    }
    if (!inFrame_) flushDestroyed();
}

// Walks the tree without recursion, parents before children. Children are pushed last to first so
// that the first is popped first: a root with A (holding A1) and B gives root, A, A1, B.
// activeOnly skips an inactive object and everything below it, but does not look above obj.
void Engine::collectComponents(GameObject& obj, std::vector<Component*>& out, bool activeOnly) {
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (activeOnly && !o->activeSelf()) continue;
        for (auto& c : o->components()) out.push_back(c.get());
        for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->childAt(i));
    }
}

void Engine::runUpdates() {
    // The list is fixed before the first update, so objects made during the pass wait for the next
    // frame.
    std::vector<Component*> list;
    collectComponents(scenes_->active().root(), list, true);
    collectComponents(scenes_->persistent().root(), list, true);
    ++depth_;
    for (Component* c : list) {
        // Components destroyed during this pass are still in memory until endFrame().
        if (!c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
        guarded("update", *c, [c] { c->update(); });
    }
    --depth_;
}

void Engine::runScheduled() {
    // Makes a destroy from a delayed call queue even outside a frame, so no component is freed
    // while runDue() is working.
    ++depth_;
    scheduler_.runDue(clock_.time());
    --depth_;
}

void Engine::endFrame() {
    ++depth_;
    scheduler_.runEndOfFrame(clock_.time());
    --depth_;
    flushDestroyed();
    // The frame's own destroys finish before the scene changes; the second flush takes what the
    // change queued.
    scenes_->applyPendingChange();
    flushDestroyed();
    inFrame_ = false;
}

void Engine::step(float deltaSeconds) {
    beginFrame(deltaSeconds);
    runUpdates();
    runScheduled();
    endFrame();
}

void Engine::componentBecameActive(Component& c) {
    if (c.destroyPending_) return;
    ++depth_;
    // awake runs for a disabled component too. Each flag is set before its hook, so a hook that
    // toggles the component cannot cause a second call.
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded("awake", c, [&c] { c.awake(); });
    }
    // Tested after awake(), which may have disabled, hidden or destroyed the component.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyPending_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        guarded("onEnable", c, [&c] { c.onEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            toStart_.push_back(&c);
        }
    }
    --depth_;
    if (depth_ == 0 && !inFrame_) flushDestroyed();
}

void Engine::componentBecameInactive(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    ++depth_;
    guarded("onDisable", c, [&c] { c.onDisable(); });
    --depth_;
}

void Engine::awakeTree(GameObject& obj) {
    std::vector<Component*> list;
    // collectComponents() does not look above obj, so a hidden ancestor is caught here.
    if (!obj.activeInHierarchy()) return;
    collectComponents(obj, list, true);
    std::stable_sort(list.begin(), list.end(),
                     [](const Component* a, const Component* b) { return startOrderOf(*a) < startOrderOf(*b); });
    // Held over the loop, so an awake that destroys something cannot free a component still in the
    // list.
    ++depth_;
    for (Component* c : list) {
        if (c->gameObject().activeInHierarchy()) componentBecameActive(*c);
    }
    --depth_;
    if (depth_ == 0 && !inFrame_) flushDestroyed();
}

void Engine::destroy(GameObject& obj) {
    if (obj.destroyPending_) return;
    // The whole subtree is marked at once, so its components get no further start or update, while
    // only the top is queued.
    obj.forEachDescendant([](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components()) c->destroyPending_ = true;
    });
    destroyQueue_.push_back(&obj);
    if (!inFrame_ && depth_ == 0) flushDestroyed();
}

void Engine::destroy(Component& c) {
    if (c.destroyPending_) return;
    c.destroyPending_ = true;
    componentDestroyQueue_.push_back(&c);
    if (!inFrame_ && depth_ == 0) flushDestroyed();
}

void Engine::destroyAfter(GameObject& obj, float seconds) {
    // Held by the object's first component when it has one, so the call dies with it.
    Component* owner = obj.components().empty() ? nullptr : obj.components().front().get();
    if (!owner) {
        destroy(obj);
        return;
    }
    GameObject* target = &obj;
    scheduler_.invoke(owner, "destroy", clock_.time() + seconds, [this, target] { destroy(*target); });
}

void Engine::flushDestroyed() {
    ++depth_;
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            // A component on a dying object is left to endComponents(), which ends it with the
            // rest.
            if (!c->gameObject().destroyPending_) destroyComponentNow(*c);
        }
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        // Only the top of each destroyed subtree is taken apart; its descendants go with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : objs) {
            // If a child was destroyed and then its parent, both are queued; only the parent is
            // kept, since the child goes with it.
            if (!o->parent_ || !o->parent_->destroyPending_) tops.push_back(o);
        }
        // Every onDestroy of the round runs before any object is taken apart, so a component
        // may still reach the others it holds while it lets go of them.
        for (GameObject* o : tops) endComponents(*o);
        for (GameObject* o : tops) detach(*o);
    }
    --depth_;
}

void Engine::destroyComponentNow(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        guarded("onDisable", c, [&c] { c.onDisable(); });
    }
    if (c.awoken_) guarded("onDestroy", c, [&c] { c.onDestroy(); });
    // Cleared after the hooks, so calls they scheduled are dropped too, and before the erase
    // below, after which c must not be used.
    scheduler_.cancelAll(&c);
    instances_.forget(&c);
    std::erase(toStart_, &c);
    GameObject& o = c.gameObject();
    auto& list = o.components_;
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::endComponents(GameObject& obj) {
    std::vector<Component*> comps;
    // Includes inactive objects: one hidden now may have awoken earlier and is still owed its
    // onDestroy.
    collectComponents(obj, comps, false);
    // Marked again to catch children added since destroy() marked the subtree.
    obj.forEachDescendant([](GameObject& o) { o.destroyPending_ = true; });
    for (Component* c : comps) c->destroyPending_ = true;
    for (Component* c : comps) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            guarded("onDisable", *c, [c] { c->onDisable(); });
        }
        if (c->awoken_) guarded("onDestroy", *c, [c] { c->onDestroy(); });
        scheduler_.cancelAll(c);
        instances_.forget(c);
    }
    // Must come before detach(), or startPending() would later read dead pointers.
    std::erase_if(toStart_, [](Component* c) { return c->destroyPending_; });
}

void Engine::detach(GameObject& obj) {
    GameObject* parent = obj.parent_;
    if (!parent) return;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&obj](auto& p) { return p.get() == &obj; });
    if (it != siblings.end()) siblings.erase(it);
}

}  // namespace lirabelle
