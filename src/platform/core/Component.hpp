// The base of every behaviour attached to a GameObject: lifecycle hooks the Engine calls
// (awake when first active, start before its first frame, update every frame, onDestroy),
// the enabled flag, and shortcuts to the Scheduler for delayed calls and routines.
// Owned by its GameObject; subclasses are declared to the ComponentRegistry by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"

namespace lirabelle {

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    const std::string& name() const { return gameObject_->name(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }
    // The registered type name ("ControlJuego"), or the C++ type's name when unregistered.
    std::string typeName() const;

    // ---- Lifecycle, called by the Engine on the main thread --------------------------------
    virtual void awake() {}      // once, when its object is first active (or at scene activation)
    virtual void onEnable() {}   // each time it becomes active and enabled
    virtual void start() {}      // once, before its first update
    virtual void update() {}     // every frame while active and enabled
    virtual void onDisable() {}  // each time it stops being active and enabled
    virtual void onDestroy() {}  // when destroyed at the end of the frame, if it had awoken
    // After a template copy: the declared fields are already copied; copy anything else here.
    virtual void copiedFrom(const Component& original, const CopyMap& map) {}

    // ---- Delayed calls and routines, dropped when this component is destroyed -------------
    // Calls the registered operation (no argument) after delay seconds of simulated time.
    void invoke(const std::string& operation, float delay);
    // Calls fn after delay seconds, cancellable under key.
    void invoke(const std::string& key, float delay, std::function<void()> fn);
    void invokeRepeating(const std::string& key, float delay, float period, std::function<void()> fn);
    void cancelInvoke(const std::string& key);
    void cancelInvoke();  // every pending call of this component
    bool isInvoking(const std::string& key) const;
    // Runs a routine from now on, at once up to its first wait; it ends when it returns, is
    // stopped, its object is hidden or this component is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // A handle that reads null once this component is destroyed (bound calls hold it).
    std::weak_ptr<Component*> handle() const { return handle_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    std::shared_ptr<Component*> handle_ = std::make_shared<Component*>(this);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyPending_ = false;
    bool startQueued_ = false;
    long long order_ = 0;  // creation order, ties broken by it
};

}  // namespace lirabelle
