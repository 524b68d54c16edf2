/*
 * Keeps the screen source in the current engine's context; current() gives null when there is no
 * engine.
 */
#include "platform/render/ScreenSource.hpp"

#include <utility>

#include "platform/core/Engine.hpp"

namespace lirabelle {

void ScreenSource::set(Source s) { Engine::current().context().setScreenSource(std::move(s)); }

const Texture* ScreenSource::current() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().drawnScreen() : nullptr;
}

}  // namespace lirabelle
