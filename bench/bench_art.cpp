// Generating the resource store from scratch: time and size on disk, on two threads,
// beside the time of one sheet alone measured in the same run (aim: under 60 s and
// under 150 MB for the whole store).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Catalogo.hpp"
#include "Figura.hpp"
#include "Generador.hpp"
#include "platform/base/Log.hpp"

using namespace lirabelle;
namespace fs = std::filesystem;

namespace {

const Figura& figura() {
    static const Figura f = [] {
        std::string error;
        auto g = Figura::cargar(std::string(LIRABELLE_SOURCE_DIR) + "/data/figura.xml", error);
        if (!g) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        return *g;
    }();
    return f;
}

uintmax_t tamano(const fs::path& d) {
    uintmax_t n = 0;
    for (auto& e : fs::recursive_directory_iterator(d))
        if (e.is_regular_file()) n += e.file_size();
    return n;
}

void correr(benchmark::State& state, std::vector<std::string> solo, const char* etiqueta) {
    fs::path d = fs::temp_directory_path() / (std::string("lirabelle_bench_art_") + etiqueta);
    Log::setQuiet(true);
    for (auto _ : state) {
        fs::remove_all(d);
        Opciones o;
        o.salida = d.string();
        o.solo = solo;
        o.hilos = 2;
        Generador g(figura(), Catalogo::completo(), o);
        if (!g.ejecutar()) state.SkipWithError("generation failed");
    }
    state.counters["MB"] = tamano(d) / (1024.0 * 1024.0);
    fs::remove_all(d);
}

void BM_UnaHoja(benchmark::State& s) { correr(s, {"ojos"}, "ojos"); }
void BM_AlmacenCompleto(benchmark::State& s) { correr(s, {}, "todo"); }

}  // namespace

BENCHMARK(BM_UnaHoja)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AlmacenCompleto)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
