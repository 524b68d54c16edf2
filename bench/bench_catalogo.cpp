// The item picture look-up for a two-layer item and for a three-layer hand, cold (a fresh
// store that decodes the sheet) and warm (the sheet already held), each beside the bare
// store loading the same sheet in the same run. The sheets are written to a temporary
// store at the sizes of real items: a 2-picture sheet of 900 x 1100 and a 3-picture hand
// sheet of 3 x 320 x 420.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/CatalogoSprites.hpp"
#include "platform/base/Log.hpp"
#include "platform/media/PngWriter.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/Texture.hpp"

namespace {

using namespace lirabelle;

// Built on the first call and reused afterwards, so the benchmarks read the same files. The
// process number in the name keeps two simultaneous runs apart.
const std::filesystem::path& almacen() {
    static const std::filesystem::path dir = [] {
        auto p = std::filesystem::temp_directory_path() / ("lirabelle-bench-catalogo-" + std::to_string(::getpid()));
        std::filesystem::remove_all(p);
        // Writes one sheet as a PNG with its pictures side by side, plus an XML of the same name
        // that gives the rectangle of each.
        auto hoja = [&](const std::string& ruta, int w, int h, const std::vector<std::string>& nombres) {
            std::filesystem::create_directories((p / ruta).parent_path());
            // Three names at a width of 320 make a sheet 960 wide.
            const int ancho = w * static_cast<int>(nombres.size());
            Texture t(ancho, h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < ancho; ++x) {
                    // Cells of 7 x 5 pixels, of which one in three is transparent: at x=0, y=0 the
                    // sum is 0 and alpha is 0, at x=7 it is 1 and the pixel is opaque. Transparent
                    // pixels are zero in every channel.
                    const uint32_t a = ((x / 7 + y / 5) % 3) ? 0xFFu : 0x00u;
                    t.pixels()[static_cast<std::size_t>(y) * ancho + x] = a ? (a << 24) | 0x00C08060u : 0u;
                }
            }
            PngWriter::write(t, (p / (ruta + ".png")).string());
            std::ofstream xml(p / (ruta + ".xml"));
            xml << "<sprites ppu=\"1\">\n";
            for (std::size_t i = 0; i < nombres.size(); ++i) {
                xml << "  <sprite name=\"" << nombres[i] << "\" x=\"" << i * w << "\" y=\"0\" w=\"" << w << "\" h=\""
                    << h << "\"/>\n";
            }
            xml << "</sprites>\n";
        };
        hoja("Sprites/vestido/vestido_3", 900, 1100, {"vestido_3", "vestido_1_3"});
        hoja("Sprites/manos/manos_2", 320, 420, {"manos_2", "manos_1_2", "manos_2_2"});
        hoja("mascara", 4, 4, {"mascara"});
        return p;
    }();
    return dir;
}

// Ties the arguments of the look-up to the sheet that the baseline loads. The two must stay in
// step, or the pair of figures no longer compares the same work.
struct Caso {
    const char* tema;
    int indice;
    const char* ruta;  // the sheet the look-up loads
};
const Caso kDosCapas{"vestido", 3, "Sprites/vestido/vestido_3"};
const Caso kMano{"manoI", 2, "Sprites/manos/manos_2"};

void lookUp(benchmark::State& state, const Caso& c, bool frio) {
    Log::setQuiet(true);
    ResourceStore store(almacen().string());
    SpritePtr mascara = store.loadSprite("mascara");
    CatalogoSprites catalogo(store, mascara);
    // One look-up off the clock, so the first timed iteration already finds the sheet loaded.
    if (!frio) benchmark::DoNotOptimize(catalogo.obtenerSprite(c.tema, c.indice));
    for (auto _ : state) {
        if (frio) {
            state.PauseTiming();
            // Drops the sheet off the clock, so a cold iteration times the reload alone. The loop
            // keeps no result that could hold the sheet in the store.
            store.unloadUnused();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(catalogo.obtenerSprite(c.tema, c.indice));
    }
}

// Follows the same steps as lookUp, pause included, so the cost of pausing weighs equally on both
// sides.
void bareLoad(benchmark::State& state, const Caso& c, bool frio) {
    Log::setQuiet(true);
    ResourceStore store(almacen().string());
    if (!frio) benchmark::DoNotOptimize(store.loadAll(c.ruta));
    for (auto _ : state) {
        if (frio) {
            state.PauseTiming();
            store.unloadUnused();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(store.loadAll(c.ruta));
    }
}

BENCHMARK_CAPTURE(lookUp, two_layer_cold, kDosCapas, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLoad, two_layer_cold_baseline, kDosCapas, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookUp, two_layer_warm, kDosCapas, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bareLoad, two_layer_warm_baseline, kDosCapas, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(lookUp, hand_cold, kMano, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLoad, hand_cold_baseline, kMano, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lookUp, hand_warm, kMano, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bareLoad, hand_warm_baseline, kMano, false)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the temporary store has to be removed after the
// last benchmark.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter left out every benchmark, this first call builds the store and then removes it.
    std::filesystem::remove_all(almacen());
    return 0;
}
