/*
 * Links a component to the engine and its scheduler. Enabling is reported to the Engine only
 * inside a live scene, while delayed calls and routines go to the current engine's Scheduler with
 * this component as their owner. Those calls need a running engine, since Engine::current() throws
 * without one.
 */
#include "platform/core/Component.hpp"

#include <typeinfo>

#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"

namespace lirabelle {

// Empties the shared cell, so code that locked handle() earlier reads null instead of a dead
// pointer.
Component::~Component() { *handle_ = nullptr; }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    // Set before the engine is told, because componentBecameActive() tests enabled_ before it
    // calls onEnable.
    enabled_ = e;
    Engine* engine = Engine::currentOrNull();
    if (!engine || !gameObject_ || !gameObject_->scene() || !gameObject_->scene()->live()) return;
    if (!gameObject_->activeInHierarchy()) return;
    if (e) engine->componentBecameActive(*this);
    else engine->componentBecameInactive(*this);
}

std::string Component::typeName() const {
    if (const ComponentType* t = ComponentRegistry::global().typeOf(*this)) return t->name;
    return typeid(*this).name();
}

void Component::invoke(const std::string& operation, float delay) {
    const ComponentType* t = ComponentRegistry::global().typeOf(*this);
    const OperationInfo* op = t ? t->operation(operation) : nullptr;
    if (!op) {
        Log::error("invoke: " + typeName() + " has no operation \"" + operation + "\" (on " + gameObject_->path() + ")");
        return;
    }
    // The operation name doubles as the key for cancelInvoke(), and {} is no argument, so an int
    // operation receives 0. op points into the registry: the type must not be declared again while
    // the call is pending.
    invoke(operation, delay, [this, op] { op->call(*this, {}); });
}

void Component::invoke(const std::string& key, float delay, std::function<void()> fn) {
    Engine& e = Engine::current();
    // At time 2.0 a delay of 0.5 falls due at 2.5, and a delay of -1 at 2.0.
    e.scheduler().invoke(this, key, e.clock().time() + (delay > 0.0f ? delay : 0.0f), std::move(fn));
}

void Component::invokeRepeating(const std::string& key, float delay, float period, std::function<void()> fn) {
    Engine& e = Engine::current();
    e.scheduler().invoke(this, key, e.clock().time() + (delay > 0.0f ? delay : 0.0f), std::move(fn),
                         period > 0.0f ? period : 0.0f);
}

void Component::cancelInvoke(const std::string& key) { Engine::current().scheduler().cancel(this, key); }
void Component::cancelInvoke() { Engine::current().scheduler().cancelAll(this); }
bool Component::isInvoking(const std::string& key) const { return Engine::current().scheduler().pending(this, key); }

RoutineId Component::startRoutine(Routine routine) {
    // Tests the object only, so a disabled component may still start one; 0 means none was
    // started.
    if (!gameObject_->activeInHierarchy()) {
        Log::warning("routine not started: " + gameObject_->path() + " is inactive");
        return 0;
    }
    return Engine::current().scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Engine::current().scheduler().stop(id); }
void Component::stopAllRoutines() { Engine::current().scheduler().stopAll(this); }

}  // namespace lirabelle
