/*
 * Ties the three picture component types to the names that scene files use, through the registry's
 * define, field and operation calls. Each field is bound by member pointer, so loading a scene can
 * fill it, and each operation becomes callable by name. Nothing is created or run here, and the
 * function keeps no state of its own.
 */
#include "pictures/ComponentesImagenes.hpp"

#include "editor/ControlJuego.hpp"
#include "pictures/AvatarPersonaje.hpp"
#include "pictures/PNGUploader.hpp"
#include "pictures/Record.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerImagenesComponents(ComponentRegistry& r) {
    // The strings are the contract with the scene files, and the member pointers are checked by
    // the compiler. Renaming a C++ member is therefore harmless as long as its string stays, while
    // a changed string breaks the scenes that use it.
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
    // guardarRetrato alone is callable from a scene; miniaturaDeRegistro takes a whole record and
    // is reached from C++.
    r.define<AvatarPersonaje>("AvatarPersonaje")
        .field("control", &AvatarPersonaje::control)
        .field("area", &AvatarPersonaje::area)
        .field("taller", &AvatarPersonaje::taller)
        .field("fondoMiniatura", &AvatarPersonaje::fondoMiniatura)
        .operation("guardarRetrato", &AvatarPersonaje::guardarRetrato);
    r.define<Record>("Record")
        .field("boton", &Record::boton)
        .field("textoaMostrar", &Record::textoaMostrar)
        .field("aviso", &Record::aviso)
        .field("bloqueo", &Record::bloqueo)
        .field("punto", &Record::punto)
        .field("ocultarAlGrabar", &Record::ocultarAlGrabar)
        .operation("empezaraCapturar", &Record::empezaraCapturar)
        .operation("CapturarGif", &Record::CapturarGif)
        .operation("cerrarAviso", &Record::cerrarAviso);
}

}  // namespace lirabelle
