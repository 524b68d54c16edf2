#include "pictures/ComponentesImagenes.hpp"

#include "editor/ControlJuego.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerImagenesComponents(ComponentRegistry& r) {
    r.define<PNGUploader>("PNGUploader")
        .field("botones", &PNGUploader::botones)
        .field("principal", &PNGUploader::principal)
        .field("objetosItems", &PNGUploader::objetosItems)
        .field("infoGuardado", &PNGUploader::infoGuardado)
        .field("textomostrar", &PNGUploader::textomostrar)
        .field("textomostrarPersonaje", &PNGUploader::textomostrarPersonaje)
        .field("control", &PNGUploader::control)
        .field("fondo", &PNGUploader::fondo)
        .field("carpetaDatos", &PNGUploader::carpetaDatos)
        .field("ocultarTambien", &PNGUploader::ocultarTambien)
        .field("cabezaMiniatura", &PNGUploader::cabezaMiniatura)
        .field("areaMiniatura", &PNGUploader::areaMiniatura)
        .operation("enviarImagen", &PNGUploader::enviarImagen)
        .operation("capturarMiniatura", &PNGUploader::capturarMiniatura)
        .operation("PickImage", &PNGUploader::PickImage)
        .operation("guardarFondoPersonaje", &PNGUploader::guardarFondoPersonaje)
        .operation("administrarAnimaciones", &PNGUploader::administrarAnimaciones);
}

}  // namespace lirabelle
