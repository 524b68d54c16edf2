// ControlJuego: menus and dialogs.
#include "editor/ControlJuego.hpp"

namespace lirabelle {

}  // namespace lirabelle
