// The store an earlier run of the game left, made for the benchmarks at scale: N saved
// characters standing on the scene, each dressed with several parts, and M stickers, all
// written by the game's own saving operations into a fresh data folder of its own.
// Made by the benchmarks that start the game onto a stored scene (bench_inicio, bench_escala).
#pragma once

#include <filesystem>
#include <string>

#include "records/Personaje.hpp"

namespace lirabelle::bench {

class AlmacenEscala {
public:
    // A fresh, empty work folder under the system's temporary folder, named after etiqueta
    // (removed again when the object goes). The store is filled by llenar.
    explicit AlmacenEscala(const std::string& etiqueta);
    ~AlmacenEscala();
    AlmacenEscala(const AlmacenEscala&) = delete;
    AlmacenEscala& operator=(const AlmacenEscala&) = delete;

    const std::filesystem::path& carpeta() const { return carpeta_; }
    // The game's data folder inside the work folder (made, possibly empty).
    std::filesystem::path datos() const { return carpeta_ / "data"; }

    // personajes characters "Figura0", "Figura1"... saved and standing on the scene, ten to
    // a row, and pegatinas stickers of the four sticker sheets, ten to a row; nothing is
    // written for 0 and 0. With sinAvisos the first-run tutorial is marked as seen and the
    // review question as answered, as a player who got this far would have left them.
    void llenar(int personajes, int pegatinas, bool sinAvisos = false) const;

    // The dressed look every stored character wears: nine parts, white tints.
    static Personaje vestido(const std::string& nombre);
    // The scene's name of the stored character number i.
    static std::string nombre(int i) { return "Figura" + std::to_string(i); }

private:
    std::filesystem::path carpeta_;
};

}  // namespace lirabelle::bench
