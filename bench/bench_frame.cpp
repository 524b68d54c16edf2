// One simulated frame of the game loop with 200 active per-frame components that follow
// the first touch, 50 box colliders (5 of them trigger areas) and a finger dragging across
// buttons and a scroll view, so that physics, the touch dispatch and the updates all run.
// Baselines measured in the same run: an empty frame, and the same scene with no touch.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/2d/TriggerListener.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle {
namespace {

// What the draggable stickers do every frame: read the first touch and ask physics.
class Follower : public Component {
public:
    Input* input = nullptr;
    BoxCollider2D* own = nullptr;
    bool moving = false;
    void update() override {
        if (input->touchCount() == 0) return;
        const Touch& t = input->touch(0);
        if (t.phase == TouchPhase::Began) moving = Physics2D::overlapPoint(t.canvasPosition) == own;
        if (t.phase == TouchPhase::Moved && moving) gameObject().setPosition({t.canvasPosition.x, t.canvasPosition.y, 0});
    }
};

class Counter : public Component, public TriggerListener {
public:
    int contacts = 0;
    void onTriggerStay2D(BoxCollider2D&, BoxCollider2D&) override { ++contacts; }
};

struct World {
    Engine engine;
    Input input{CanvasScaler(1080, 1920)};
    EventSystem events{input};

    void frame() {
        engine.beginFrame(1.0f / 60.0f);
        input.beginFrame();
        Physics2D::step();
        events.process();
        engine.runUpdates();
        engine.runScheduled();
        engine.endFrame();
    }
};

GameObject* rectObject(const std::string& name, GameObject* parent, float cx, float cy, float w, float h) {
    GameObject* o = GameObject::create(name, parent);
    o->addRect().sizeDelta = {w, h};
    o->setPosition({cx, cy, 0});
    return o;
}

std::unique_ptr<World> makeGameWorld() {
    auto w = std::make_unique<World>();
    Canvas::setScreen(w->input.scaler());
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    // A scroll view of 30 buttons the finger drags across.
    GameObject* view = rectObject("ScrollRectOpciones", canvas, 540, 500, 1000, 600);
    view->addComponent<Picture>();
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = rectObject("PANELojos", view, 540, 200, 1000, 1200);
    sv->content = content;
    for (int i = 0; i < 30; ++i) {
        GameObject* b = rectObject("ojos_" + std::to_string(i), content, 100.0f + (i % 5) * 200, 700.0f - (i / 5) * 200, 180, 180);
        b->addComponent<Picture>();
        b->addComponent<Button>();
    }
    // 200 per-frame components on 200 objects; 45 of them carry colliders.
    GameObject* layer = GameObject::create("ObjetosDrag", canvas);
    std::vector<BoxCollider2D*> colliders;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::create("ObjetoDrag" + std::to_string(i), layer);
        o->setPosition({50.0f + (i % 20) * 50, 1000.0f + (i / 20) * 80, 0});
        auto* f = o->addComponent<Follower>();
        f->input = &w->input;
        if (i < 45) {
            f->own = o->addComponent<BoxCollider2D>();
            f->own->size = {60, 60};
        }
    }
    for (int i = 0; i < 5; ++i) {
        GameObject* t = GameObject::create("borrar" + std::to_string(i), canvas);
        t->setPosition({100.0f + i * 200, 1100, 0});
        auto* c = t->addComponent<BoxCollider2D>();
        c->size = {150, 150};
        c->isTrigger = true;
        t->addComponent<Counter>();
    }
    w->frame();  // starts everything
    return w;
}

void BM_Baseline_EmptyFrame(benchmark::State& state) {
    World w;
    w.frame();
    for (auto _ : state) w.frame();
}
BENCHMARK(BM_Baseline_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_FrameWithoutTouch(benchmark::State& state) {
    auto w = makeGameWorld();
    for (auto _ : state) w->frame();
}
BENCHMARK(BM_Baseline_FrameWithoutTouch)->Unit(benchmark::kMicrosecond);

// A finger goes down on the scroll view, drags for 30 frames, lifts; repeated.
void BM_FrameWith200ComponentsAnd50CollidersAndTouchDispatch(benchmark::State& state) {
    auto w = makeGameWorld();
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % 32;
        const Vector2 at{540.0f, 1920.0f - (300.0f + phase * 8.0f)};
        if (phase == 0) w->input.pointerDown(1, at);
        else if (phase == 31) w->input.pointerUp(1, at);
        else w->input.pointerMove(1, at);
        w->frame();
    }
}
BENCHMARK(BM_FrameWith200ComponentsAnd50CollidersAndTouchDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lirabelle

BENCHMARK_MAIN();
