// A character file: one saved character taken out of the game and brought back in. A
// header line naming the game and the format version, then the character's stored
// document as the store holds it. The gallery's export and import call it; it reads and
// writes bytes only, so it touches neither the store nor the disk but in leerArchivo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/Personaje.hpp"

namespace lirabelle {

class ArchivoPersonaje {
public:
    static constexpr const char* EXTENSION = ".lirabelle";
    static constexpr const char* TIPO_MIME = "application/x-lirabelle";
    static constexpr int VERSION = 1;
    // Far above any character the editor can dress; a larger file is not read at all.
    static constexpr std::uintmax_t TAMANO_MAXIMO = 256u * 1024u;

    enum class Fallo { Ninguno, Ilegible, Grande, NoEsArchivo, VersionPosterior, Danado };

    struct Lectura {
        Fallo fallo = Fallo::Ninguno;
        std::optional<Personaje> personaje;  // read and checked as a stored record is
        std::string detalle;                 // why it was refused, for the log
    };

    // The header line, then documento as it is.
    static std::string escribir(std::string_view documento);
    static Lectura leer(std::string_view contenido);
    // The size is looked at before a byte is read.
    static Lectura leerArchivo(const std::filesystem::path& ruta);

    // A plain file name for a character's file: never a path, never a device name of any
    // system, never hidden, at most 64 bytes before the extension; letters of any script
    // and emoji stay, anything a file system may refuse becomes "_".
    static std::string nombreArchivo(std::string_view nombre);
};

}  // namespace lirabelle
