// ControlJuego: stickers, text boxes, backgrounds and floors.
#include "editor/ControlJuego.hpp"

#include "platform/Log.hpp"

namespace lirabelle {

void ControlJuego::guardarFondo(const std::string& nombre) {
    Log::info("ControlJuego: background \"" + Log::printable(nombre) + "\" chosen; the background tool records it");
}

void ControlJuego::guardarPiso(const std::string& nombre) {
    Log::info("ControlJuego: floor \"" + Log::printable(nombre) + "\" chosen; the background tool records it");
}

}  // namespace lirabelle
