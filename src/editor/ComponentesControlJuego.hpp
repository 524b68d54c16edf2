// Declares the editor controller ControlJuego to the component registry with the fields
// scene files set and the operations buttons bind to. The game calls it once at start-up
// before loading scenes; so do tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

// After the layer table (-100), whose table the start positions are read through.
inline constexpr int kOrdenInicioControlJuego = -50;

void registerControlJuegoComponents(ComponentRegistry& registry);

}  // namespace lirabelle
