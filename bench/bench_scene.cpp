// One frame of the character scene through the scene renderer: three dressed characters
// of 40 layers each on a background while one sticker is dragged, beside a full redraw of
// the same scene, at 1080 x 1920; then a crowd of N characters and M stickers: the idle
// frame, one part changed and a full repaint, each beside the renderer without its kept
// figure lists (every figure's layers made afresh each frame, as before) and an empty
// scene, in the same run. Uses the generated resource store when it is present.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FigureGroup.hpp"
#include "platform/ui/Picture.hpp"

using namespace lirabelle;

namespace {

// Both the canvas scaler and the render targets take this size, so one scene unit set below is
// meant for one pixel of the frame.
constexpr int kW = 1080, kH = 1920;
// Must stay above 20, because the part-change benchmarks take child 20 of a figure.
constexpr int kLayers = 40;

// Layer pictures of the store's item sheets (one per sheet, in name order), or plain
// stand-ins of a typical size when the store is missing.
std::vector<SpritePtr> layerSprites(ResourceStore& store) {
    std::vector<SpritePtr> out;
    const std::filesystem::path sprites = std::filesystem::path(store.root()) / "Sprites";
    std::vector<std::string> sheets;
    std::error_code ec;
    for (const auto& d : std::filesystem::directory_iterator(sprites, ec)) {
        const std::string n = d.path().filename().string();
        // These folders hold no clothing layers and would bring pictures of another kind into the
        // figures.
        if (d.is_directory() && n != "ui" && n != "fondo" && n != "piso" && n != "botones" && n != "paquete") {
            sheets.push_back(n);
        }
    }
    // Directory order is unspecified; sorting makes layer i the same sheet on each run, so figures
    // from different runs can be compared.
    std::sort(sheets.begin(), sheets.end());
    for (const std::string& s : sheets) {
        // A sheet without a first picture is skipped, so the list can be shorter than the number
        // of folders.
        if (SpritePtr sp = store.loadSprite("Sprites/" + s + "/" + s + "_1")) out.push_back(sp);
    }
    if (out.empty()) {
        for (int i = 0; i < 8; ++i) {
            auto s = std::make_shared<Sprite>();
            s->name = "layer" + std::to_string(i);
            s->texture = std::make_shared<Texture>(400, 500, std::vector<uint32_t>(400 * 500, 0xff806070u - i * 0x10));
            s->rect = {0, 0, 400, 500};
            // The middle of the 400 x 500 picture, so that a mirrored layer turns over in place.
            s->pivotX = 200;
            s->pivotY = 250;
            out.push_back(s);
        }
    }
    return out;
}

struct Scene3 {
    // The engine is declared first so that it exists before the constructor's body creates any
    // object or loads a sprite, and is destroyed after the other members.
    Engine engine;
    CanvasScaler scaler{kW, kH};
    GameObject* sticker = nullptr;

    Scene3() : engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        Log::setQuiet(true);
        Canvas::setScreen(scaler);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addRect().sizeDelta = {kW, kH};
        canvas->addComponent<Canvas>();
        GameObject* back = GameObject::create("Fondo", canvas);
        back->addRect().sizeDelta = {kW, kH};
        // The background's position is its centre, so half the screen size makes it cover the
        // whole frame.
        back->setPosition({kW / 2.0f, kH / 2.0f, 0});
        auto* bp = back->addComponent<Picture>();
        bp->sprite = engine.resources().loadSprite("Sprites/fondo/fondo_1");
        // Without the resource store the background is one plain colour, still covering every
        // pixel.
        if (!bp->sprite) bp->color = Color{0.95f, 0.9f, 0.92f, 1.0f};

