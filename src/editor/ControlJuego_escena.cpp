// ControlJuego: the scene of several saved characters.
#include "editor/ControlJuego.hpp"

#include "platform/Log.hpp"

namespace lirabelle {

void ControlJuego::cargarEscenaPersonajes() {
    Log::info("ControlJuego: the stored scene of characters is rebuilt by the gallery (not built yet)");
}

}  // namespace lirabelle
