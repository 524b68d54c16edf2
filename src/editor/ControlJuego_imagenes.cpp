// The editor controller's part in scene pictures: the save-picture button.
#include <limits>
#include <string>

#include "editor/ControlJuego.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

namespace lirabelle {

void ControlJuego::capturarImagen() {
    sonidoClick();
    if (ObjetosDrag) ObjetosDrag->setActive(true);
    ManejadorDatos& datos = manager ? *manager : ManejadorDatos::Instance();
    // The index moves on before the picture is taken, so a name is never used twice.
    const int n = datos.ObtenerIndiceFotos();
    if (n == std::numeric_limits<int>::max()) {
        Log::error("ControlJuego: the picture index is at its largest value; no further scene picture is named");
        return;
    }
    datos.aumentarIndiceFotos(n + 1);
    if (!capturarImagenUploader) {
        Log::error("ControlJuego: no picture component to take the scene picture capture" + std::to_string(n));
        return;
    }
    capturarImagenUploader("capture", "capture" + std::to_string(n));
}

}  // namespace lirabelle
