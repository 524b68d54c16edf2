// Engine figures: building and starting a scene of 5,000 objects from its data file,
// and finding objects by name and by tag in it. Baselines measured in the same run:
// parsing the same XML with pugixml alone, and a plain walk over every object.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/PlatformComponents.hpp"

namespace lirabelle {
namespace {

// Counts every node: the canvas, the panels and the items together.
constexpr int kObjects = 5000;

// One field each of number, text and object reference, so loading the scene converts three kinds
// of value per item.
class BenchItem : public Component {
public:
    int indice = 0;
    std::string texto;
    GameObject* destino = nullptr;
    int starts = 0;
    void start() override { ++starts; }
};

// Has to run before a scene is loaded, since the file names BenchItem and its fields as text.
void registerBench() {
    registerPlatformComponents(ComponentRegistry::global());
    ComponentRegistry::global()
        .define<BenchItem>("BenchItem")
        .field("indice", &BenchItem::indice)
        .field("texto", &BenchItem::texto)
        .field("destino", &BenchItem::destino);
}

// 50 panels of 99 items each under a canvas, every item with a component whose
// reference points at its panel; one in ten tagged.
const std::string& sceneXml() {
    static const std::string xml = [] {
        std::ostringstream s;
        s << "<scene>\n<node name=\"Canvas\"><rect size=\"1080 1920\"/></node>\n";
        // Starts at 1 for the canvas. An item's number is the count of nodes made before it, so
        // Panel0 holds item_2 to item_100 and Panel49 holds item_4902 to item_4999, one item fewer
        // than the others.
        int made = 1;
        for (int p = 0; made < kObjects; ++p) {
            std::string panel = "Panel" + std::to_string(p);
            s << "<node name=\"" << panel << "\" parent=\"Canvas\"><rect size=\"1000 1000\"/></node>\n";
            ++made;
            for (int i = 0; i < 99 && made < kObjects; ++i, ++made) {
                s << "<node name=\"item_" << made << "\" parent=\"Canvas/" << panel << "\""
                  << (made % 10 == 0 ? " tag=\"dragable\"" : "") << "><transform position=\"" << i << " " << p
                  << " 0\"/><component type=\"BenchItem\"><field name=\"indice\" value=\"" << made
                  << "\"/><field name=\"texto\" value=\"item\"/><field name=\"destino\" value=\"Canvas/" << panel
                  << "\"/></component></node>\n";
            }
        }
        s << "</scene>\n";
        return s.str();
    }();
    return xml;
}

std::string sceneFolder() {
    // Written once per process. The temporary stream closes at the end of its statement, so the
    // file is complete before the folder is handed out.
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "lirabelle_bench_scenes";
        std::filesystem::create_directories(d);
        std::ofstream(d / "Grande.xml") << sceneXml();
        return d.string();
    }();
    return dir;
}

void BM_Baseline_PugixmlParseOnly(benchmark::State& state) {
    const std::string& xml = sceneXml();
    for (auto _ : state) {
        pugi::xml_document doc;
        // Parses from memory, so this baseline leaves out the file reading that the scene load
        // includes.
        benchmark::DoNotOptimize(doc.load_buffer(xml.data(), xml.size()));
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_Baseline_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

void BM_SceneLoadFromFileAndStart(benchmark::State& state) {
    registerBench();
    Log::setQuiet(true);
    std::string folder = sceneFolder();
    for (auto _ : state) {
        Engine engine;
        engine.scenes().setSceneFolder(folder);
        if (!engine.scenes().load("Grande")) state.SkipWithError("scene did not load");
        engine.step(1 / 60.0f);  // every component starts
        state.PauseTiming();
        // The objects are removed off the clock. The engine's destructor still runs on it at the
        // end of the iteration, but with the scene already emptied.
        engine.scenes().replaceWithEmpty("vacia");
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SceneLoadFromFileAndStart)->Unit(benchmark::kMillisecond);

struct LoadedScene {
    // The engine is a member, so it is built before this body runs even though it is declared
    // below.
    LoadedScene() {
        registerBench();
        Log::setQuiet(true);
        engine.scenes().setSceneFolder(sceneFolder());
        engine.scenes().load("Grande");
        // Runs every start here, so the benchmarks that use this scene do not time them.
        engine.step(1 / 60.0f);
    }
    Engine engine;
};

void BM_Baseline_WalkEveryObject(benchmark::State& state) {
    LoadedScene s;
    for (auto _ : state) {
        int n = 0;
        // The count gives the walk a result to keep, so the loop cannot be optimised away.
        s.engine.scenes().active().root().forEachDescendant([&](GameObject&) { ++n; });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Baseline_WalkEveryObject)->Unit(benchmark::kMicrosecond);

void BM_FindByNameLastObject(benchmark::State& state) {
    LoadedScene s;
    // item_4999, the last node written to the file.
    std::string name = "item_" + std::to_string(kObjects - 1);
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::find(name));
}
BENCHMARK(BM_FindByNameLastObject)->Unit(benchmark::kMicrosecond);

void BM_FindByPath(benchmark::State& state) {
    LoadedScene s;
    // The path relies on the layout in sceneXml(): changing kObjects or the 99 items per panel can
    // move item_4950 elsewhere.
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::find("Canvas/Panel49/item_4950"));
}
BENCHMARK(BM_FindByPath)->Unit(benchmark::kMicrosecond);

void BM_FindAllWithTag(benchmark::State& state) {
    LoadedScene s;
    std::size_t found = 0;
    for (auto _ : state) {
        auto all = GameObject::findAllWithTag("dragable");
        found = all.size();
        benchmark::DoNotOptimize(all);
    }
    // Reports how many objects matched, 499 with the present layout, which shows that the search
    // really found the tagged items.
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllWithTag)->Unit(benchmark::kMicrosecond);

void BM_FrameWith5000Components(benchmark::State& state) {
    LoadedScene s;
    // BenchItem overrides start() alone and that has already run, so this times the engine's own
    // work per frame.
    for (auto _ : state) s.engine.step(1 / 60.0f);
}
BENCHMARK(BM_FrameWith5000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lirabelle

BENCHMARK_MAIN();
