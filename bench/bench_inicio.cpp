// Cold start to the first drawn editor frame: through the whole shell (the intro, its wait
// skipped, the start screen's play, the loading screen) beside the editor started
// directly, each from an empty store and from a store with 50 saved characters standing
// on the scene and 100 stickers, all in one run; the figures are printed side by side.
// Then the editor's start over stores of 1 to 200 characters on the scene, with and
// without 100 stickers, beside the empty store, with the growth from row to row: a start
// that is linear in the characters grows as they do, a quadratic one as their square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/ResourceStore.hpp"
#include "support/AlmacenEscala.hpp"
#include "support/JuegoSinVentana.hpp"
#include "support/Mediana.hpp"

using namespace lirabelle;

namespace {

std::map<std::string, double> g_ms;

// One cold start from a fresh data folder filled with personajes characters on the scene
// and pegatinas stickers: the milliseconds to the first drawn editor frame, or a negative
// number with the failure in error. Making the store is left out of the time.
double arrancar(bool porElInicio, int personajes, int pegatinas, std::string& error, std::size_t* decodificadas = nullptr) {
    bench::AlmacenEscala almacen("inicio");
    almacen.llenar(personajes, pegatinas);
    bench::JuegoSinVentana juego(almacen.carpeta(), porElInicio);
    const double ms = juego.arrancar(error);
    if (ms >= 0 && decodificadas) *decodificadas = juego.app().engine().resources().decodeCount();
    return ms;
}

// range(0): 1 through the shell, 0 the editor directly; range(1): 1 with the full store.
void BM_ArranqueEnFrio(benchmark::State& state) {
    bench::JuegoSinVentana::registrar();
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
    bench::JuegoSinVentana::registrar();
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
    g_escala[{personajes, pegatinas}] = bench::mediana(veces);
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
