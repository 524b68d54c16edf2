// The editor controller's part in scene pictures: the save-picture button.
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
    datos.aumentarIndiceFotos(n + 1);
    if (!capturarImagenUploader) {
        Log::error("ControlJuego: no picture component to take the scene picture capture" + std::to_string(n));
        return;
    }
    capturarImagenUploader("capture", "capture" + std::to_string(n));
}

}  // namespace lirabelle
