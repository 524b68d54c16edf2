/*
 * Publishes the component through the engine's instance table in awake(); me() returns null when
 * no engine exists.
 */
#include "shell/LoadingAnim2.hpp"

#include "platform/core/Engine.hpp"

namespace lirabelle {

LoadingAnim2* LoadingAnim2::me() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<LoadingAnim2>() : nullptr;
}

void LoadingAnim2::awake() { Engine::current().instances().set(this); }

void LoadingAnim2::start() { activar = false; }

}  // namespace lirabelle
