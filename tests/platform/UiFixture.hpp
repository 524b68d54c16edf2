// A small UI world for tests: an engine, input on a 1080 x 1920 screen, the event system
// and a canvas, with a helper to make rectangles; the screen is touched frame by frame
// through ToquesPantalla.
#pragma once

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "support/ToquesPantalla.hpp"

namespace lirabelle::testing {

class UiFixture : public ::testing::Test, protected ToquesPantalla {
protected:
    UiFixture() : ToquesPantalla(engine, input, events, 10), input(CanvasScaler(1080, 1920)), events(input) {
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

    Engine engine;
    Input input;
    EventSystem events;
    GameObject* canvas = nullptr;
};

}  // namespace lirabelle::testing
