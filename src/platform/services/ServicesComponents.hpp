// Declares the services' component types (the GIF recorder) to the registry, so scene files
// can hold them. The game's component registration calls it.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerServicesComponents(ComponentRegistry& registry);

}  // namespace lirabelle
