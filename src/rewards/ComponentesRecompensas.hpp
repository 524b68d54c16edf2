// Declares the coin, shop, chest and reward component types to the component registry,
// with the fields scene files set and the operations buttons bind to. Called once at
// start-up through registerGameComponents, and by tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerRecompensasComponents(ComponentRegistry& registry);

}  // namespace lirabelle
