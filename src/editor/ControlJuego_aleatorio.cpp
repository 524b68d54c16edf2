// ControlJuego: the random character.
#include "editor/ControlJuego.hpp"

namespace lirabelle {

}  // namespace lirabelle
