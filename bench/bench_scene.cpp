// One frame of the character scene through the scene renderer: three dressed characters
// of 40 layers each on a background while one sticker is dragged, beside a full redraw of
// the same scene, at 1080 x 1920. Uses the generated resource store when it is present.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

constexpr int kW = 1080, kH = 1920;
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
        if (d.is_directory() && n != "ui" && n != "fondo" && n != "piso" && n != "botones" && n != "paquete") {
            sheets.push_back(n);
        }
    }
    std::sort(sheets.begin(), sheets.end());
    for (const std::string& s : sheets) {
        if (SpritePtr sp = store.loadSprite("Sprites/" + s + "/" + s + "_1")) out.push_back(sp);
    }
    if (out.empty()) {
        for (int i = 0; i < 8; ++i) {
            auto s = std::make_shared<Sprite>();
            s->name = "layer" + std::to_string(i);
            s->texture = std::make_shared<Texture>(400, 500, std::vector<uint32_t>(400 * 500, 0xff806070u - i * 0x10));
            s->rect = {0, 0, 400, 500};
            s->pivotX = 200;
            s->pivotY = 250;
            out.push_back(s);
        }
    }
    return out;
}

struct Scene3 {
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
        back->setPosition({kW / 2.0f, kH / 2.0f, 0});
        auto* bp = back->addComponent<Picture>();
        bp->sprite = engine.resources().loadSprite("Sprites/fondo/fondo_1");
        if (!bp->sprite) bp->color = Color{0.95f, 0.9f, 0.92f, 1.0f};

        const auto sprites = layerSprites(engine.resources());
        for (int c = 0; c < 3; ++c) {
            GameObject* figure = GameObject::create("Personaje" + std::to_string(c), canvas);
            figure->addComponent<FigureGroup>();
            figure->setPosition({200.0f + c * 340.0f, 800.0f, 0});
            figure->setLocalScale({0.75f, 0.75f, 1});
            for (int i = 0; i < kLayers; ++i) {
                GameObject* layer = GameObject::create("capa" + std::to_string(i), figure);
                auto* p = layer->addComponent<Picture>();
                p->sprite = sprites[static_cast<std::size_t>(i + c * 7) % sprites.size()];
                p->nativeSize = true;
                p->color = Color{1.0f, 0.85f + 0.003f * i, 0.9f, 1.0f};
                if (i % 4 == 0) layer->setLocalScale({-1, 1, 1});
            }
        }
        sticker = GameObject::create("sticker", canvas);
        auto* sp = sticker->addComponent<Picture>();
        sp->sprite = engine.resources().loadSprite("Sprites/sticker/sticker_0_0");
        if (!sp->sprite) sp->sprite = sprites[3];
        sp->nativeSize = true;
        sticker->setLocalScale({150.0f / std::max(1.0f, sp->sprite->widthUnits()) * 1.0f,
                                150.0f / std::max(1.0f, sp->sprite->widthUnits()), 1});
    }
    void moveSticker(int step) { sticker->setPosition({300.0f + (step % 100) * 5.0f, 400.0f + (step % 60) * 4.0f, 0}); }
};

std::map<std::string, double> g_ms;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DragStickerFrame(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    Texture target(kW, kH);
    renderer.render(target, scene.scaler);
    int step = 0;
    double total = 0, repainted = 0;
    long n = 0;
    for (auto _ : state) {
        scene.moveSticker(++step);
        const auto t0 = std::chrono::steady_clock::now();
        renderer.render(target, scene.scaler);
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        for (const ClipRect& r : *renderer.damage()) repainted += static_cast<double>(r.w) * r.h;
        ++n;
    }
    g_ms["drag"] = total / std::max(1L, n);
    state.counters["repainted_px"] = repainted / std::max(1L, n);
    state.counters["commands"] = static_cast<double>(renderer.buildList(scene.scaler).size());
}

void BM_DragStickerFrame_AgainstFullRedraw(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    Compositor compositor(kW, kH);
    int step = 0;
    double total = 0;
    long n = 0;
    compositor.render(renderer.buildList(scene.scaler));
    for (auto _ : state) {
        scene.moveSticker(++step);
        const auto t0 = std::chrono::steady_clock::now();
        // The same list, every pixel repainted (each figure's cached picture still used).
        compositor.invalidate();
        compositor.render(renderer.buildList(scene.scaler));
        const double ms = msSince(t0);
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++n;
    }
    g_ms["full"] = total / std::max(1L, n);
}

void BM_FiguresComposedAfresh(benchmark::State& state) {
    Scene3 scene;
    SceneRenderer renderer;
    double total = 0;
    long n = 0;
    for (auto _ : state) {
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

}  // namespace

BENCHMARK(BM_DragStickerFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DragStickerFrame_AgainstFullRedraw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FiguresComposedAfresh)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-52s %8.2f ms  baseline (full redraw) %8.2f ms  ratio %5.2fx  (aim under 8 ms)\n",
                "drag a sticker over three characters, 1080 x 1920", g_ms["drag"], g_ms["full"],
                g_ms["full"] > 0 ? g_ms["drag"] / g_ms["full"] : 0.0);
    std::printf("%-52s %8.2f ms  (reference: the first frame of the scene)\n", "  the same with every figure composed afresh",
                g_ms["fresh"]);
    benchmark::Shutdown();
    return 0;
}
