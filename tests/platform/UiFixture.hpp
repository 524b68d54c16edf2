// A small UI world for tests: an engine, input on a 1080 x 1920 screen, the event system
// and a canvas, with helpers to make rectangles and to touch the screen frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/Canvas.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Input.hpp"
#include "platform/base/Log.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() : input(CanvasScaler(1080, 1920)), events(input) {
        Canvas::setScreen(input.scaler());
        canvas = GameObject::create("Canvas");
        canvas->addComponent<Canvas>();
    }

    // An object with a rectangle of this size whose centre is at the scene point (cx, cy).
    GameObject* box(const std::string& name, float cx, float cy, float w, float h, GameObject* parent = nullptr,
                    bool picture = true) {
        GameObject* o = GameObject::create(name, parent ? parent : canvas);
        RectTransform& r = o->addRect();
        r.sizeDelta = {w, h};
        o->setPosition({cx, cy, 0});
        if (picture) o->addComponent<Picture>();
        return o;
    }

    void frame() {
        engine.beginFrame(1.0f / 60.0f);
        input.beginFrame();
        Physics2D::step();
        events.process();
        engine.runUpdates();
        engine.runScheduled();
        engine.endFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Scene points (y up) to the top-left pixels Input takes.
    static Vector2 px(Vector2 scene) { return {scene.x, 1920.0f - scene.y}; }
    void down(Vector2 p, int finger = 1) { input.pointerDown(finger, px(p)); frame(); }
    void move(Vector2 p, int finger = 1) { input.pointerMove(finger, px(p)); frame(); }
    void up(Vector2 p, int finger = 1) { input.pointerUp(finger, px(p)); frame(); }
    void tap(Vector2 p) {
        down(p);
        up(p);
    }
    // Down at from, then steps moves to `to`, then up.
    void drag(Vector2 from, Vector2 to, int steps = 10) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }

    Engine engine;
    Input input;
    EventSystem events;
    GameObject* canvas = nullptr;
};

}  // namespace lirabelle::testing
