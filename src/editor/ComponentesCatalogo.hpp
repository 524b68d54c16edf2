// Declares the picture catalogue components (DicGrafico, PartesRef,
// MultipleHatsController) to the component registry with the fields scene files set.
// The game calls it once at start-up before loading scenes; so do tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerCatalogoComponents(ComponentRegistry& registry);

}  // namespace lirabelle
