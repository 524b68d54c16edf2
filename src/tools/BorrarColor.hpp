// A swatch of the deletion panel: pressed, it removes its colour from the stored palette,
// destroys itself and takes the first strip swatch of that colour away. One per deletion
// swatch (made by ColorPickerV from its template); the swatch's press calls borrarColor.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class BorrarColor : public Component {
public:
    void borrarColor();
};

}  // namespace lirabelle
