// ControlJuego: the character gallery.
#include "editor/ControlJuego.hpp"

namespace lirabelle {

}  // namespace lirabelle
