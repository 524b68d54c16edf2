// The item browser on the real editor scene and resource store: choosing a category of
// about 40 items (the panel refilled from the pool, its icons loaded) with the icon sheet
// already decoded (warm) and decoded afresh (cold), beside the bare load of that sheet;
// placing and reading a full 32-part character on the editor figure, beside the 32 sprite
// look-ups alone; and the editor's start-up from its scene file to the first drawn frame
// on an empty store, beside one full redraw of that frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/ControlJuego.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"

using namespace lirabelle;

namespace {

constexpr int kW = 1080, kH = 1920;
// The largest icon sheets of the store: choosing one after the other refills the panel.
const char* const kCategoriaA = "blush";
const char* const kCategoriaB = "orejas";

// Mean milliseconds under a short key, written at the end of a benchmark and read by main for the
// closing table. The library may call a benchmark function several times while it looks for an
// iteration count; a later call overwrites the entry, so the last call's mean is the one printed.
std::map<std::string, double> g_ms;

// The steady clock cannot be set back, so a difference is never negative; the result keeps its
// fraction, so 1500 microseconds give 1.5.
double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// An empty store in a folder of its own, removed at the end; made before the engine that
// works on it (configurar) so that it outlives it.
struct AlmacenVacio {
    std::filesystem::path carpeta;
    std::unique_ptr<PreferenceStore> store;
    AlmacenVacio() {
        // The clock's tick count goes into the name so that a folder left by an earlier run is not
        // picked up as this one's store.
        carpeta = std::filesystem::temp_directory_path() /
                  ("lirabelle_bench_navegador_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(carpeta);
        store = std::make_unique<PreferenceStore>(carpeta.string());
    }
    void configurar() const { ManejadorDatos::configurar(*store, nullptr); }
    ~AlmacenVacio() {
        // The store is released before its folder is deleted, so nothing it does on destruction
        // can meet a missing folder. The error_code overload reports a failed removal in ec
        // instead of throwing out of the destructor.
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
};

// The editor scene loaded and started, with the event system that names the pressed control.
struct Editor {
    // Declaration order matters here: input is built on scaler and eventos on input. Destruction
    // runs the other way round, so the engine is gone before almacen deletes the folder.
    CanvasScaler scaler{kW, kH};
    AlmacenVacio almacen;
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    Input input{scaler};
    EventSystem eventos{input};
    ControlJuego* control = nullptr;

    Editor() {
        Log::setQuiet(true);
        almacen.configurar();
        Canvas::setScreen(scaler);
        // Several benchmarks build an Editor in the same process, while the component registry is
        // global; the static initialiser makes the registration happen once, at the first Editor.
        static const bool registrado = [] {
            registerGameComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        if (!engine.scenes().load("Editor")) {
            std::fprintf(stderr, "bench_navegador: the editor scene does not load\n");
            std::exit(1);
        }
        engine.step(1.0f / 60.0f);
        GameObject* o = GameObject::find("ControlJuego");
        // A missing object and a missing component both end up as a null control. Past this
        // constructor control is not null, which is why the benchmarks use it unchecked.
        control = o ? o->getComponent<ControlJuego>() : nullptr;
        if (!control) {
            std::fprintf(stderr, "bench_navegador: no ControlJuego in the editor scene\n");
            std::exit(1);
        }
    }
    // The sheet's resource path repeats the category as folder and file: "blush" gives
    // "Sprites/blush/blush".
    std::string hoja(const std::string& c) const { return "Sprites/" + c + "/" + c; }
};

void BM_SheetLoadCold(benchmark::State& state) {
    Editor e;
    ResourceStore& r = e.engine.resources();
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        // Dropped before the clock starts, so the unloading is not counted. The vector s of the
        // pass before has already gone out of scope, so it no longer holds the sheet's sprites.
        r.unloadUnused();
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<SpritePtr> s = r.loadAll(e.hoja(kCategoriaA));
        const double ms = msSince(t0);
        benchmark::DoNotOptimize(s.data());
        // The library expects seconds: 12 ms is handed over as 0.012.
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    // The floor of 1 keeps the division defined when no iteration ran.
    g_ms["hoja"] = total / std::max(1L, n);
    state.counters["sprites"] = static_cast<double>(r.loadAll(e.hoja(kCategoriaA)).size());
}

// Shared body of the warm and cold category benchmarks: frio selects whether unused sheets are
// dropped before each choice, and clave names the g_ms entry. The mean covers both sheets, as the
// choices alternate between them.
void elegir(Editor& e, bool frio, benchmark::State& state, const char* clave) {
    ResourceStore& r = e.engine.resources();
    // Warm: both sheets stay decoded because this holds their sprites.
    std::vector<SpritePtr> retenidos;
    if (!frio) {
        retenidos = r.loadAll(e.hoja(kCategoriaA));
        for (SpritePtr& s : r.loadAll(e.hoja(kCategoriaB))) retenidos.push_back(std::move(s));
    }
    // Passes 1, 3, 5 choose kCategoriaA and passes 2, 4, 6 kCategoriaB, so within a run no choice
    // repeats the category just shown.
    bool a = true;
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const char* c = a ? kCategoriaA : kCategoriaB;
        a = !a;
        if (frio) r.unloadUnused();  // the other sheet, no longer shown, is dropped
        const auto t0 = std::chrono::steady_clock::now();
        e.control->ConstruirPanelCategoria(c);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms[clave] = total / std::max(1L, n);
}

void BM_ChooseCategoryWarm(benchmark::State& state) {
    Editor e;
    elegir(e, false, state, "caliente");
}

void BM_ChooseCategoryCold(benchmark::State& state) {
    Editor e;
    elegir(e, true, state, "frio");
}

// Every category dressed with item 1 and read back: a full 32-part record.
Personaje registroCompleto(Editor& e) {
    for (std::string_view c : ListasCategorias::categorias()) {
        const std::string cat(c);
        // Left and right share one sheet: manoI and manoD both take "manos_1", mangaI and mangaD
        // "manga_1", while blush takes "blush_1". The category passed on stays the sided one.
        const std::string hoja = cat == "manoI" || cat == "manoD" ? "manos"
                                 : cat == "mangaI" || cat == "mangaD" ? "manga"
                                                                      : cat;
        try {
            e.control->ponerItem(cat, hoja + "_1", false);
        } catch (const std::exception&) {
            // A category without item 1 stays empty.
        }
    }
    // The figure is read back into the record before that record is returned; the caller gets its
    // own copy, which later placing does not change.
    e.control->construirPersonaje();
    return e.control->personaje();
}

// The figure already wears this same record from registroCompleto, so the passes measure placing
// over a dressed figure, not over a bare one.
void BM_PlaceFullCharacter(benchmark::State& state) {
    Editor e;
    const Personaje p = registroCompleto(e);
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.control->colocarPersonaje(p);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["colocar"] = total / std::max(1L, n);
    // Shows how many parts the record really holds, since categories without item 1 are left out;
    // an absent list counts as 0.
    state.counters["parts"] = p.Elementos() ? static_cast<double>(p.Elementos()->size()) : 0.0;
}

void BM_BuildFullCharacter(benchmark::State& state) {
    Editor e;
    // The returned record is not needed; the call is made to dress the figure that
    // construirPersonaje then reads.
    registroCompleto(e);
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.control->construirPersonaje();
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["construir"] = total / std::max(1L, n);
}

void BM_SpriteLookupsOfFullCharacter(benchmark::State& state) {
    Editor e;
    const Personaje p = registroCompleto(e);
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (std::string_view c : ListasCategorias::categorias()) {
            // Asks for item 1, the same number registroCompleto places, so the look-ups match the
            // work inside the two timed operations they are compared with.
            std::vector<SpritePtr> s = e.control->obtenerSprite(c, 1);
            benchmark::DoNotOptimize(s.data());
        }
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["busquedas"] = total / std::max(1L, n);
}

void BM_EditorStartToFirstFrame(benchmark::State& state) {
    double total = 0, redibujo = 0;
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Building this Editor also registers the game components, which the bare engine below
        // relies on when it loads the scene.
        auto e = std::make_unique<Editor>();  // the engine and the empty store, loaded once to warm the files
        e.reset();
        CanvasScaler scaler{kW, kH};
        AlmacenVacio almacen;
        Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
        // Must follow e.reset() and the making of almacen: the Editor's constructor had pointed
        // ManejadorDatos at its own store, which no longer exists.
        almacen.configurar();
        Input input{scaler};
        EventSystem eventos{input};
        SceneRenderer renderer;
        Texture frame(kW, kH);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        engine.scenes().load("Editor");
        engine.step(1.0f / 60.0f);
        renderer.render(frame, scaler);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;

        // Measured after the start-up time is already recorded, so it adds nothing to it. The
        // first render fills the compositor untimed; invalidate then makes the second one draw the
        // whole frame again, and that time includes building the draw list.
        Compositor compositor(kW, kH);
        compositor.render(renderer.buildList(scaler));
        const auto t1 = std::chrono::steady_clock::now();
        compositor.invalidate();
        compositor.render(renderer.buildList(scaler));
        redibujo += msSince(t1);
    }
    g_ms["inicio"] = total / std::max(1L, n);
    g_ms["redibujo"] = redibujo / std::max(1L, n);
}

}  // namespace

// UseManualTime makes the library report what SetIterationTime was given; otherwise the unloading
// between passes would be counted too.
BENCHMARK(BM_SheetLoadCold)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ChooseCategoryWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_ChooseCategoryCold)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SpriteLookupsOfFullCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_PlaceFullCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_BuildFullCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
// A fixed count, because a pass sets up two engines outside the measured time and a minimum time
// would repeat that costly set-up many times.
BENCHMARK(BM_EditorStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Has to come before the table, which is read from g_ms. A benchmark left out by a
    // command-line filter has no entry, and operator[] then prints it as 0.00.
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-58s %8.2f ms  baseline (bare sheet load, decoded) %8.2f ms  (aim under 5 ms)\n",
                "choose a category of about 40 items, warm", g_ms["caliente"], g_ms["hoja"]);
    std::printf("%-58s %8.2f ms  baseline (bare sheet load, decoded) %8.2f ms  (aim under 30 ms)\n",
                "choose a category of about 40 items, cold", g_ms["frio"], g_ms["hoja"]);
    std::printf("%-58s %8.2f ms  baseline (its 32 sprite look-ups) %8.2f ms\n",
                "colocarPersonaje of a full 32-part record", g_ms["colocar"], g_ms["busquedas"]);
    std::printf("%-58s %8.2f ms  baseline (its 32 sprite look-ups) %8.2f ms\n",
                "construirPersonaje of it", g_ms["construir"], g_ms["busquedas"]);
    std::printf("%-58s %8.2f ms  baseline (one full redraw of that frame) %8.2f ms\n",
                "editor start-up to the first drawn frame, empty store", g_ms["inicio"], g_ms["redibujo"]);
    benchmark::Shutdown();
    return 0;
}
