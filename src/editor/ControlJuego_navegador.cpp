// ControlJuego: the item browser.
#include "editor/ControlJuego.hpp"

namespace lirabelle {

}  // namespace lirabelle
