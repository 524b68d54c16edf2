// The sticker layer of the character scene with 100 stored entries (a text box in every
// ten): placing the stored list back, and collecting and storing it after a change, beside
// the baseline of copying the same two templates 100 times without pictures or text; once
// with the pictures already decoded and once decoding them afresh.
// Uses the generated resource store (stickers from their sheets).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "decoration/ComponentesDecoracion.hpp"
#include "decoration/DragScript.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/PlatformComponents.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragableLetra.hpp"

using namespace lirabelle;

namespace {

// Shared by the stored list and the baseline loop, so both handle the same number of objects.
constexpr int kEntradas = 100;

// An engine over the store with the controller, the sticker layer and the two templates.
// The controller never starts: only the sticker operations are measured.
struct Escena {
    Engine engine{EngineConfig{LIRABELLE_ASSETS_DIR}};
    std::filesystem::path carpeta;
    std::unique_ptr<PreferenceStore> store;
    ControlJuego* control = nullptr;
    GameObject* capa = nullptr;
    ListaDragables lista;

    Escena() {
        // The library may call a benchmark function several times to settle its iteration count,
        // and each call builds an Escena; the static makes the registration happen once per
        // process.
        static const bool registrado = [] {
            registerPlatformComponents(ComponentRegistry::global());
            registerDecoracionComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        carpeta = std::filesystem::temp_directory_path() / ("bench_decoracion_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta);
        store = std::make_unique<PreferenceStore>(carpeta.string());
        ManejadorDatos::configurar(*store, nullptr);

        control = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
        capa = GameObject::create("ObjetosDrag");
        capa->addRect();
        GameObject* plantillas = GameObject::create("Plantillas");
        // The inactive flag sits on the parent and not on the templates. They stay out of the
        // running scene, while a copy placed under capa has no inactive parent above it.
        plantillas->setActive(false);
        GameObject* pegatina = GameObject::create("DragablePrefab", plantillas);
        pegatina->setTag("dragable");
        pegatina->addRect();
        pegatina->addComponent<Picture>();
        pegatina->addComponent<BoxCollider2D>();
        pegatina->addComponent<DragScript>();
        GameObject* cuadro = GameObject::create("TextoDrag", plantillas);
        cuadro->setTag("dragable");
        cuadro->addRect();
        cuadro->addComponent<Picture>();
        cuadro->addComponent<BoxCollider2D>();
        cuadro->addComponent<DragScript>();
        GameObject* texto = GameObject::create("Texto", cuadro);
        texto->addRect();
        auto* campo = texto->addComponent<TextField>();
        // The field shows its text through a label of its own, so the text box template carries
        // two objects below it.
        campo->textComponent = GameObject::create("Etiqueta", texto)->addComponent<Label>();
        control->ObjetosDrag = capa;
        control->DragablePrefab = pegatina;
        control->TextoDrag = cuadro;

        const char* hojas[] = {"sticker", "extra", "muebles", "comida", "animal"};
        for (int i = 0; i < kEntradas; ++i) {
            // Ten columns 90 apart and rows 120 apart. Entry 37 is in column 7 of row 3: x = 7 *
            // 90 - 400 = 230 and y = 3 * 120 - 500 = -140. The division of i is a whole-number
            // one, which keeps a row level.
            const float x = static_cast<float>(i % 10) * 90.0f - 400.0f;
            const float y = static_cast<float>(i / 10) * 120.0f - 500.0f;
            if (i % 10 == 9) {
                // Entries 9, 19 and so on up to 99, ten in all. Their coordinates are shifted by
                // 540 and 960, unlike those of the stickers: entry 9 is stored at (950, 460).
                lista.push_back(std::make_shared<ObjetoDragableLetra>(x + 540.0f, y + 960.0f, "TextoDrag" + std::to_string(i),
                                                                      "texto_" + std::to_string(i % 12), "texto " + std::to_string(i)));
            } else {
                // The sheet repeats every 5 entries and the picture number every 24, so entry 26
                // becomes "extra_0_2".
                const std::string h = hojas[i % 5];
                lista.push_back(std::make_shared<ObjetoDragable>(x, y, h + "_0_" + std::to_string(i % 24)));
            }
        }
    }
    // The store is released before its folder is deleted, so that closing it does not meet a
    // missing folder. The error code keeps remove_all from throwing out of a destructor.
    ~Escena() {
        std::error_code ec;
        store.reset();
        std::filesystem::remove_all(carpeta, ec);
    }
    // Empties the layer between iterations; otherwise each one would add its 100 objects to those
    // already there. The flush completes the removals at once instead of leaving them to a later
    // frame.
    void vaciar() {
        for (GameObject* h : capa->children()) engine.destroy(*h);
        engine.flushDestroyed();
    }
};

void BM_CopiarPlantillas_base(benchmark::State& state) {
    Escena e;
    for (auto _ : state) {
        for (int i = 0; i < kEntradas; ++i) {
            // The same one in ten as in the stored list, so the difference from
            // BM_ColocarListaGuardada is the cost of filling the copies in.
            GameObject::instantiate(i % 10 == 9 ? *e.control->TextoDrag : *e.control->DragablePrefab, e.capa);
        }
        state.PauseTiming();
        e.vaciar();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopiarPlantillas_base)->Unit(benchmark::kMillisecond);

void BM_ColocarListaGuardada(benchmark::State& state) {
    Escena e;
    for (auto _ : state) {
        // Starts from an empty layer each time, because the clearing below runs off the clock.
        e.control->ponerObjetosDragables(e.lista);
        state.PauseTiming();
        e.vaciar();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColocarListaGuardada)->Unit(benchmark::kMillisecond);

// The same with every picture decoded afresh, as at the editor's start.
void BM_ColocarListaGuardada_sinPinturasCargadas(benchmark::State& state) {
    Escena e;
    for (auto _ : state) {
        e.control->ponerObjetosDragables(e.lista);
        state.PauseTiming();
        e.vaciar();
        // Comes after vaciar(), since the pictures count as used for as long as the placed objects
        // show them.
        e.engine.resources().unloadUnused();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColocarListaGuardada_sinPinturasCargadas)->Unit(benchmark::kMillisecond);

void BM_RecogerYGuardar(benchmark::State& state) {
    Escena e;
    e.control->ponerObjetosDragables(e.lista);
    // Settles any removal still pending from the placing, so the loop collects just the stored
    // entries.
    e.engine.flushDestroyed();
    for (auto _ : state) e.control->guardarObjetosDrag(false);
    // Makes the collected list count as used, so the optimiser cannot discard the work of the
    // loop.
    benchmark::DoNotOptimize(e.control->ObjetosD);
}
BENCHMARK(BM_RecogerYGuardar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
