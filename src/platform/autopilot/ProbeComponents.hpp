// Declares the test probes (ControlProbe, ServiceProbe, TriggerProbe) to the component
// registry under their scene names (the engine's own types first), for the scenes that the
// autopilot's scripts play. The program entry calls it once before loading scenes; so do
// tests that load such scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerProbeComponents(ComponentRegistry& registry);

}  // namespace lirabelle
