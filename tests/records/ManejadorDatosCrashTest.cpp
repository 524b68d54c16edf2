#include "records/ManejadorDatos.hpp"

#include "records/ManejadorDatosFixture.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

namespace lirabelle {
namespace {

// Saves and deletes characters for ever; only a signal ends it.
[[noreturn]] void guardarSinFin(const std::filesystem::path& carpeta, unsigned semilla) {
    try {
        PreferenceStore store(carpeta);
        ManejadorDatos md(store);
        std::mt19937 azar(semilla);
        for (int n = 0;; ++n) {
            int cual = static_cast<int>(azar() % 12);
            std::string nombre = "personaje " + std::to_string(cual);
            if (azar() % 5 == 0) {
                md.borrar(nombre);
            } else {
                md.guardar(testing::personajeDePrueba(nombre, n), nombre);
            }
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(ManejadorDatosCrashTest, AKilledSaveNeverSplitsARecordFromItsListEntry) {
    Log::setQuiet(true);
    testing::TempDir dir;
    std::mt19937 azar(20261223);
    int rondasConPersonajes = 0;
    for (int ronda = 0; ronda < 40; ++ronda) {
        SCOPED_TRACE(ronda);
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            guardarSinFin(dir.path(), azar());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(1000 + azar() % 15000));
        kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the saving process stopped on its own with " << WEXITSTATUS(estado);

        PreferenceStore store(dir.path());
        ManejadorDatos md(store);
        std::set<std::string> listados;
        for (const auto& n : md.ObtenerPersonajes()) {
            ASSERT_TRUE(n);
            EXPECT_TRUE(listados.insert(*n).second) << *n << " is listed twice";
            auto p = md.Cargar(*n);
            ASSERT_TRUE(p) << *n << " is listed but has no record";
            EXPECT_EQ(p->Name(), *n);
        }
        rondasConPersonajes += !listados.empty();
        for (const auto& e : store.Entries()) {
            if (e.key.rfind(ManejadorDatos::PREFIJO_PERSONAJE, 0) == 0) {
                std::string nombre = e.key.substr(std::string(ManejadorDatos::PREFIJO_PERSONAJE).size());
                EXPECT_TRUE(listados.count(nombre)) << nombre << " has a record but is not listed";
            }
        }
    }
    // The kills must land while saving is under way, not before the first save.
    EXPECT_GT(rondasConPersonajes, 30);
    Log::setQuiet(false);
}

}  // namespace
}  // namespace lirabelle
