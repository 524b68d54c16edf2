// Feeds arbitrary text to the text table reader as a language's data file. The only
// failure it may report is ErrorIdioma; a table that builds has every slot of every array.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "languages/IDIOMA.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    // A folder of its own in memory, removed when the run ends.
    struct Carpeta {
        std::filesystem::path ruta;
        Carpeta() {
            std::filesystem::path base =
                std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
            ruta = base / ("lirabelle-fuzz-idioma-" + std::to_string(getpid()));
            std::filesystem::create_directories(ruta);
        }
        ~Carpeta() {
            std::error_code ec;
            std::filesystem::remove_all(ruta, ec);
        }
    };
    static const Carpeta lugar;
    const std::filesystem::path& carpeta = lugar.ruta;
    {
        std::ofstream f(carpeta / "en.xml", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
    }
    try {
        const lirabelle::IDIOMA tabla(0, carpeta);
        if (tabla.idioma() != 0) std::abort();
        for (const lirabelle::IDIOMA::Arreglo& a : lirabelle::IDIOMA::arreglos()) {
            if (tabla.textos(a.nombre).size() != a.ranuras) std::abort();
        }
    } catch (const lirabelle::ErrorIdioma&) {
    }
    return 0;
}
