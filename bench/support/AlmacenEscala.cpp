/*
 * Builds a throwaway data folder and fills it with a scene of characters and stickers, saved
 * through ManejadorDatos. The constructor makes the folder, llenar opens a store in it just for
 * the length of the call, and the destructor deletes it all. A game run on the folder should
 * therefore start after llenar returns and end before the object goes.
 */
#include "support/AlmacenEscala.hpp"

#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/services/PreferenceStore.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Personajes.hpp"
#include "support/PersonajeVestido.hpp"

namespace lirabelle::bench {

namespace fs = std::filesystem;

namespace {
// Work folders of one process are told apart by a number of their own.
int g_carpetas = 0;
}  // namespace

AlmacenEscala::AlmacenEscala(const std::string& etiqueta)
    : carpeta_(fs::temp_directory_path() /
               ("lirabelle-bench-" + etiqueta + "-" + std::to_string(::getpid()) + "-" + std::to_string(g_carpetas++))) {
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
    fs::create_directories(datos());
}

AlmacenEscala::~AlmacenEscala() {
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
}

Personaje AlmacenEscala::vestido(const std::string& nombre) { return testing::vestido(nombre); }

// Asking for nothing returns before the store is opened; asking only for sinAvisos writes the two
// notices and no scene.
void AlmacenEscala::llenar(int personajes, int pegatinas, bool sinAvisos) const {
    if (personajes <= 0 && pegatinas <= 0 && !sinAvisos) return;
    PreferenceStore s(datos().string());
    ManejadorDatos m(s, nullptr);
    if (sinAvisos) {
        m.noMostrarTutorial();
        m.NpMostrarEnviarReview();
    }
    if (personajes <= 0 && pegatinas <= 0) return;
    Personajes escena;
    escena.PersonajesLista().emplace();
    escena.Fondo() = "";
    for (int i = 0; i < personajes; ++i) {
        const std::string n = nombre(i);
        m.guardar(vestido(n), n);
        // The row uses whole division: character 12 stands at x = 2 * 90 - 400 = -220, y = 1 * 40
        // = 40.
        escena.PersonajesLista()->set(n, {float(i % 10) * 90.0f - 400.0f, float(i / 10) * 40.0f, 0.0f});
    }
    m.guardarPersonajes(escena);
    ListaDragables lista;
    const char* hojas[] = {"sticker", "comida", "animal", "muebles"};
    for (int i = 0; i < pegatinas; ++i)
        lista.push_back(std::make_shared<ObjetoDragable>(float(i % 10) * 100.0f - 450.0f, float(i / 10) * 150.0f - 700.0f,
                                                         std::string(hojas[i % 4]) + "_0_" + std::to_string(i % 8)));
    m.guardarDrags(lista);
}

}  // namespace lirabelle::bench
