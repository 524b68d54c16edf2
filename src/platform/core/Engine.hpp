// The engine: owns the scenes, the simulated clock, the scheduler, the shared instances,
// the run's context (colliders, screen, input, services, the upper layers' per-run slots)
// and the queue of objects to destroy, and drives one frame on the main thread. The
// application loop (and each test) makes one Engine; game code reaches it as Engine::current().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.hpp"
#include "platform/core/EngineContext.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/SharedInstances.hpp"

namespace lirabelle {

class Component;
class GameObject;
class SceneManager;
class ResourceStore;
class Audio;

struct EngineConfig {
    std::string assetsDir;  // the resource store; scene files are under Data/scenes
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made last and still alive; there is one per run. When it goes, the one
    // made before it (if still alive) is current again.
    static Engine& current();
    static Engine* currentOrNull();
    // Every engine alive, oldest first.
    static const std::vector<Engine*>& running();

    SceneManager& scenes() { return *scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    const Clock& clock() const { return clock_; }
    SharedInstances& instances() { return instances_; }
    EngineContext& context() { return context_; }
    ResourceStore& resources() { return *resources_; }
    Audio& audio() { return *audio_; }
    const EngineConfig& config() const { return config_; }

    // ---- One frame, in this order (step() runs them all) --------------------------------
    // Advances the clock, background scene loads, then starts what has not started yet.
    void beginFrame(float deltaSeconds);
    void runUpdates();    // update() of every active, enabled, started component
    void runScheduled();  // due delayed calls and routines
    // After drawing: routines waiting for the end of the frame, then the queued destroys
    // and a pending scene change.
    void endFrame();
    void step(float deltaSeconds);
    bool inFrame() const { return inFrame_; }

    // Destroyed at the end of the frame (at once outside a frame); hidden from look-ups
    // from now on. Destroying twice is harmless.
    void destroy(GameObject& obj);
    void destroy(Component& c);
    void destroyAfter(GameObject& obj, float seconds);
    // Applies queued destroys now.
    void flushDestroyed();
    // Destroys asked between these two calls are carried out together (when no frame or
    // callback is running): every onDestroy of the batch runs before any object goes.
    void holdDestroys() { ++depth_; }
    void releaseDestroys() {
        if (--depth_ == 0 && !inFrame_) flushDestroyed();
    }

    // ---- Called by GameObject and the scene code -----------------------------------------
    // A component now active and enabled in a live scene: awake / onEnable / queue start.
    void componentBecameActive(Component& c);
    void componentBecameInactive(Component& c);
    // Awakes every active component under obj in start order (a copy or a new scene).
    void awakeTree(GameObject& obj);
    long long nextOrder() { return ++order_; }

private:
    void startPending();
    void endComponents(GameObject& obj);  // onDisable / onDestroy of the subtree, calls cancelled
    void detach(GameObject& obj);         // takes the subtree apart
    void destroyComponentNow(Component& c);
    void collectComponents(GameObject& obj, std::vector<Component*>& out, bool activeOnly);

    EngineConfig config_;
    Clock clock_;
    Scheduler scheduler_;
    SharedInstances instances_;
    EngineContext context_;  // before the scenes: their components reach it as they go
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Component*> toStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    bool inFrame_ = false;
    int depth_ = 0;  // inside engine callbacks: destroys wait for the flush
    long long order_ = 0;
};

}  // namespace lirabelle
