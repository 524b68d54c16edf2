// Checks that a data folder is whole after a run, however it ended: the store and its
// lists read, characters, records and the scene agree, what the log reported saved is
// there, and every picture is whole. Stateless; used by lirabelle-comprobar, the monkey
// test and the kill test (lirabelle-matar).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lirabelle {

class ComprobadorAlmacen {
public:
    // What a run told the player, read from its log: each character whose save was
    // reported done, and each whose deletion began after that (which may or may not have
    // reached the store).
    struct Esperado {
        enum class Estado { Guardado, Incierto };
        std::map<std::string, Estado> personajes;
        // Takes in the lines of a log in order ("character "X" saved" or "imported",
        // "deleting character "X"").
        void leerRegistro(const std::string& texto);
    };

    // The faults of the store in carpeta; empty when it is whole. A value the game set
    // aside (a "recuperado:" key) counts as a fault unless apartadosPermitidos: no run of
    // the game itself should leave one.
    static std::vector<std::string> comprobar(const std::filesystem::path& carpeta, const Esperado& esperado = {},
                                              bool apartadosPermitidos = false);

    // The pictures under carpeta (JPEG and PNG, any depth) that are not whole: a JPEG must
    // decode and end with its end marker, a PNG must decode and end with its last chunk.
    // Files the game writes before renaming them into place (".part") are left out.
    static std::vector<std::string> comprobarImagenes(const std::filesystem::path& carpeta);

    // The character files in carpeta itself (where an export writes them) that do not read
    // back as the import reads them.
    static std::vector<std::string> comprobarArchivosPersonaje(const std::filesystem::path& carpeta);
};

}  // namespace lirabelle
