// Declares the layer table and the layer selector to the component registry, with the
// fields scene files set and the operations buttons bind to. Both start before the
// default order, so the table exists when the editor controller starts.
// The game calls it once at start-up before loading scenes; so do tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

// The start order of the layer table and the selector: before every default-order type.
inline constexpr int kOrdenInicioCapas = -100;

void registerCapasComponents(ComponentRegistry& registry);

}  // namespace lirabelle
