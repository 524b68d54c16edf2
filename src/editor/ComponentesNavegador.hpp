// Declares the item browser's component types to the component registry, with the fields scene
// files set and the operations buttons bind to. Called once at start-up through
// registerGameComponents, and by tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerNavegadorComponents(ComponentRegistry& registry);

}  // namespace lirabelle
