// Feeds arbitrary bytes to the character file's reader. It may only refuse with one of its
// reasons; a crash, a sanitizer report or an exception is a finding. A file that reads is
// written again from its record and must read back as the same record, written the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    using namespace lirabelle;
    const std::string_view contenido(reinterpret_cast<const char*>(datos), tamano);
    const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leer(contenido);
    if (l.fallo != ArchivoPersonaje::Fallo::Ninguno) {
        if (l.personaje) {
            std::fprintf(stderr, "a refused file still gave a record\n");
            std::abort();
        }
        return 0;
    }
    if (!l.personaje) {
        std::fprintf(stderr, "a file that reads gave no record\n");
        std::abort();
    }
    // Compared as written: a value that is no number (a figure's X may be one, as the store
    // allows) is never equal to itself.
    const std::string escrito = Helper::Serialize(*l.personaje);
    const ArchivoPersonaje::Lectura otra = ArchivoPersonaje::leer(ArchivoPersonaje::escribir(escrito));
    if (otra.fallo != ArchivoPersonaje::Fallo::Ninguno || !otra.personaje || Helper::Serialize(*otra.personaje) != escrito) {
        std::fprintf(stderr, "a file written from a record read does not read back: %s\n", otra.detalle.c_str());
        std::abort();
    }
    return 0;
}
