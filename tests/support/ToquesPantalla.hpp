// Frames in the game's order (input, physics, UI events, updates, end of frame) and a
// finger on a 1080 x 1920 screen given in scene points (y up), for the UI fixtures. A
// fixture derives from it and hands over the engine, input and event system it holds
// (used only once the fixture is built).
#pragma once

#include "platform/2d/Physics2D.hpp"
#include "platform/base/Vector2.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle::testing {

class ToquesPantalla {
public:
    // pasosArrastre: how many moves a drag makes when the test does not say.
    ToquesPantalla(Engine& engine, Input& input, EventSystem& events, int pasosArrastre)
        : motor_(engine), entrada_(input), eventos_(events), pasosArrastre_(pasosArrastre) {}

    void frame() {
        motor_.beginFrame(1.0f / 60.0f);
        entrada_.beginFrame();
        Physics2D::step();
        eventos_.process();
        motor_.runUpdates();
        motor_.runScheduled();
        motor_.endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Scene points (y up) to the top-left pixels Input takes.
    static Vector2 px(Vector2 scene) { return {scene.x, 1920.0f - scene.y}; }
    void down(Vector2 p, int finger = 1) { entrada_.pointerDown(finger, px(p)); frame(); }
    void move(Vector2 p, int finger = 1) { entrada_.pointerMove(finger, px(p)); frame(); }
    void up(Vector2 p, int finger = 1) { entrada_.pointerUp(finger, px(p)); frame(); }
    void tap(Vector2 p) {
        down(p);
        up(p);
    }
    // Down at from, then steps moves to `to`, then up.
    void drag(Vector2 from, Vector2 to, int steps) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    void drag(Vector2 from, Vector2 to) { drag(from, to, pasosArrastre_); }

private:
    Engine& motor_;
    Input& entrada_;
    EventSystem& eventos_;
    int pasosArrastre_;
};

}  // namespace lirabelle::testing
