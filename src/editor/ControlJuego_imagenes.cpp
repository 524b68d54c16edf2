// ControlJuego: pictures.
#include "editor/ControlJuego.hpp"

namespace lirabelle {

}  // namespace lirabelle
