/*
 * Clears a departing input, event system or services object out of the engine contexts, walking
 * Engine::running() because an engine other than the current one may be the one still holding the
 * pointer.
 */
#include "platform/core/EngineContext.hpp"

#include "platform/core/Engine.hpp"

namespace lirabelle {

EngineContext::~EngineContext() = default;

void EngineContext::forget(const Input* input) {
    for (Engine* e : Engine::running()) {
        if (e->context().input_ == input) e->context().input_ = nullptr;
    }
}

void EngineContext::forget(const EventSystem* events) {
    for (Engine* e : Engine::running()) std::erase(e->context().events_, events);
}

void EngineContext::forget(const GameServices* services) {
    for (Engine* e : Engine::running()) {
        if (e->context().services_ == services) e->context().services_ = nullptr;
    }
}

}  // namespace lirabelle