        const auto sprites = layerSprites(engine.resources());
        for (int c = 0; c < 3; ++c) {
            GameObject* figure = GameObject::create("Personaje" + std::to_string(c), canvas);
            figure->addComponent<FigureGroup>();
            // Figures stand at x = 200, 540 and 880.
            figure->setPosition({200.0f + c * 340.0f, 800.0f, 0});
            figure->setLocalScale({0.75f, 0.75f, 1});
            for (int i = 0; i < kLayers; ++i) {
                GameObject* layer = GameObject::create("capa" + std::to_string(i), figure);
                auto* p = layer->addComponent<Picture>();
                p->sprite = sprites[static_cast<std::size_t>(i + c * 7) % sprites.size()];
                p->nativeSize = true;
                // Green goes from 0.85 to 0.967 over the 40 layers, so no layer is drawn with a
                // plain white tint.
                p->color = Color{1.0f, 0.85f + 0.003f * i, 0.9f, 1.0f};
                if (i % 4 == 0) layer->setLocalScale({-1, 1, 1});
            }
        }
        sticker = GameObject::create("sticker", canvas);
        auto* sp = sticker->addComponent<Picture>();
        sp->sprite = engine.resources().loadSprite("Sprites/sticker/sticker_0_0");
        if (!sp->sprite) sp->sprite = sprites[3];
        sp->nativeSize = true;
        // Scales the sticker to 150 units wide, whatever the sprite: one of 300 units gets 0.5 on
        // both axes, which keeps its proportions. The max guards the division against a zero
        // width.
        sticker->setLocalScale({150.0f / std::max(1.0f, sp->sprite->widthUnits()) * 1.0f,
                                150.0f / std::max(1.0f, sp->sprite->widthUnits()), 1});
    }
    // x wraps after 100 steps and y after 60, so the whole path repeats after 300. Step 100 is at
    // x = 300 again but at y = 400 + 40 * 4 = 560.
    void moveSticker(int step) { sticker->setPosition({300.0f + (step % 100) * 5.0f, 400.0f + (step % 60) * 4.0f, 0}); }
};

// N dressed characters in rows over the screen and M stickers among them.
struct Crowd {
    Engine engine;
    CanvasScaler scaler{kW, kH};
    // In order of creation; changePart takes the first.
    std::vector<GameObject*> figures;

    Crowd(int n, int m) : engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        Log::setQuiet(true);
        Canvas::setScreen(scaler);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addRect().sizeDelta = {kW, kH};
        canvas->addComponent<Canvas>();
        GameObject* back = GameObject::create("Fondo", canvas);
        back->addRect().sizeDelta = {kW, kH};
        back->setPosition({kW / 2.0f, kH / 2.0f, 0});
        auto* bp = back->addComponent<Picture>();
        bp->sprite = engine.resources().loadSprite("Sprites/fondo/fondo_1");
        if (!bp->sprite) bp->color = Color{0.95f, 0.9f, 0.92f, 1.0f};
        const auto sprites = layerSprites(engine.resources());
        // Rows grow with the root of the count: 50 figures give ceil(sqrt(30)) = 6 a row, 200 give
        // 11. An empty crowd gives 0, raised to 1 so the divisions below stay defined.
        const int perRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * 0.6))));
        for (int c = 0; c < n; ++c) {
            GameObject* figure = GameObject::create("Personaje" + std::to_string(c), canvas);
            figure->addComponent<FigureGroup>();
            const int row = c / perRow, col = c % perRow;
            // Figures stand in the middle of their column: with 6 a row the first is at 0.5 * 1080
            // / 6 = 90. The rows share 1500 units from y = 300, so 50 figures in 9 rows are about
            // 167 apart.
            figure->setPosition({(col + 0.5f) * kW / perRow, 300.0f + row * 1500.0f / std::max(1, (n + perRow - 1) / perRow), 0});
            // Shrinks the figures as rows fill up: 0.75 for one a row, 0.28 for 6 and 0.17 for 11.
            figure->setLocalScale({0.75f * 3.0f / (perRow + 2.0f), 0.75f * 3.0f / (perRow + 2.0f), 1});
            for (int i = 0; i < kLayers; ++i) {
                GameObject* layer = GameObject::create("capa" + std::to_string(i), figure);
                auto* p = layer->addComponent<Picture>();
                p->sprite = sprites[static_cast<std::size_t>(i + c * 7) % sprites.size()];
                p->nativeSize = true;
                p->color = Color{1.0f, 0.85f + 0.003f * i, 0.9f, 1.0f};
                if (i % 4 == 0) layer->setLocalScale({-1, 1, 1});
            }
            figures.push_back(figure);
        }
        SpritePtr stickerSprite = engine.resources().loadSprite("Sprites/sticker/sticker_0_0");
        if (!stickerSprite) stickerSprite = sprites[3];
        for (int k = 0; k < m; ++k) {
            GameObject* sticker = GameObject::create("sticker" + std::to_string(k), canvas);
            auto* sp = sticker->addComponent<Picture>();
            sp->sprite = stickerSprite;
            sp->nativeSize = true;
            // Every sticker comes out 80 units wide, with the same guard against a zero width as
            // in Scene3.
            const float f = 80.0f / std::max(1.0f, stickerSprite->widthUnits());
            sticker->setLocalScale({f, f, 1});
            // Spreads the stickers without random numbers, so each run has the same scene. 97
            // shares no factor with 1000, so x repeats only after 1000 stickers; number 11 is at
            // 40 + 1067 % 1000 = 107.
            sticker->setPosition({40.0f + (k * 97) % 1000, 60.0f + (k * 61) % 1800, 0});
        }
    }
    // One layer of the first character takes another tint.
    void changePart(int step) {
        // Needs at least one figure; crowdFrame checks this before calling. The two tints
        // alternate and neither is the layer's starting one, so each call is a real change.
        auto* p = figures.front()->childAt(20)->getComponent<Picture>();
        p->color = (step % 2) ? Color{0.7f, 0.8f, 1.0f, 1.0f} : Color{1.0f, 0.9f, 0.8f, 1.0f};
    }
};

