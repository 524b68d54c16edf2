// Declares the picture capture and sharing component types to the component registry, with the fields scene
// files set and the operations buttons bind to. Called once at start-up through
// registerGameComponents, and by tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerImagenesComponents(ComponentRegistry& registry);

}  // namespace lirabelle
