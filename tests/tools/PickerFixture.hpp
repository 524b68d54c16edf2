// The colour and opacity panels (the editor's own colour part file) in a stand-in frame,
// loaded through EscenaEditor over the real resource store and a fresh preference store;
// the gradient can be swapped for a picture whose pixels say where they are.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/EscenaEditor.hpp"
#include "tools/ColorPickerV.hpp"
#include "tools/DragColor.hpp"

namespace lirabelle::testing {

class PickerFixture : public ::testing::Test {
protected:
    static constexpr const char* kPanel = "Canvas/Interfaz/Herramientas/panelColor";

    PickerFixture() : editor(LIRABELLE_TEST_DATA_DIR "/scenes/ColorEditor.xml", {"editor/color.xml"}) {}

    // What the store holds before the panel starts.
    virtual void antesDeIniciar() {}

    void SetUp() override {
        antesDeIniciar();
        ASSERT_TRUE(editor.cargar());
        picker = en("colorPickerHandler")->getComponent<ColorPickerV>();
        bola = en("contenidoColor/areaColor/bola")->getComponent<DragColor>();
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(bola, nullptr);
    }

    GameObject* en(const std::string& ruta) { return editor.en(std::string(kPanel) + "/" + ruta); }
    void frame() { editor.paso(); }

    // A gradient as big as its picture whose pixel (x, y from the bottom) has red x % 256,
    // green y % 256, and in blue 0xF0 from x 256 on and 0x0F from y 256 on: a sample tells
    // which pixel it read.
    void gradienteDePrueba() {
        const Vector2 tam = picker->dragColor->gradient->gameObject().rectSize();
        const int w = static_cast<int>(tam.x), h = static_cast<int>(tam.y);
        std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int fila = h - 1 - y;
                px[static_cast<std::size_t>(y) * w + x] =
                    0xFF000000u | (uint32_t(x % 256) << 16) | (uint32_t(fila % 256) << 8) |
                    (x >= 256 ? 0xF0u : 0u) | (fila >= 256 ? 0x0Fu : 0u);
            }
        }
        auto t = std::make_shared<Texture>(w, h, std::move(px));
        t->setReadable(true);
        auto s = std::make_shared<Sprite>();
        s->name = "prueba";
        s->texture = t;
        s->rect = {0, 0, w, h};
        s->pivotX = w / 2.0f;
        s->pivotY = h / 2.0f;
        bola->gradient->sprite = s;
    }
    // The pixel a sample of the test gradient came from.
    static std::pair<int, int> pixelDe(const Color& c) {
        const int r = ColorUtility::channel255(c.r), g = ColorUtility::channel255(c.g), b = ColorUtility::channel255(c.b);
        return {r + ((b & 0xF0) ? 256 : 0), g + ((b & 0x0F) ? 256 : 0)};
    }

    std::vector<std::string> nombresHijos(GameObject* o) {
        std::vector<std::string> n;
        for (GameObject* c : o->children()) {
            if (!c->destroyPending()) n.push_back(c->name());
        }
        return n;
    }
    std::vector<Color> tintes(GameObject* contenedor) {
        std::vector<Color> t;
        for (GameObject* c : contenedor->children()) {
            if (c->destroyPending()) continue;
            if (Picture* p = c->getComponent<Picture>(); p && c->getComponent<Button>() && !c->name().starts_with("btn")) {
                t.push_back(p->color);
            }
        }
        return t;
    }

    EscenaEditor editor;
    PreferenceStore* store = &editor.store();
    ColorPickerV* picker = nullptr;
    DragColor* bola = nullptr;
};

}  // namespace lirabelle::testing
