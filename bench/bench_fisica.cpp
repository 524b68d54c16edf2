// The physics step of the scene mode at scale: N characters standing on the stage, each
// a trigger area of a figure's size, and M stickers with their colliders, with the trash
// can hidden (nothing moving: the idle frame) or shown with one sticker dragged over the
// stage (a drag frame). Baseline in the same run: the all-pairs step the physics had
// before, every trigger against every collider with each box worked out for each pair.
// The figures are printed side by side, with the growth from one row to the next.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/core/Contained.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/EngineContext.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {
namespace {

class TrashCan : public Component, public TriggerListener {
public:
    long contacts = 0;
    void onTriggerStay2D(BoxCollider2D&, BoxCollider2D&) override { ++contacts; }
};

// The figures of the scene: a character's area and scale as the editor sets them.
constexpr float kFigureScale = 0.6f;

struct Stage {
    Engine engine;
    Input input{CanvasScaler(1080, 1920)};
    GameObject* trash = nullptr;
    GameObject* dragged = nullptr;
    int frame = 0;
};

// A small linear congruential source, so that every run places the same scene.
struct Places {
    std::uint32_t s = 12345u;
    float next(float lo, float hi) {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
};

std::unique_ptr<Stage> makeStage(int characters, int stickers, bool dragging) {
    auto st = std::make_unique<Stage>();
    Canvas::setScreen(st->input.scaler());
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* stage = GameObject::create("Escenario", canvas);
    stage->addRect().sizeDelta = {1080, 1920};
    stage->setPosition({540, 960, 0});
    GameObject* figures = GameObject::create("Personajes", stage);
    GameObject* layer = GameObject::create("ObjetosDrag", stage);
    Places at;
    for (int i = 0; i < characters; ++i) {
        GameObject* f = GameObject::create("personaje" + std::to_string(i), figures);
        f->setPosition({at.next(150, 930), at.next(300, 1500), 0});
        f->setLocalScale({kFigureScale, kFigureScale, kFigureScale});
        auto* area = f->addComponent<BoxCollider2D>();
        area->size = {500, 1300};
        area->offset = {0, 240};
        area->isTrigger = true;
        // Its layers: pictures without colliders, as a dressed figure has.
        for (int l = 0; l < 4; ++l) GameObject::create("capa" + std::to_string(l), f)->addRect().sizeDelta = {1024, 2048};
    }
    for (int i = 0; i < stickers; ++i) {
        GameObject* s = GameObject::create("ObjetoDrag" + std::to_string(i), layer);
        s->addRect().sizeDelta = {150, 150};
        s->setPosition({at.next(80, 1000), at.next(200, 1800), 0});
        s->addComponent<BoxCollider2D>()->size = {110, 110};
        if (i == 0) st->dragged = s;
    }
    st->trash = GameObject::create("borrar1.1", stage);
    st->trash->addRect().sizeDelta = {180, 200};
    st->trash->setPosition({120, 900, 0});
    auto* area = st->trash->addComponent<BoxCollider2D>();
    area->size = {280, 300};
    area->isTrigger = true;
    auto* can = st->trash->addComponent<BoxCollider2D>();
    can->size = {180, 200};
    can->layer = "BtnBorrar";
    st->trash->addComponent<TrashCan>();
    st->trash->setActive(dragging);
    st->engine.beginFrame(1.0f / 60.0f);
    st->engine.runUpdates();
    st->engine.endFrame();
    return st;
}

// The step as it was: all pairs, each box worked out afresh through the parents.
OrientedBox oldBox(const BoxCollider2D& c) {
    const Matrix2D m = c.gameObject().localToSceneMatrix();
    const Vector2 s = c.effectiveSize();
    const Vector2 ax = m.applyVector({std::fabs(s.x) * 0.5f, 0.0f});
    const Vector2 ay = m.applyVector({0.0f, std::fabs(s.y) * 0.5f});
    OrientedBox b;
    b.center = m.apply(c.offset);
    const float lx = length(ax), ly = length(ay);
    b.halfExtents = {lx, ly};
    if (lx > 0.0f) b.axisX = ax / lx;
    if (ly > 0.0f) b.axisY = ay / ly;
    return b;
}

bool oldLive(const BoxCollider2D& c) { return c.isActiveAndEnabled() && !c.gameObject().destroyPending(); }

void oldStep(Engine& engine) {
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> pairs;
    const auto& r = engine.context().colliders();
    const auto snapshot = r;
    for (BoxCollider2D* trigger : snapshot) {
        if (!trigger->isTrigger || !oldLive(*trigger)) continue;
        const OrientedBox area = oldBox(*trigger);
        for (BoxCollider2D* other : snapshot) {
            if (other == trigger || !oldLive(*other)) continue;
            if (&other->gameObject() == &trigger->gameObject()) continue;
            if (area.overlaps(oldBox(*other))) pairs.emplace_back(trigger, other);
        }
    }
    for (const auto& pair : pairs) {
        BoxCollider2D* trigger = pair.first;
        BoxCollider2D* other = pair.second;
        if (std::find(r.begin(), r.end(), trigger) == r.end() || std::find(r.begin(), r.end(), other) == r.end()) continue;
        if (!oldLive(*trigger) || !oldLive(*other)) continue;
        for (auto& comp : trigger->gameObject().components()) {
            auto* listener = dynamic_cast<TriggerListener*>(comp.get());
            if (!listener || !comp->isActiveAndEnabled()) continue;
            runContained("trigger contact", &trigger->gameObject(), [&] { listener->onTriggerStay2D(*other, *trigger); });
        }
    }
}

std::map<std::string, double> g_us;  // microseconds per step, by row and column

std::string rowName(int n, int m, bool dragging) {
    return std::to_string(n) + " characters, " + std::to_string(m) + " stickers" + (dragging ? ", a drag" : ", idle");
}

void BM_PasoFisica(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    const bool dragging = state.range(2) != 0;
    const bool old = state.range(3) != 0;
    auto st = makeStage(n, m, dragging);
    long steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        if (dragging) {
            // The finger moves the dragged sticker across the trash can and back.
            const float x = 60.0f + static_cast<float>(st->frame++ % 60) * 8.0f;
            st->dragged->setPosition({x, 900, 0});
        }
        const auto t0 = std::chrono::steady_clock::now();
        if (old) oldStep(st->engine);
        else Physics2D::step(st->engine);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++steps;
    }
    const long contacts = st->trash->getComponent<TrashCan>()->contacts;
    state.counters["contactos"] = static_cast<double>(contacts) / static_cast<double>(std::max(1L, steps));
    g_us[rowName(n, m, dragging) + (old ? "|old" : "|new")] = seconds * 1e6 / static_cast<double>(std::max(1L, steps));
}

void rows(benchmark::internal::Benchmark* b) {
    for (int dragging : {0, 1}) {
        for (auto [n, m] : {std::pair{50, 100}, {200, 100}, {50, 1000}, {200, 1000}}) {
            for (int old : {1, 0}) b->Args({n, m, dragging, old});
        }
    }
}
BENCHMARK(BM_PasoFisica)->Apply(rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lirabelle

int main(int argc, char** argv) {
    using namespace lirabelle;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%-42s %16s %12s %8s %22s\n", "physics step (microseconds a step)", "all pairs (old)", "ours", "ratio",
                "growth: ours, colliders");
    for (int dragging : {0, 1}) {
        double previous = 0;
        int previousColliders = 0;
        for (auto [n, m] : {std::pair{50, 100}, {200, 100}, {50, 1000}, {200, 1000}}) {
            const std::string row = rowName(n, m, dragging);
            if (!g_us.count(row + "|new") || !g_us.count(row + "|old")) continue;
            const double oldUs = g_us[row + "|old"], newUs = g_us[row + "|new"];
            const int colliders = n + m + (dragging ? 2 : 0);
            std::printf("%-42s %16.2f %12.2f %7.1fx", row.c_str(), oldUs, newUs, newUs > 0 ? oldUs / newUs : 0.0);
            if (previous > 0) {
                std::printf(" %12.2fx %7.2fx", newUs / previous,
                            static_cast<double>(colliders) / static_cast<double>(previousColliders));
            }
            std::printf("\n");
            previous = newUs;
            previousColliders = colliders;
        }
    }
    benchmark::Shutdown();
    return 0;
}
