// Declares the UI controls, the canvas and the 2D box collider to the component registry
// under their scene names, with the fields scene files may set and the press-action lists
// that connections bind to (Button.onClick, Slider.onValueChanged, TextField.onSubmit...).
// The Application calls it once before loading scenes; so do tests that load scenes.
#pragma once

namespace lirabelle {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace lirabelle
