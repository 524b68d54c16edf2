// Declares the language components to the component registry under their scene names,
// with the fields scene files may set and the operations connections may bind.
// The program entry calls it once before loading scenes; so do tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerLanguageComponents(ComponentRegistry& registry);

}  // namespace lirabelle
