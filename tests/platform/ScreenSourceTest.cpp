// The screen of the frame, as a routine resuming at the end of the frame sees it.
#include "platform/render/ScreenSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "AplicacionSinVentana.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"
#include "platform/host/Application.hpp"
#include "platform/render/FrameRenderer.hpp"

namespace lirabelle {
namespace {

namespace fs = std::filesystem;

// Paints the whole frame with a colour that counts its renders.
class RenderContado : public FrameRenderer {
public:
    // The count goes up before the fill, so the first render paints 0xFF000001 and the second
    // 0xFF000002. A pixel therefore tells which render it came from.
    void render(Texture& target, const CanvasScaler&) override {
        ++veces;
        std::fill(target.pixels().begin(), target.pixels().end(), 0xFF000000u | static_cast<uint32_t>(veces));
    }
    int veces = 0;
};

// Keeps the top-left pixel of the screen for each read made after the end of a frame. A missing
// screen is kept as 0, which cannot be taken for a render because those have alpha 0xFF.
class Lector : public Component {
public:
    void leerAlFinal(int lecturas) { startRoutine(leer(lecturas)); }
    std::vector<uint32_t> vistos;

private:
    // After the one wait all reads run in the same resumption, with no suspension between them, so
    // they fall in the same frame.
    Routine leer(int lecturas) {
        co_await WaitForEndOfFrame{};
        for (int i = 0; i < lecturas; ++i) {
            const Texture* t = ScreenSource::current();
            vistos.push_back(t ? t->pixel(0, 0) : 0u);
        }
    }
};

TEST(ScreenSource, AHeadlessFrameIsDrawnOnceForTheReadsAtItsEnd) {
    const fs::path work = fs::temp_directory_path() / "lirabelle_screen_source";
    AppOptions options = testing::opcionesSinVentana(work);
    // Declared outside the inner scope so that it outlives the application, which is given a
    // pointer to it.
    RenderContado render;
    {
        Application app(options);
        app.setRenderer(&render);
        ASSERT_TRUE(app.start());
        app.frame();
        EXPECT_EQ(render.veces, 0) << "a headless frame nobody reads is not drawn";
        Lector* l = GameObject::create("Lector")->addComponent<Lector>();
        app.frame();  // starts it
        l->leerAlFinal(2);
        app.frame();
        EXPECT_EQ(render.veces, 1);
        ASSERT_EQ(l->vistos.size(), 2u);
        EXPECT_EQ(l->vistos[0], 0xFF000001u);
        EXPECT_EQ(l->vistos[1], 0xFF000001u);
        // The next frame's read draws that frame anew.
        l->leerAlFinal(1);
        app.frame();
        EXPECT_EQ(render.veces, 2);
        EXPECT_EQ(l->vistos.back(), 0xFF000002u);
    }
    // The inner scope has ended here, so the application is already destroyed.
    EXPECT_EQ(ScreenSource::current(), nullptr) << "no screen once the application is gone";
    fs::remove_all(work);
}

}  // namespace
}  // namespace lirabelle