// Mean milliseconds by benchmark, filled in as they run and printed by main. The library may call
// a benchmark several times while it looks for an iteration count, and as each call assigns its
// entry, the last one stands.
std::map<std::string, double> g_ms;
struct CrowdFigure {
    double ours = 0, old = 0;
};
// Sorted by key, which gives the printed rows their order; crowdFrame builds the key for that.
std::map<std::string, CrowdFigure> g_crowd;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DragStickerFrame(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    Texture target(kW, kH);
    // The first frame draws everything and is left out, so the loop measures only what a moved
    // sticker costs.
    renderer.render(target, scene.scaler);
    int step = 0;
    double total = 0, repainted = 0;
    long n = 0;
    for (auto _ : state) {
        // Moved before the clock starts: the time covers the renderer's answer to the change, not
        // the change itself.
        scene.moveSticker(++step);
        const auto t0 = std::chrono::steady_clock::now();
        renderer.render(target, scene.scaler);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        // Added up after the clock has stopped. The sum is of rectangle areas in pixels.
        for (const ClipRect& r : *renderer.damage()) repainted += static_cast<double>(r.w) * r.h;
        ++n;
    }
    // The max keeps the division defined if the loop never ran.
    g_ms["drag"] = total / std::max(1L, n);
    state.counters["repainted_px"] = repainted / std::max(1L, n);
    // One more list is built here after the loop, just to count its top-level commands.
    state.counters["commands"] = static_cast<double>(renderer.buildList(scene.scaler).size());
}

