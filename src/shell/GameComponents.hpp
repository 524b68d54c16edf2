// Declares every component type of the game to the component registry: the engine's own
// controls and each subsystem's components. The game calls it once before loading scenes;
// tests that load the game's scenes call it too.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerGameComponents(ComponentRegistry& registry);

}  // namespace lirabelle
