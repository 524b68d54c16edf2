/*
 * Registers the loading screen's component on waking, so that me() can find it, or gives null
 * without an engine.
 */
#include "shell/loadingAnim.hpp"

#include "platform/core/Engine.hpp"

namespace lirabelle {

loadingAnim* loadingAnim::me() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<loadingAnim>() : nullptr;
}

void loadingAnim::awake() { Engine::current().instances().set(this); }

void loadingAnim::start() { activar = false; }

}  // namespace lirabelle