void BM_DragStickerFrame_AgainstFullRedraw(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    // Drives a compositor directly instead of through the renderer, so that it can be invalidated
    // before each frame; the renderer only supplies the list.
    Compositor compositor(kW, kH);
    int step = 0;
    double total = 0;
    long n = 0;
    // Untimed, so that the figures' pictures are already cached and the loop pays for repainting
    // the frame alone.
    compositor.render(renderer.buildList(scene.scaler));
    for (auto _ : state) {
        scene.moveSticker(++step);
        const auto t0 = std::chrono::steady_clock::now();
        // The same list, every pixel repainted (each figure's cached picture still used).
        compositor.invalidate();
        // Building the list is inside the timed part, as it is in the drag benchmark this one is
        // compared with.
        compositor.render(renderer.buildList(scene.scaler));
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["full"] = total / std::max(1L, n);
}

// One layer of one of the three characters takes another tint each frame, beside the
// same frame with that figure's picture composed afresh (the compositor's old way).
void BM_PartChangeOnThreeCharacters(benchmark::State& state) {
    Scene3 scene;
    GameObject* figure = nullptr;
    // The background is also a child of the canvas but has no FigureGroup, so the search ends at
    // the first character.
    for (GameObject* o : GameObject::find("Canvas")->children()) {
        if (o->getComponent<FigureGroup>()) {
            figure = o;
            break;
        }
    }
    Picture* layer = figure->childAt(20)->getComponent<Picture>();
    SceneRenderer renderer;
    Compositor ours(kW, kH), afresh(kW, kH);
    // This is the only difference between the two compositors, so the gap between their times is
    // what patching a group saves.
    afresh.setGroupPatching(false);
    // Both hold the unchanged scene before the loop, so in each iteration both see exactly one
    // changed layer.
    ours.render(renderer.buildList(scene.scaler));
    afresh.render(renderer.buildList(scene.scaler));
    double total = 0, totalAfresh = 0, patched = 0;
    long n = 0;
    for (auto _ : state) {
        // Even iterations take the warm tint, odd ones the cool one, so the colour differs from
        // the last frame each time.
        layer->color = (n % 2) ? Color{0.7f, 0.8f, 1.0f, 1.0f} : Color{1.0f, 0.9f, 0.8f, 1.0f};
        // Both draw the same list, each timed with the list made, in alternating order.
        double ms = 0, msAfresh = 0;
        for (int k = 0; k < 2; ++k) {
            // Ours goes first on even n, the other on odd n. Both build their list through the
            // same renderer, so the alternation also shares out evenly whatever the second build
            // gains from the first.
            const bool base = (k == 0) == (n % 2 == 1);
            const auto t0 = std::chrono::steady_clock::now();
            (base ? afresh : ours).render(renderer.buildList(scene.scaler));
            (base ? msAfresh : ms) = msSince(t0);
        }
        patched += ours.lastStats().groupsPatched;
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        totalAfresh += msAfresh;
        ++n;
    }
    g_ms["part"] = total / std::max(1L, n);
    g_ms["partAfresh"] = totalAfresh / std::max(1L, n);
    state.counters["baseline_ms"] = g_ms["partAfresh"];
    state.counters["patched"] = patched / std::max(1L, n);
}

void BM_FiguresComposedAfresh(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        // Made before the clock starts, so allocating it isn't counted. The renderer stays from
        // one iteration to the next; only the composed pictures are lost.
        Compositor compositor(kW, kH);  // no cached figure pictures
        const auto t0 = std::chrono::steady_clock::now();
        compositor.render(renderer.buildList(scene.scaler));
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["fresh"] = total / std::max(1L, n);
}

// The values serve as indexes into the names in crowdFrame and as the leading digit of its keys,
// so a new kind needs a name at the same place.
enum class CrowdWork { Idle, PartChange, FullRepaint };

// One frame of `work` with the kept figure lists and without them (the old path), in
// alternation so that both see the same machine load; the empty scene is the row 0 + 0.
void crowdFrame(benchmark::State& state, CrowdWork work) {
    // The two numbers given to Args at registration: characters, then stickers.
    const int n = static_cast<int>(state.range(0)), m = static_cast<int>(state.range(1));
    Crowd crowd(n, m);
    SceneRenderer ours, old;
    old.setFigureCache(false);
    // One target per renderer, because a renderer repaints only what has changed and relies on the
    // rest of its own last frame being there.
    Texture tOurs(kW, kH), tOld(kW, kH);
    struct Run {
        SceneRenderer* renderer;
        Texture* target;
        double total = 0;
    } runs[2] = {{&ours, &tOurs}, {&old, &tOld}};
    for (Run& r : runs) r.renderer->render(*r.target, crowd.scaler);
    long iterations = 0;
    int step = 0;
    double rebuilt = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            // Ours runs first in even iterations, the old path in odd ones.
            Run& r = runs[(k + iterations) % 2];
            // Each renderer sees the change once: the part takes a new tint per iteration.
            if (work == CrowdWork::PartChange && !crowd.figures.empty() && k == 0) crowd.changePart(++step);
            // The compositor keeps no pixels from the last frame: every command is drawn
            // again (each figure's composed picture is still used).
            if (work == CrowdWork::FullRepaint) const_cast<Compositor*>(r.renderer->compositor())->invalidate();
            // Started after the tint change and the invalidation, so neither is part of the time.
            const auto t0 = std::chrono::steady_clock::now();
            r.renderer->render(*r.target, crowd.scaler);
            const double ms = msSince(t0);
            r.total += ms;
            // Only our renderer feeds the reported time; the old path's goes into its own total
            // and from there into a counter.
            if (r.renderer == &ours) {
                state.SetIterationTime(ms / 1000.0);
                rebuilt += ours.lastStats().figuresBuilt;
            }
        }
        ++iterations;
    }
    const double it = static_cast<double>(std::max(1L, iterations));
    state.counters["old_path_ms"] = runs[1].total / it;
    state.counters["figures_built"] = rebuilt / it;
    static const char* names[] = {"idle frame", "one part changed", "full repaint"};
    char key[96];
    // The leading digit sorts the rows by kind of work, and the padded numbers sort them by size,
    // since a space comes before any digit: "  50" stands before " 200".
    std::snprintf(key, sizeof key, "%d %-18s %4d + %4d", static_cast<int>(work), names[static_cast<int>(work)], n, m);
    g_crowd[key] = {runs[0].total / it, runs[1].total / it};
}

