// Declares the shell's small pieces to the component registry: the sound and music
// switches, the tap effect, the link buttons and their words, and the animation state
// behaviour DestroyAnimation. Called once at start-up through registerGameComponents, and
// by tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerDetallesComponents(ComponentRegistry& registry);

}  // namespace lirabelle
