// The editor controller's part in scene pictures: the save-picture button.
#include <limits>
#include <string>

#include "editor/ControlJuego.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/PhotoGallery.hpp"

namespace lirabelle {

namespace {

// How many taken numbers are passed over at most before the next free one is looked
// for no further.
constexpr int kNumerosOcupadosMaximos = 100000;

}  // namespace

void ControlJuego::capturarImagen() {
    sonidoClick();
    if (ObjetosDrag) ObjetosDrag->setActive(true);
    ManejadorDatos& datos = manager ? *manager : ManejadorDatos::Instance();
    // The index moves on before the picture is taken, so a name is never used twice; a
    // number whose picture the album already holds (an index rebuilt after damage) is
    // passed over rather than the player's picture replaced.
    int n = datos.ObtenerIndiceFotos();
    const PhotoGallery* galeria = GameServices::currentOrNull() ? &GameServices::currentOrNull()->gallery() : nullptr;
    for (int vistos = 0; galeria && vistos < kNumerosOcupadosMaximos && n < std::numeric_limits<int>::max() &&
                         galeria->holds(GameServices::kAlbum, "capture" + std::to_string(n) + ".JPG");
         ++vistos) {
        ++n;
    }
    if (n == std::numeric_limits<int>::max()) {
        Log::error("ControlJuego: the picture index is at its largest value; no further scene picture is named");
        const IDIOMA& t = IdiomaController::actualOIngles();
        PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[6], t.AVISOS_DATOS[7], "btnCerrar", {}, false);
        return;
    }
    datos.aumentarIndiceFotos(n + 1);
    if (SubidaImagenes* imagenes = colaboradores.imagenes.get()) imagenes->capturarImagen("capture", "capture" + std::to_string(n));
}

}  // namespace lirabelle
