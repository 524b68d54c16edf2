// Which pictures of the open part take a colour (the colour tool) or an opacity (the
// opacity tool), by category and selected layer, on the editor's real figure.
#include <gtest/gtest.h>

#include <set>

#include "editor/ControlJuegoFixture.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/ColorUtility.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tools/ComponentesColor.hpp"
#include "tools/Opacidad.hpp"
#include "tools/SeleccionadorCapa.hpp"
#include "tools/colorController.hpp"

namespace lirabelle::testing {
namespace {

const Color kTinte = ColorUtility::from255(12, 34, 56, 255);

class ColorTargets : public ControlJuegoFixture {
protected:
    void SetUp() override {
        ControlJuegoFixture::SetUp();
        registerColorComponents(ComponentRegistry::global());
        GameObject* capas = GameObject::create("capasColor");
        auto* grupo = capas->addComponent<ToggleGroup>();
        btn1 = GameObject::create("btnCapa1", capas)->addComponent<Toggle>();
        btn2 = GameObject::create("btnCapa2", capas)->addComponent<Toggle>();
        btn1->group = grupo;
        btn2->group = grupo;
        btn1->isOn = true;
        selector = capas->addComponent<SeleccionadorCapa>();
        selector->btn1 = btn1;
        selector->btn2 = btn2;
        panel = GameObject::create("PANEL");
        panel->setTag("panel");
        swatch = GameObject::create("swatch")->addComponent<Picture>();
        aplicador = swatch->gameObject().addComponent<colorController>();
        aplicador->imgColor = swatch;
        swatch->color = kTinte;
        engine.step(1.0f / 60.0f);
        control->reestablecerPersonaje();
        blanquear();
    }

    void abrir(const std::string& categoria) { panel->setName("PANEL" + categoria); }
    void capa(int l) { (l == 0 ? btn1 : btn2)->setIsOn(true); }
    void blanquear() {
        figura->forEachDescendant([](GameObject& o) {
            if (Picture* p = o.getComponent<Picture>()) p->color = Color::white();
        });
    }
    std::set<std::string> tenidos(const Color& c = kTinte) {
        std::set<std::string> n;
        figura->forEachDescendant([&](GameObject& o) {
            if (Picture* p = o.getComponent<Picture>(); p && p->color == c) n.insert(o.name());
        });
        return n;
    }
  public:
    void mostrar(const std::string& capaNombre, const std::string& hijo, const std::string& sprite) {
        auto s = std::make_shared<Sprite>();
        s->name = sprite;
        imagen(capaNombre, hijo)->sprite = s;
    }

