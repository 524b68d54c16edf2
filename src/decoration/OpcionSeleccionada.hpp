// A simple option handler for buttons that show a picture by the pressed button's name on
// an object named after a category. No fields; buttons of the scene call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class OpcionSeleccionada : public Component {
public:
    // Shows the resource "fondo1" on the object "Fondo" and logs the shown picture's name.
    void CambiarFondo(std::string nombreFondo);
    // Shows "Sprites/" + categoria + "/" + the pressed control's name on the object categoria.
    void CambiarItem(std::string categoria);
    void CrearDragables(std::string categoria);  // does nothing
    void popo();                                 // does nothing
};

}  // namespace lirabelle
