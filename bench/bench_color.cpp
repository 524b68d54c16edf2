// One move of the colour picker's ball (gradient sample, saturation transform, preview
// tint and hexadecimal text) beside the bare pixel read of the same sample; and one RANDOM
// press end to end (reset, then about twenty dressed and coloured categories) on the
// editor's real figure beside the reset alone, warm (the sheets read once before).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "editor/ComponentesCatalogo.hpp"
#include "editor/ComponentesControlJuego.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/PlatformComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/ControlSolo.hpp"
#include "tools/ColorPickerV.hpp"
#include "tools/ComponentesCapas.hpp"
#include "tools/ComponentesColor.hpp"
#include "tools/DragColor.hpp"
#include "tools/moverCapa.hpp"

namespace {

using namespace lirabelle;

// Emptied and created on the first call; later calls return the same folder, so the fixtures share
// it within one process.
std::filesystem::path carpetaDatos() {
    static const std::filesystem::path p = [] {
        auto d = std::filesystem::temp_directory_path() / ("lirabelle-bench-color-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return p;
}

// The picker alone: gradient, ball with its collider and area, preview, field.
struct Selector {
    // As a member initialiser, the engine exists before the constructor body starts creating
    // objects, and create() is given no engine of its own.
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    DragColor* bola = nullptr;
    Picture* gradiente = nullptr;
    Selector() {
        registerPlatformComponents(ComponentRegistry::global());
        registerColorComponents(ComponentRegistry::global());
        GameObject* area = GameObject::create("areaColor");
        area->addRect().sizeDelta = {440, 290};
        GameObject* g = GameObject::create("gradiente", area);
        g->addRect().sizeDelta = {440, 290};
        gradiente = g->addComponent<Picture>();
        gradiente->sprite = engine.resources().loadSprite("Sprites/ui/gradiente");
        GameObject* limites = GameObject::create("area", area);
        RectTransform& r = limites->addRect();
        // With the pivot in the lower left corner, the position is minus half of 440 x 290, so the
        // rectangle spans -220 to 220 and -145 to 145 around its anchor.
        r.pivot = {0, 0};
        r.sizeDelta = {440, 290};
        r.anchoredPosition = {-220, -145};
        GameObject* b = GameObject::create("bola", area);
        b->addRect().sizeDelta = {56, 56};
        b->addComponent<Picture>();
        b->addComponent<BoxCollider2D>();
        bola = b->addComponent<DragColor>();
        bola->panel = limites;
        bola->gradient = gradiente;
        Picture* muestra = GameObject::create("muestra")->addComponent<Picture>();
        bola->colorShow = muestra;
        ColorPickerV* v = GameObject::create(ColorPickerV::NOMBRE_OBJETO)->addComponent<ColorPickerV>();
        v->colorShow = muestra;
        v->dragColor = bola;
        v->inputColor = GameObject::create("inputColor")->addComponent<TextField>();
        // The references are wired before this step, which starts the components. Saturation and
        // colour are set after it, so they hold whatever the starts did.
        engine.step(1.0f / 60.0f);
        bola->setSaturacion(0.3f);
        bola->colorOpaco = {0.8f, 0.8f, 0.8f, 255.0f};
    }
};

void BM_MovimientoBola(benchmark::State& state) {
    Log::setQuiet(true);
    // Declared before the selector, so it is destroyed after it; the record handler is configured
    // with this store by reference.
    auto store = std::make_unique<PreferenceStore>(carpetaDatos());
    Selector s;
    ManejadorDatos::configurar(*store, nullptr);
    GameObject* area = s.bola->gameObject().parent();
    // Walks inside the area: x runs from -200 to 199 and y from -100 to 99, then through the
    // matrix to scene coordinates. For i=450 the local point is (-150, -50). Consecutive moves
    // land on different points, and the path repeats after 400.
    auto punto = [&](int i) { return area->localToSceneMatrix().apply(Vector2{-200.0f + (i % 400), -100.0f + (i % 200)}); };
    // The drag begins off the clock, so the loop times moves alone.
    s.bola->seguirToque(TouchPhase::Began, punto(0));
    int i = 0;
    for (auto _ : state) {
        s.bola->seguirToque(TouchPhase::Moved, punto(++i));
        benchmark::DoNotOptimize(s.bola->colorActual);
    }
}

void BM_BaseLecturaPixel(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    SpritePtr g = engine.resources().loadSprite("Sprites/ui/gradiente");
    int i = 0;
    for (auto _ : state) {
        ++i;
        // Reads x from 30 to 429 and y from 30 to 279, a new pixel on each iteration.
        benchmark::DoNotOptimize(g->readPixel(30 + i % 400, 30 + i % 250));
    }
}

// The editor figure from the real geometry with its layer table and controller (ControlSolo).
struct Editor {
    // Members are destroyed in reverse order, so the engine goes before the store that its
    // components may use.
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(carpetaDatos());
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    ControlJuego* control = nullptr;
    Editor() {
        registerPlatformComponents(ComponentRegistry::global());
        registerCatalogoComponents(ComponentRegistry::global());
        registerCapasComponents(ComponentRegistry::global());
        registerControlJuegoComponents(ComponentRegistry::global());
        ManejadorDatos::configurar(*store, nullptr);
        // The component types and the store must be ready before the figure is built; the step
        // that follows starts what was built.
        control = testing::ControlSolo::construir(engine.resources()).control;
        engine.step(1.0f / 60.0f);
    }
};

// The generator's seed, fixed so that every run generates the same characters.
struct SemillaFija : PasosEditor {
    // Keeps a reference, not a copy, so a seed changed by the benchmark is seen at the next press.
    // The variable must outlive the use of this object.
    SemillaFija(ControlJuego& c, const uint32_t& s) : PasosEditor(c), semilla(s) {}
    std::optional<unsigned> semillaAleatoria() override { return semilla; }
    const uint32_t& semilla;
};

void BM_Aleatorio(benchmark::State& state) {
    Log::setQuiet(true);
    Editor e;
    uint32_t semilla = 1;
    e.control->pasos = std::make_unique<SemillaFija>(*e.control, semilla);
    e.control->generadorRandomDos();  // warm: the sheets of index 0 to 17 read once
    for (auto _ : state) {
        // The next seed, modulo 2^32 by unsigned wrap-around: from 1 it becomes 1103527590. Each
        // iteration gets a new seed, yet the sequence is the same in every run.
        semilla = semilla * 1103515245u + 12345u;
        e.control->generadorRandomDos();
    }
}

void BM_BaseReset(benchmark::State& state) {
    Log::setQuiet(true);
    Editor e;
    // One reset off the clock, to match the warm-up of BM_Aleatorio.
    e.control->reestablecerPersonaje();
    for (auto _ : state) e.control->reestablecerPersonaje();
}

// The first two report in the library's default nanoseconds; a press and a reset take their
// figures in milliseconds.
BENCHMARK(BM_MovimientoBola);
BENCHMARK(BM_BaseLecturaPixel);
BENCHMARK(BM_Aleatorio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseReset)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
