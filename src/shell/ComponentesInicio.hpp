// Declares the components of the start-up scenes (Intro, Start, Loading) to the
// component registry, and the logo's end state to the animation states. Called by
// registerGameComponents.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerInicioComponents(ComponentRegistry& registry);

}  // namespace lirabelle
