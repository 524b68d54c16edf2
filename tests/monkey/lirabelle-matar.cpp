// lirabelle-matar --game EXE --assets DIR --script FILE --work DIR [--kills N] [--jobs J]
//                 [--seed S] [-- extra game arguments]
// Kills the headless game with SIGKILL at random moments while it plays a script that
// saves, renames and deletes characters, drags figures and stickers, types and picks a
// background, again and again on the same data folders (one per job, the jobs side by
// side). After every kill the data folder is checked (ComprobadorAlmacen): the store
// opens and is whole, every character whose save the log reported done is still there,
// and every picture is whole. Exit status 0 when N kills left nothing broken.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "monkey/ComprobadorAlmacen.hpp"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using lirabelle::ComprobadorAlmacen;
using Reloj = std::chrono::steady_clock;

struct Opciones {
    std::string juego, recursos, guion, trabajo;
    int muertes = 500;
    int trabajos = 4;
    std::uint64_t semilla = 1;
    std::vector<std::string> extra;
};

// The game on the job's folders; its output goes to a file of the job (the log is in the data folder).
pid_t lanzar(const Opciones& o, const fs::path& datos, const fs::path& galeria, const fs::path& salidaJuego) {
    std::vector<std::string> args = {o.juego, "--headless", "--script", o.guion, "--assets", o.recursos,
                                     "--data-dir", datos.string(), "--gallery-dir", galeria.string()};
    args.insert(args.end(), o.extra.begin(), o.extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salidaJuego.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&acciones, 1, 2);
    posix_spawn_file_actions_addchdir_np(&acciones, galeria.c_str());
    pid_t pid = -1;
    const int r = posix_spawn(&pid, o.juego.c_str(), &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    return r == 0 ? pid : -1;
}

std::uintmax_t tamano(const fs::path& f) {
    std::error_code ec;
    const auto n = fs::file_size(f, ec);
    return ec ? 0 : n;
}

std::string leerDesde(const fs::path& f, std::uintmax_t desde) {
    std::ifstream in(f, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(desde));
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string describir(int estado) {
    if (WIFSIGNALED(estado)) return "killed by signal " + std::to_string(WTERMSIG(estado));
    return "exit status " + std::to_string(WEXITSTATUS(estado));
}

struct Trabajo {
    Trabajo(const Opciones& opciones, int n, std::atomic<int>& m, std::atomic<bool>& p)
        : o(opciones), numero(n), muertes(m), parar(p) {}
    const Opciones& o;
    int numero;
    std::atomic<int>& muertes;
    std::atomic<bool>& parar;
    int terminadas = 0;
    int propias = 0;
    std::vector<std::string> faltas;

    void operator()() {
        const fs::path base = fs::path(o.trabajo) / ("trabajo" + std::to_string(numero));
        const fs::path datos = base / "data", galeria = base / "gallery", salidaJuego = base / "salida.txt";
        fs::remove_all(base);
        fs::create_directories(datos);
        fs::create_directories(galeria);
        const fs::path registro = datos / "lirabelle.log";
        std::mt19937_64 azar(o.semilla * 1000003u + static_cast<unsigned>(numero));
        ComprobadorAlmacen::Esperado esperado;

        // One whole run first: the script plays to its end on a fresh folder, and its
        // length spreads the kills over it.
        const auto t0 = Reloj::now();
        pid_t pid = lanzar(o, datos, galeria, salidaJuego);
        int estado = 0;
        if (pid < 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            faltas.push_back("job " + std::to_string(numero) + ": the script does not play to its end unkilled (" +
                             describir(estado) + "; see " + salidaJuego.string() + ")");
            parar = true;
            return;
        }
        const double duracion = std::chrono::duration<double>(Reloj::now() - t0).count();
        esperado.leerRegistro(leerDesde(registro, 0));
        if (!revisar(datos, galeria, esperado, "after the whole run", base)) return;

        for (int ronda = 1; !parar && muertes.load() < o.muertes; ++ronda) {
            const std::uintmax_t desde = tamano(registro);
            // Most kills land while the script plays, after the start-up; some during it.
            std::uniform_real_distribution<double> cuando(0.02 * duracion, 1.05 * duracion);
            const double espera = cuando(azar);
            pid = lanzar(o, datos, galeria, salidaJuego);
            if (pid < 0) {
                faltas.push_back("job " + std::to_string(numero) + ": the game could not be started");
                parar = true;
                return;
            }
            const auto limite = Reloj::now() + std::chrono::duration<double>(espera);
            bool solo = false;
            while (Reloj::now() < limite) {
                if (waitpid(pid, &estado, WNOHANG) == pid) {
                    solo = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (!solo) {
                kill(pid, SIGKILL);
                waitpid(pid, &estado, 0);
            }
            const std::string cuandoTexto = "round " + std::to_string(ronda) + ", " +
                                            std::to_string(static_cast<int>(espera * 1000)) + " ms in";
            if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) {
                ++propias;
                ++muertes;
            } else if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0) {
                ++terminadas;
            } else {
                // The game must play the script on whatever an earlier kill left.
                faltas.push_back("job " + std::to_string(numero) + ", " + cuandoTexto + ": the game ended with " +
                                 describir(estado) + " (see " + salidaJuego.string() + ")");
                conservar(datos, base, ronda);
                parar = true;
                return;
            }
            esperado.leerRegistro(leerDesde(registro, desde));
            if (!revisar(datos, galeria, esperado, cuandoTexto, base, ronda)) return;
        }
    }

    void conservar(const fs::path& datos, const fs::path& base, int ronda) {
        std::error_code ec;
        fs::copy(datos, base / ("fallo" + std::to_string(ronda)), fs::copy_options::recursive, ec);
    }

    bool revisar(const fs::path& datos, const fs::path& galeria, const ComprobadorAlmacen::Esperado& esperado,
                 const std::string& cuando, const fs::path& base, int ronda = 0) {
        std::vector<std::string> f = ComprobadorAlmacen::comprobar(datos, esperado);
        for (std::string& x : ComprobadorAlmacen::comprobarArchivosPersonaje(datos)) f.push_back("data: " + x);
        for (std::string& x : ComprobadorAlmacen::comprobarImagenes(datos)) f.push_back("data: " + x);
        for (std::string& x : ComprobadorAlmacen::comprobarImagenes(galeria)) f.push_back("gallery: " + x);
        if (f.empty()) return true;
        for (const std::string& x : f) faltas.push_back("job " + std::to_string(numero) + ", " + cuando + ": " + x);
        conservar(datos, base, ronda);
        parar = true;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--game") o.juego = valor();
        else if (a == "--assets") o.recursos = valor();
        else if (a == "--script") o.guion = valor();
        else if (a == "--work") o.trabajo = valor();
        else if (a == "--kills") o.muertes = std::stoi(valor());
        else if (a == "--jobs") o.trabajos = std::stoi(valor());
        else if (a == "--seed") o.semilla = std::stoull(valor());
        else if (a == "--") {
            o.extra.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "lirabelle-matar: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (o.juego.empty() || o.recursos.empty() || o.guion.empty() || o.trabajo.empty() || o.trabajos < 1) {
        std::fprintf(stderr, "usage: lirabelle-matar --game EXE --assets DIR --script FILE --work DIR [--kills N] [--jobs J] [--seed S] [-- ARGS]\n");
        return 2;
    }
    // The game runs in the job's gallery folder: every path it is given is absolute.
    for (std::string* p : {&o.juego, &o.recursos, &o.guion, &o.trabajo}) *p = fs::absolute(*p).string();
    std::atomic<int> muertes{0};
    std::atomic<bool> parar{false};
    std::vector<Trabajo> trabajos;
    trabajos.reserve(static_cast<std::size_t>(o.trabajos));
    for (int j = 0; j < o.trabajos; ++j) trabajos.emplace_back(o, j, muertes, parar);
    const auto t0 = Reloj::now();
    std::vector<std::thread> hilos;
    for (Trabajo& t : trabajos) hilos.emplace_back(std::ref(t));
    for (std::thread& h : hilos) h.join();
    int terminadas = 0;
    std::vector<std::string> faltas;
    for (const Trabajo& t : trabajos) {
        terminadas += t.terminadas;
        faltas.insert(faltas.end(), t.faltas.begin(), t.faltas.end());
    }
    std::printf("seed %llu: %d kills, %d runs ended on their own, %.0f s\n", static_cast<unsigned long long>(o.semilla),
                muertes.load(), terminadas, std::chrono::duration<double>(Reloj::now() - t0).count());
    for (const std::string& f : faltas) std::printf("fault: %s\n", f.c_str());
    if (faltas.empty() && muertes.load() < o.muertes) {
        std::printf("fault: only %d of %d kills happened\n", muertes.load(), o.muertes);
        return 1;
    }
    return faltas.empty() ? 0 : 1;
}
