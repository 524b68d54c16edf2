// Declares the first-run panels', the tutorial's and the review prompt's component types
// to the component registry, with the fields scene files set and the operations buttons
// bind to. Called once at start-up through registerGameComponents.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerPrimeraVezComponents(ComponentRegistry& registry);

}  // namespace lirabelle
