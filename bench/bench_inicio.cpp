// Cold start to the first drawn editor frame: through the whole shell (the intro, its wait
// skipped, the start screen's play, the loading screen) beside the editor started
// directly, each from an empty store and from a store with 50 saved characters standing
// on the scene and 100 stickers, all in one run; the figures are printed side by side.
// Then the editor's start over stores of 1 to 200 characters on the scene, with and
// without 100 stickers, beside the empty store, with the growth from row to row: a start
// that is linear in the characters grows as they do, a quadratic one as their square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Personaje.hpp"
#include "records/Personajes.hpp"
#include "shell/GameComponents.hpp"
#include "shell/GameStartup.hpp"
#include "shell/StartScript.hpp"
#include "shell/introScript.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

namespace {

std::map<std::string, double> g_ms;

fs::path carpetaNueva() {
    static int n = 0;
    fs::path p = fs::temp_directory_path() / ("lirabelle-bench-inicio-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A dressed character as the game stores it.
Personaje vestido(const std::string& nombre) {
    static const std::pair<const char*, const char*> partes[] = {
        {"cuerpo", "cuerpo_0"},   {"ojos", "ojos_3"},       {"boca", "boca_2"},         {"cejas", "cejas_1"},
        {"cabelloFrente", "cabelloFrente_2"}, {"cabelloAtras", "cabelloAtras_4"}, {"camiseta", "camiseta_4"},
        {"faldaLarga", "faldaLarga_2"},     {"zapatos", "zapatos_1"},
    };
    Personaje p{TextoOpcional(nombre)};
    p.Elementos() = std::vector<Elemento>{};
    for (const auto& [c, item] : partes)
        p.Elementos()->emplace_back(std::string(item), std::vector<Color>{Color::white(), Color::white()}, std::string(c), false,
                                    Vector3{});
    return p;
}

// The store an earlier run left: personajes characters on the scene and cuantasPegatinas
// stickers, written by the game's own saving operations.
void llenar(const std::string& dataDir, int personajes, int cuantasPegatinas) {
    PreferenceStore s(dataDir);
    ManejadorDatos m(s, nullptr);
    Personajes escena;
    escena.PersonajesLista().emplace();
    escena.Fondo() = "";
    for (int i = 0; i < personajes; ++i) {
        const std::string nombre = "Figura" + std::to_string(i);
        m.guardar(vestido(nombre), nombre);
        escena.PersonajesLista()->set(nombre, {float(i % 10) * 90.0f - 400.0f, float(i / 10) * 40.0f, 0.0f});
    }
    m.guardarPersonajes(escena);
    ListaDragables pegatinas;
    const char* hojas[] = {"sticker", "comida", "animal", "muebles"};
    for (int i = 0; i < cuantasPegatinas; ++i)
        pegatinas.push_back(std::make_shared<ObjetoDragable>(float(i % 10) * 100.0f - 450.0f, float(i / 10) * 150.0f - 700.0f,
                                                             std::string(hojas[i % 4]) + "_0_" + std::to_string(i % 8)));
    m.guardarDrags(pegatinas);
}

void registrar() {
    static const bool registrado = [] {
        registerGameComponents(ComponentRegistry::global());
        return true;
    }();
    (void)registrado;
    Log::setQuiet(true);
}

// One cold start from a fresh data folder filled by llenar: the milliseconds to the first
// drawn editor frame, or a negative number with the failure in error.
// The time is measured here, not by the benchmark's clock: making the store is left out.
double arrancar(bool porElInicio, int personajes, int pegatinas, std::string& error, std::size_t* decodificadas = nullptr) {
    const fs::path work = carpetaNueva();
    AppOptions options;
    options.headless = true;
    options.script = (work / "guion.txt").string();
    std::ofstream(options.script) << "frames 1\n";
    options.scene = porElInicio ? "" : "Editor";
    options.assetsDir = LIRABELLE_ASSETS_DIR;
    options.dataDir = (work / "data").string();
    options.galleryDir = (work / "gallery").string();
    fs::create_directories(options.dataDir);
    if (personajes > 0 || pegatinas > 0) llenar(options.dataDir, personajes, pegatinas);

    double ms = -1.0;
    const auto t0 = std::chrono::steady_clock::now();
    {
        GameStartup startup(options, servicesFor(options));
        Application app(options);
        startup.attach(app);
        SceneRenderer renderer;
        app.setRenderer(&renderer);
        if (!app.start()) {
            error = "the first scene did not load";
        } else {
            bool llegado = false;
            for (int cuadro = 0; cuadro < 600 && !llegado; ++cuadro) {
                const std::string escena = app.engine().scenes().active().name();
                if (escena == "Editor") {
                    llegado = true;
                    break;
                }
                // The player's way in, without the intro's wait: on to the start screen,
                // then play.
                if (escena == "Intro") {
                    if (introScript* intro = introScript::Instance()) intro->closeApp();
                } else if (escena == "Start") {
                    if (GameObject* o = GameObject::find("StartScript")) o->getComponent<StartScript>()->jugar();
                }
                app.frame();
            }
            if (!llegado) {
                error = "the editor was not reached";
            } else {
                app.frame();
                benchmark::DoNotOptimize(app.drawFrame());
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (decodificadas) *decodificadas = app.engine().resources().decodeCount();
            }
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return ms;
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// range(0): 1 through the shell, 0 the editor directly; range(1): 1 with the full store.
void BM_ArranqueEnFrio(benchmark::State& state) {
    registrar();
    const bool porElInicio = state.range(0) == 1;
    const bool lleno = state.range(1) == 1;
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        std::string error;
        const double ms = arrancar(porElInicio, lleno ? 50 : 0, lleno ? 100 : 0, error);
        if (ms < 0) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms[std::string(porElInicio ? "shell" : "editor") + (lleno ? "-lleno" : "-vacio")] = total / std::max(1L, n);
}

// The editor started directly; range(0) characters on the scene, range(1) stickers.
std::map<std::pair<int, int>, double> g_escala;
// The pictures decoded in all by one start of each row.
std::map<std::pair<int, int>, std::size_t> g_decodificadas;

void BM_ArranqueEscala(benchmark::State& state) {
    registrar();
    const int personajes = static_cast<int>(state.range(0));
    const int pegatinas = static_cast<int>(state.range(1));
    std::vector<double> veces;
    if (personajes == 0 && pegatinas == 0) {
        // The first start of the process reads the store's files from disk; the rows
        // compare starts that all find them in memory.
        std::string error;
        arrancar(false, 0, 0, error);
    }
    for (auto _ : state) {
        std::string error;
        const double ms = arrancar(false, personajes, pegatinas, error, &g_decodificadas[{personajes, pegatinas}]);
        if (ms < 0) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        veces.push_back(ms);
    }
    g_escala[{personajes, pegatinas}] = mediana(veces);
}

const int kPersonajes[] = {1, 10, 50, 200};
const int kPegatinas[] = {0, 100};

void argumentosEscala(benchmark::internal::Benchmark* b) {
    b->Args({0, 0});
    for (int m : kPegatinas) {
        for (int n : kPersonajes) b->Args({n, m});
    }
}

void imprimirEscala() {
    auto base = g_escala.find({0, 0});
    if (base == g_escala.end()) return;
    std::printf("\n%-44s %11s %13s %14s %9s %12s\n", "the editor's start, medians of five", "to frame",
                "above empty", "per character", "decoded", "growth");
    std::printf("%-44s %8.2f ms %42zu\n", "empty store (baseline)", base->second, g_decodificadas[{0, 0}]);
    for (int m : kPegatinas) {
        double antes = 0.0;
        int nAntes = 0;
        for (int n : kPersonajes) {
            auto it = g_escala.find({n, m});
            if (it == g_escala.end()) continue;
            const double encima = it->second - base->second;
            char fila[64];
            std::snprintf(fila, sizeof fila, "%d characters, %d stickers", n, m);
            std::printf("%-44s %8.2f ms %10.2f ms %11.2f ms %9zu", fila, it->second, encima, encima / n,
                        g_decodificadas[{n, m}]);
            if (nAntes > 0 && antes > 0.0) {
                std::printf("   x%.2f for x%d", encima / antes, n / nAntes);
            }
            std::printf("\n");
            antes = encima;
            nAntes = n;
        }
    }
    std::printf("(growth: the time above the empty store against the row before; linear grows as the characters do)\n");
}

}  // namespace

BENCHMARK(BM_ArranqueEnFrio)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_ArranqueEscala)->Apply(argumentosEscala)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!g_ms.empty()) {
        std::printf("\n%-62s %10s %16s\n", "cold start to the first drawn editor frame", "the shell", "editor directly");
        std::printf("%-62s %7.2f ms %13.2f ms  (aim under 500 ms)\n", "empty store", g_ms["shell-vacio"], g_ms["editor-vacio"]);
        std::printf("%-62s %7.2f ms %13.2f ms  (aim under 1 s)\n", "50 characters on the scene and 100 stickers",
                    g_ms["shell-lleno"], g_ms["editor-lleno"]);
    }
    imprimirEscala();
    benchmark::Shutdown();
    return 0;
}
