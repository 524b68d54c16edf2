// Declares the engine's own component types (animation, audio sources, the UI controls) to
// a registry. Whoever makes a process's components known calls it before any scene loads:
// the program entry through registerGameComponents, the probes' and the tests' helpers.
// Calling it again on the same registry does nothing.
#pragma once

#include "platform/core/ComponentRegistry.hpp"

namespace lirabelle {

void registerPlatformComponents(ComponentRegistry& r);

}  // namespace lirabelle