void BM_CrowdIdleFrame(benchmark::State& state) { crowdFrame(state, CrowdWork::Idle); }
void BM_CrowdPartChange(benchmark::State& state) { crowdFrame(state, CrowdWork::PartChange); }
void BM_CrowdFullRepaint(benchmark::State& state) { crowdFrame(state, CrowdWork::FullRepaint); }

}  // namespace

// The 0 + 0 row has no figure or sticker, only the background, and shows the fixed cost of a
// frame.
BENCHMARK(BM_CrowdIdleFrame)->Args({0, 0})->Args({50, 100})->Args({200, 0})->Args({200, 1000})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CrowdPartChange)->Args({0, 0})->Args({50, 100})->Args({200, 1000})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CrowdFullRepaint)->Args({0, 0})->Args({50, 100})->Args({200, 1000})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DragStickerFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DragStickerFrame_AgainstFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PartChangeOnThreeCharacters)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FiguresComposedAfresh)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Uses the library's own console output; the summary below comes from the two global maps.
    benchmark::RunSpecifiedBenchmarks();
    // A benchmark left out by a filter has no entry in g_ms, so reading it gives 0 and the ratio
    // is printed as 0 instead of dividing by it.
    std::printf("\n%-52s %8.2f ms  baseline (full redraw) %8.2f ms  ratio %5.2fx  (aim under 8 ms)\n",
                "drag a sticker over three characters, 1080 x 1920", g_ms["drag"], g_ms["full"],
                g_ms["full"] > 0 ? g_ms["drag"] / g_ms["full"] : 0.0);
    std::printf("%-52s %8.2f ms  (reference: the first frame of the scene)\n", "  the same with every figure composed afresh",
                g_ms["fresh"]);
    std::printf("%-52s %8.2f ms  baseline (that figure composed afresh) %8.2f ms  ratio %5.2fx  (aim under 4 ms)\n",
                "one part of one of three characters changed", g_ms["part"], g_ms["partAfresh"],
                g_ms["partAfresh"] > 0 ? g_ms["part"] / g_ms["partAfresh"] : 0.0);
    std::printf("\n%-34s %10s %14s %8s\n", "crowd (characters + stickers)", "ours ms", "old path ms", "ratio");
    for (const auto& [name, f] : g_crowd) {
        // The + 2 skips the sorting digit and the space after it, so only the name and the counts
        // are printed.
        std::printf("%-34s %10.3f %14.3f %7.2fx\n", name.c_str() + 2, f.ours, f.old, f.old > 0 ? f.ours / f.old : 0.0);
    }
    std::printf("aims: idle frame near nothing whatever the scene; one part changed under 4 ms; full repaint of 50 + 100 under 12 ms; the 0 + 0 rows are the empty scene\n");
    benchmark::Shutdown();
    return 0;
}
