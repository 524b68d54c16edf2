/*
 * Loads small scenes from XML text on screens of several shapes and checks what TabletRect leaves
 * in an object's rectangle and scale. Each test walks a table of screens: it makes an engine, sets
 * the screen, loads the scene, runs one frame and looks the object up by name. The screen is set
 * before the load, so the component meets the shape under test when the scene wakes. The first
 * test covers the default band of shapes, the second puts two components with different bands on
 * one object.
 */
#include <gtest/gtest.h>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/TabletRect.hpp"
#include "platform/ui/UiComponents.hpp"

namespace lirabelle {
namespace {

constexpr const char* kScene = R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/></node>
  <node name="Panel" parent="Canvas">
    <rect anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" size="0 460" position="0 0"/>
    <component type="TabletRect"><field name="size" value="0 230"/></component>
  </node>
</scene>)";

struct Caso {
    int w, h;
    float alto;  // the panel's height after the scene woke
};

TEST(TabletRectTest, OnlyTabletShapedScreensGetTheGivenValuesAndTheRestIsKept) {
    registerUiComponents(ComponentRegistry::global());
    Log::setQuiet(true);
    // Height over width is 1.78 and 2.22 for the first two rows, which keep 460, and 1.33 for the
    // next two, which get 230. The landscape row gives 0.56 and gets 230 as well, so a wide screen
    // counts as tablet shaped.
    const Caso casos[] = {{1080, 1920, 460}, {1080, 2400, 460}, {1536, 2048, 230}, {1200, 1600, 230}, {1920, 1080, 230}};
    for (const Caso& c : casos) {
        // Lives for one row, so the Panel found below comes from this row's scene.
        Engine engine;
        Canvas::setScreen(CanvasScaler(c.w, c.h));
        ASSERT_TRUE(engine.scenes().loadFromText("T", kScene, "t.xml"));
        engine.beginFrame(1.0f / 60.0f);
        const RectTransform* r = GameObject::find("Panel")->rect();
        EXPECT_FLOAT_EQ(r->sizeDelta.y, c.alto) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r->sizeDelta.x, 0.0f);                        // given as 0: kept 0
        EXPECT_EQ(r->anchorMax, (Vector2{1.0f, 0.0f}));               // not given: the scene's own
        EXPECT_EQ(r->pivot, (Vector2{0.5f, 0.0f}));
    }
}


// The first component names no band and so works with the default one. The second takes
// proportions from 2 to 100 and gives no position, so a tall phone gets scale 0.9 but stays at the
// scene's -400.
constexpr const char* kEscenaBandas = R"(<scene>
  <node name="Canvas"><rect size="1080 1920"/></node>
  <node name="Area" parent="Canvas">
    <rect anchor="0.5 0.5" size="1080 790" position="0 -400"/>
    <transform scale="0.75 0.75"/>
    <component type="TabletRect"><field name="scale" value="0.5 0.5"/><field name="position" value="0 -300"/></component>
    <component type="TabletRect">
      <field name="minProportion" value="2"/><field name="maxProportion" value="100"/>
      <field name="scale" value="0.9 0.9"/>
    </component>
  </node>
</scene>)";

// A tablet's values and a tall phone's on one object: each screen gets its band's scale
// (z untouched) and position, a plain phone the scene's own.
TEST(TabletRectTest, EachBandOfScreenShapesGetsItsOwnScaleAndTheOthersKeepTheScenes) {
    registerUiComponents(ComponentRegistry::global());
    Log::setQuiet(true);
    struct Banda {
        int w, h;
        float escala, y;
    };
    // 2160 / 1080 is exactly 2 and already takes the second component's scale, while 2159 / 1080
    // falls just short and keeps 0.75: the lower bound is inclusive.
    const Banda bandas[] = {{1080, 1920, 0.75f, -400}, {1080, 2159, 0.75f, -400}, {1080, 2160, 0.9f, -400},
                            {1080, 2400, 0.9f, -400},  {1536, 2048, 0.5f, -300},  {1200, 1600, 0.5f, -300}};
    for (const Banda& b : bandas) {
        SCOPED_TRACE(std::to_string(b.w) + "x" + std::to_string(b.h));
        Engine engine;
        Canvas::setScreen(CanvasScaler(b.w, b.h));
        ASSERT_TRUE(engine.scenes().loadFromText("T", kEscenaBandas, "t.xml"));
        engine.beginFrame(1.0f / 60.0f);
        const GameObject* area = GameObject::find("Area");
        EXPECT_FLOAT_EQ(area->localScale().x, b.escala);
        EXPECT_FLOAT_EQ(area->localScale().y, b.escala);
        EXPECT_FLOAT_EQ(area->localScale().z, 1.0f);
        EXPECT_FLOAT_EQ(area->rect()->anchoredPosition.y, b.y);
    }
}

}  // namespace
}  // namespace lirabelle
