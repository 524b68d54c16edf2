/*
 * Kills a process in the middle of saving and checks that the store it leaves behind still agrees
 * with itself. In each of 40 rounds a forked child works on one shared folder and sends a byte
 * through a pipe once it is under way; the parent then kills it after a random wait and opens the
 * folder itself. Listed characters, their records and the parts of the scene must match, and the
 * next round goes on from what this one left.
 */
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

// Saves and deletes characters for ever; only a signal ends it. Writes one byte to listo
// once the first save is done.
[[noreturn]] void guardarSinFin(const std::filesystem::path& carpeta, unsigned semilla, int listo) {
    try {
        PreferenceStore store(carpeta);
        ManejadorDatos md(store);
        std::mt19937 azar(semilla);
        for (int n = 0;; ++n) {
            int cual = static_cast<int>(azar() % 12);
            std::string nombre = "personaje " + std::to_string(cual);
            // Of the ten values, 0 and 1 delete, 2 stores a scene and 3 to 9 save a character, so
            // saves clearly outnumber deletions.
            unsigned que = azar() % 10;
            if (que < 2) {
                md.borrar(nombre);
            } else if (que == 2) {
                Personajes escena;
                escena.PersonajesLista().emplace();
                // The scene holds cual + 1 figures and its background carries cual: with 4, five
                // names go with fondo_4. The parent uses this to spot a scene mixed from two
                // saves.
                for (int k = 0; k <= cual; ++k) {
                    escena.PersonajesLista()->set("personaje " + std::to_string(k), Vector3(k, n % 100, 0));
                }
                escena.Fondo() = "fondo_" + std::to_string(cual);
                md.guardarPersonajes(escena);
            } else {
                md.guardar(testing::personajeDePrueba(nombre, n), nombre);
            }
            if (n == 0) {
                char c = 1;
                if (write(listo, &c, 1) != 1) _exit(4);
                close(listo);
            }
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(ManejadorDatosCrashTest, AKilledSaveNeverSplitsWhatBelongsTogether) {
    Log::setQuiet(true);
    testing::TempDir dir;
    std::mt19937 azar(20261223);
    int rondasConPersonajes = 0;
    for (int ronda = 0; ronda < 40; ++ronda) {
        SCOPED_TRACE(ronda);
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        unsigned semilla = azar();
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            close(tubo[0]);
            guardarSinFin(dir.path(), semilla, tubo[1]);
        }
        // The parent's copy of the write end must be closed before the read: otherwise a child
        // that dies without writing would leave the read waiting for ever.
        close(tubo[1]);
        // Wait until saving is under way (however slow the machine), then kill at a random moment.
        char c;
        ssize_t leidos = read(tubo[0], &c, 1);
        close(tubo[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(azar() % 12000));
        kill(hijo, SIGKILL);
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado)) << "the saving process stopped on its own with " << WEXITSTATUS(estado);
        // Checked after the child has been killed and reaped, so a failure here leaves no process
        // running.
        ASSERT_EQ(leidos, 1);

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

        // The scene's names, positions and background were written together.
        if (store.HasKey(ManejadorDatos::NOMBRES_ESCENA)) {
            auto nombres = Helper::Deserialize<std::vector<TextoOpcional>>(store.GetText(ManejadorDatos::NOMBRES_ESCENA));
            auto posiciones = Helper::Deserialize<std::vector<Vector3>>(store.GetText(ManejadorDatos::POSICIONES_ESCENA));
            EXPECT_EQ(nombres.size(), posiciones.size());
            auto escena = md.CargarPersonajes();
            ASSERT_TRUE(escena);
            EXPECT_EQ(escena->Fondo(), "fondo_" + std::to_string(nombres.size() - 1));
        }
        for (const auto& e : store.Entries()) {
            // The other direction: a record found by its prefix must be in the list.
            if (e.key.rfind(ManejadorDatos::PREFIJO_PERSONAJE, 0) == 0) {
                std::string nombre = e.key.substr(std::string(ManejadorDatos::PREFIJO_PERSONAJE).size());
                EXPECT_TRUE(listados.count(nombre)) << nombre << " has a record but is not listed";
            }
        }
    }
    // Deletions may empty the list now and then, but not in most rounds.
    EXPECT_GT(rondasConPersonajes, 30);
    Log::setQuiet(false);
}

}  // namespace
}  // namespace lirabelle