  protected:
    Toggle* btn1 = nullptr;
    Toggle* btn2 = nullptr;
    SeleccionadorCapa* selector = nullptr;
    GameObject* panel = nullptr;
    Picture* swatch = nullptr;
    colorController* aplicador = nullptr;
};

TEST_F(ColorTargets, EachCategoryAndLayerTintsItsOwnPictures) {
    const std::set<std::string> piel{"cuerpo_0", "cabeza", "manoD", "manoI", "base_manoI", "base_manoD"};
    struct Caso {
        const char* categoria;
        int capa;
        std::function<void(ColorTargets&)> preparar;
        std::set<std::string> tenidos;
        int capaDespues;
    };
    const Caso casos[] = {
        {"ojos", 0, nullptr, {"ojos_0"}, 0},
        {"ojos", 1, [](ColorTargets& t) { t.mostrar("ojos", "", "ojos_1_3"); }, {"ojos"}, 1},
        // Layer 1 of a part that shows nothing there: layer 0 is selected and tinted.
        {"ojos", 1, [](ColorTargets& t) { t.mostrar("ojos", "", "mascara"); }, {"ojos_0"}, 0},
        {"cuerpo", 0, nullptr, piel, 0},
        {"cuerpo", 1, [](ColorTargets& t) { t.mostrar("cuerpo", "", "mascara"); }, piel, 0},
        {"cuerpo", 1, [](ColorTargets& t) { t.mostrar("cuerpo", "", "cuerpo_1_2"); }, {"cuerpo"}, 1},
        // The colour tool's own single-layer list: always the layer object, layer 0 selected.
        {"cabelloAtras", 1, nullptr, {"cabelloAtras"}, 0},
        {"cabelloFrente", 0, nullptr, {"cabelloFrente"}, 0},
        {"alas", 1, nullptr, {"alas"}, 0},
        // The blush, outside that list, is one picture on the figure with no "_0" child:
        // its layer 0 is the layer object.
        {"blush", 0, nullptr, {"blush"}, 0},
        {"blush", 1, [](ColorTargets& t) { t.mostrar("blush", "", "blush_2"); }, {"blush"}, 1},
        {"blush", 1, [](ColorTargets& t) { t.mostrar("blush", "", "mascara"); }, {"blush"}, 0},
        // Hands: both pictures there, each layer its own child.
        {"manoI", 0, [](ColorTargets& t) { t.mostrar("manoI", "manoI_0", "a"); t.mostrar("manoI", "manoI_1", "b"); },
         {"manoI_0"}, 0},
        {"manoI", 1, [](ColorTargets& t) { t.mostrar("manoI", "manoI_0", "a"); t.mostrar("manoI", "manoI_1", "b"); },
         {"manoI_1"}, 1},
        // Only layer 0 there: it takes the colour and is selected.
        {"manoD", 1, [](ColorTargets& t) { t.mostrar("manoD", "manoD_0", "a"); t.mostrar("manoD", "manoD_1", "mascara"); },
         {"manoD_0"}, 0},
        // Neither there: nothing is tinted and the layer stays.
        {"manoD", 1, [](ColorTargets& t) { t.mostrar("manoD", "manoD_0", "mascara"); t.mostrar("manoD", "manoD_1", "mascara"); },
         {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + " layer " + std::to_string(c.capa));
        control->reestablecerPersonaje();
        blanquear();
        if (c.preparar) c.preparar(*this);
        abrir(c.categoria);
        capa(c.capa);
        aplicador->AplicarColor();
        EXPECT_EQ(tenidos(), c.tenidos);
        EXPECT_EQ(selector->obtenerNum(), c.capaDespues);
    }
}

TEST_F(ColorTargets, WithoutAnOpenCategoryNothingIsTinted) {
    panel->setActive(false);
    aplicador->AplicarColor();
    EXPECT_TRUE(tenidos().empty());
}

TEST_F(ColorTargets, AHalfTransparentSwatchAppliesAHalfTransparentTint) {
    const Color medio = ColorUtility::from255(255, 0, 0, 128);
    swatch->color = medio;
    abrir("boca");
    aplicador->AplicarColor();
    EXPECT_EQ(imagen("boca", "boca_0")->color, medio);
}

TEST_F(ColorTargets, WithoutLayerTogglesTheSelectedLayerIsZero) {
    selector->btn1 = nullptr;
    selector->btn2 = nullptr;
    abrir("boca");
    aplicador->AplicarColor();
    EXPECT_EQ(tenidos(), (std::set<std::string>{"boca_0"}));
}

TEST_F(ColorTargets, ATwoLayerPartWithoutALayerZeroIsASetUpError) {
    // A figure whose mouth lost its "_0" child is a fault of the figure's data.
    imagen("boca", "boca_0")->gameObject().setName("otro");
    abrir("boca");
    EXPECT_THROW(aplicador->AplicarColor(), ErrorConfiguracion);
    EXPECT_TRUE(tenidos().empty());
}

class OpacityTargets : public ColorTargets {
protected:
    void SetUp() override {
        ColorTargets::SetUp();
        GameObject* o = GameObject::create("Opacidad");
        opacidad = o->addComponent<Opacidad>();
        slider = GameObject::create("slider", o)->addComponent<Slider>();
        opacidad->slider_Opacidad = slider;
        engine.step(1.0f / 60.0f);
    }
    // The pictures whose alpha is not 1.
    std::set<std::string> transparentes() {
        std::set<std::string> n;
        figura->forEachDescendant([&](GameObject& o) {
            if (Picture* p = o.getComponent<Picture>(); p && p->color.a != 1.0f) n.insert(o.name());
        });
        return n;
    }
    Opacidad* opacidad = nullptr;
    Slider* slider = nullptr;
};

TEST_F(OpacityTargets, EachCategoryAndLayerFadesItsOwnPicture) {
    struct Caso {
        const char* categoria;
        int capa;
        std::function<void(ColorTargets&)> preparar;
        const char* objeto;
        int capaDespues;
    };
    const Caso casos[] = {
        {"ojos", 0, nullptr, "ojos_0", 0},
        {"ojos", 1, [](ColorTargets& t) { t.mostrar("ojos", "", "ojos_1_3"); }, "ojos", 1},
        {"ojos", 1, [](ColorTargets& t) { t.mostrar("ojos", "", "mascara"); }, "ojos_0", 0},
        // The opacity tool's single-layer list holds the body: never the skin pictures.
        {"cuerpo", 0, nullptr, "cuerpo", 0},
        {"cuerpo", 1, nullptr, "cuerpo", 1},
        // The back hair swaps its layers: layer 0 is the object itself.
        {"cabelloAtras", 0, nullptr, "cabelloAtras", 0},
        // Hands: layer 0 on the "_1" child, layer 1 on the hand object.
        {"manoI", 0, nullptr, "manoI_1", 0},
        {"manoD", 1, nullptr, "manoD", 1},
        {"cejas", 1, nullptr, "cejas", 1},
        // One picture on the figure, with no "_0" child: the layer object itself.
        {"blush", 0, nullptr, "blush", 0},
        {"faldilla", 0, nullptr, "faldilla", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + " layer " + std::to_string(c.capa));
        control->reestablecerPersonaje();
        blanquear();
        if (c.preparar) c.preparar(*this);
        abrir(c.categoria);
        capa(c.capa);
        slider->setValueWithoutNotify(0.25f);
        opacidad->cambiarOpacidad();
        EXPECT_EQ(transparentes(), (std::set<std::string>{c.objeto}));
        ASSERT_NE(opacidad->activeImg, nullptr);
        EXPECT_EQ(opacidad->activeImg->gameObject().name(), c.objeto);
        EXPECT_EQ(selector->obtenerNum(), c.capaDespues);
    }
}

TEST_F(OpacityTargets, ZeroHidesThePictureAndOneBringsItBackWithItsColour) {
    abrir("boca");
    Picture* boca0 = imagen("boca", "boca_0");
    boca0->color = ColorUtility::from255(200, 100, 50);
    slider->setValueWithoutNotify(0.0f);
    opacidad->cambiarOpacidad();
    EXPECT_EQ(boca0->color, ColorUtility::from255(200, 100, 50, 0));
    slider->setValueWithoutNotify(1.0f);
    opacidad->cambiarOpacidad();
    EXPECT_EQ(boca0->color, ColorUtility::from255(200, 100, 50));
}

TEST_F(OpacityTargets, TheSwappedLayerOneOfTheBackHairIsItsLayerZeroChild) {
    // The figure draws the back hair as one picture; with a "_0" child, layer 1 fades it.
    GameObject* atras = figura->child("cabelloAtras");
    GameObject* hijo = GameObject::create("cabelloAtras_0", atras);
    Picture* p = hijo->addComponent<Picture>();
    abrir("cabelloAtras");
    capa(1);
    slider->setValueWithoutNotify(0.5f);
    opacidad->cambiarOpacidad();
    EXPECT_EQ(opacidad->activeImg, p);
    EXPECT_FLOAT_EQ(p->color.a, 0.5f);
    EXPECT_FLOAT_EQ(atras->getComponent<Picture>()->color.a, 1.0f);
    // Without that child the slider does nothing but report the set-up fault.
    Engine::current().destroy(*hijo);
    engine.step(1.0f / 60.0f);
    EXPECT_THROW(opacidad->cambiarOpacidad(), ErrorConfiguracion);
}

TEST_F(OpacityTargets, TheSliderDoesNothingWhileDeletingColoursOrWithNoOpenCategory) {
    GameObject* borrando = GameObject::create("panelBorrarColores");
    borrando->setTag("ColorPicker");
    abrir("boca");
    slider->setValueWithoutNotify(0.0f);
    opacidad->cambiarOpacidad();
    EXPECT_TRUE(transparentes().empty());
    EXPECT_EQ(opacidad->activeImg, nullptr);
    borrando->setActive(false);
    panel->setActive(false);
    opacidad->cambiarOpacidad();
    EXPECT_TRUE(transparentes().empty());
}

}  // namespace
}  // namespace lirabelle::testing
