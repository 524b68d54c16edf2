#include <gtest/gtest.h>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/LandscapeRect.hpp"
#include "platform/ui/ScreenShapeListener.hpp"
#include "platform/ui/UiComponents.hpp"

namespace lirabelle {
namespace {

// The canvas every screen shape lays out: 1080 wide on portrait screens, 1440 tall on
// landscape ones.
TEST(LandscapeRectTest, TheCanvasFollowsTheWidthOfAPortraitScreenAndTheHeightOfALandscapeOne) {
    const struct {
        int w, h;
        float ancho, alto, escala;
    } casos[] = {
        {1080, 1920, 1080, 1920, 1},       {1536, 2048, 1080, 1440, 1536.0f / 1080}, {1080, 2400, 1080, 2400, 1},
        {1920, 1080, 2560, 1440, 0.75f},   {2048, 1536, 1920, 1440, 1536.0f / 1440}, {2400, 1080, 3200, 1440, 0.75f},
        {1000, 1000, 1080, 1080, 1000.0f / 1080},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const CanvasScaler s(c.w, c.h);
        EXPECT_EQ(s.landscape(), c.w > c.h);
        EXPECT_NEAR(s.canvasSize().x, c.ancho, 0.01f);
        EXPECT_NEAR(s.canvasSize().y, c.alto, 0.01f);
        EXPECT_NEAR(s.scaleFactor(), c.escala, 1e-5f);
    }
}

TEST(LandscapeRectTest, APortraitWindowShowsThePhoneAndALandscapeOneItsOwnShapeAtLeastFourByThree) {
    const struct {
        int ventanaW, ventanaH, w, h;
    } casos[] = {
        {540, 960, 1080, 1920},    // the phone, half size
        {900, 1000, 1080, 1920},   // another portrait shape: the phone, letterboxed
        {1000, 1000, 1080, 1920},  // square is not landscape
        {1920, 1080, 1920, 1080},  {2400, 1080, 2400, 1080}, {2048, 1536, 2048, 1536},
        {1200, 1100, 1200, 900},   // squarer than 4:3: a 4:3 screen, bars above and below
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ventanaW) + "x" + std::to_string(c.ventanaH));
        const CanvasScaler s = CanvasScaler::forWindow(c.ventanaW, c.ventanaH, 1080, 1920);
        EXPECT_EQ(s.screenWidth(), c.w);
        EXPECT_EQ(s.screenHeight(), c.h);
    }
}

// A column of controls as the editor's: stretched over the canvas on phones, a tablet's
// value for its height, and on landscape screens a 1080-wide column at the right edge.
constexpr const char* kEscena = R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/><component type="Canvas"/></node>
  <node name="Columna" parent="Canvas">
    <rect anchorMin="0 0" anchorMax="1 1" size="0 0"/>
    <component type="TabletRect"><field name="position" value="0 -40"/></component>
    <component type="LandscapeRect">
      <field name="anchorMin" value="1 0"/><field name="anchorMax" value="1 1"/>
      <field name="pivot" value="1 0.5"/><field name="size" value="1080 0"/>
    </component>
  </node>
  <node name="Panel" parent="Canvas/Columna" active="false">
    <rect anchor="0.5 0.5" size="600 400"/>
  </node>
</scene>)";

struct Forma {
    int w, h;
    Vector2 anchorMin, anchorMax, size;
    float y;
};

const Forma kFormas[] = {
    {1080, 1920, {0, 0}, {1, 1}, {0, 0}, 0},        {1080, 2400, {0, 0}, {1, 1}, {0, 0}, 0},
    {1536, 2048, {0, 0}, {1, 1}, {0, 0}, -40},      {1920, 1080, {1, 0}, {1, 1}, {1080, 0}, -40},
    {2400, 1080, {1, 0}, {1, 1}, {1080, 0}, -40},
};

// The scene woken on a screen of this shape.
void cargar(Engine& engine, const Forma& f) {
    Canvas::setScreen(CanvasScaler(f.w, f.h));
    ASSERT_TRUE(engine.scenes().loadFromText("T", kEscena, "t.xml"));
    engine.beginFrame(1.0f / 60.0f);
}

void esperarForma(const Forma& f) {
    const RectTransform* r = GameObject::find("Columna")->rect();
    EXPECT_EQ(r->anchorMin, f.anchorMin);
    EXPECT_EQ(r->anchorMax, f.anchorMax);
    EXPECT_EQ(r->sizeDelta, f.size);
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, f.y);  // the tablet's, on landscape screens too
}

TEST(LandscapeRectTest, OnlyScreensWiderThanTallGetTheLandscapeValues) {
    registerUiComponents(ComponentRegistry::global());
    Log::setQuiet(true);
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        Engine engine;
        cargar(engine, f);
        esperarForma(f);
    }
}

// Every shape after every other in one run, as a window resized again and again: each
// lays out as if the scene had been loaded on it, and what no shape names stays as the
// game left it.
TEST(LandscapeRectTest, ALayoutAgainAfterAResizeIsTheNewShapesAndKeepsTheRest) {
    registerUiComponents(ComponentRegistry::global());
    Log::setQuiet(true);
    for (const Forma& desde : kFormas) {
        for (const Forma& hacia : kFormas) {
            SCOPED_TRACE(std::to_string(desde.w) + "x" + std::to_string(desde.h) + " to " + std::to_string(hacia.w) + "x" +
                         std::to_string(hacia.h));
            Engine engine;
            cargar(engine, desde);
            GameObject* columna = GameObject::find("Columna");
            GameObject* panel = columna->findPath("Panel");
            ASSERT_NE(panel, nullptr);
            panel->setActive(true);                         // an open panel
            columna->setLocalScale({1.5f, 1.5f, 1});        // named by no shape
            Canvas::setScreen(CanvasScaler(hacia.w, hacia.h));
            TabletRect::relayout(engine);
            esperarForma(hacia);
            EXPECT_FLOAT_EQ(columna->localScale().x, 1.5f);
            EXPECT_TRUE(panel->activeSelf());
            // And back.
            Canvas::setScreen(CanvasScaler(desde.w, desde.h));
            TabletRect::relayout(engine);
            esperarForma(desde);
        }
    }
}

struct Oyente : Component, ScreenShapeListener {
    int veces = 0;
    Vector2 canvas;
    void screenShapeChanged() override {
        ++veces;
        canvas = Canvas::screen().canvasSize();
    }
};

// Every listener of the running scenes hears of the new screen once, hidden ones too, and
// the screen it reads is already the new one.
TEST(LandscapeRectTest, EveryListenerHearsOfTheNewScreenOnce) {
    Engine engine;
    Canvas::setScreen(CanvasScaler(1080, 1920));
    GameObject* raiz = GameObject::create("Canvas");
    GameObject* oculto = GameObject::create("Oculto", raiz);
    oculto->setActive(false);
    Oyente* a = raiz->addComponent<Oyente>();
    Oyente* b = GameObject::create("Hondo", oculto)->addComponent<Oyente>();
    Canvas::setScreen(CanvasScaler(1920, 1080));
    ScreenShapeListener::notifyAll(engine);
    for (const Oyente* o : {a, b}) {
        EXPECT_EQ(o->veces, 1);
        EXPECT_EQ(o->canvas, (Vector2{2560, 1440}));
    }
}

}  // namespace
}  // namespace lirabelle
