// The HSV picker connection: the hue strip's two messages and the receiver that turns
// hue, saturation and brightness into the open part's tint.
#include <gtest/gtest.h>

#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/ColorHuePicker.hpp"
#include "tools/ComponentesColor.hpp"
#include "tools/ExampleColorReceiver.hpp"

namespace lirabelle {
namespace {

// Records the float messages it is sent.
class Oyente : public Component {
public:
    // Kept in arrival order, so a test can compare the whole sequence and catch an extra or
    // repeated message, not just a missing one.
    std::vector<std::pair<std::string, float>> recibido;
    void SetHue(float h) { recibido.push_back({"SetHue", h}); }
    void SetDragPoint(float x) { recibido.push_back({"SetDragPoint", x}); }
};

class ConexionHsv : public ::testing::Test {
protected:
    ConexionHsv() {
        // The fixture is constructed anew for each test while the registry is global. The static
        // initialiser keeps the registration to one run per process.
        static const bool registrado = [] {
            registerColorComponents(ComponentRegistry::global());
            ComponentRegistry::global()
                .define<Oyente>("OyenteHsv")
                .operation("SetHue", &Oyente::SetHue)
                .operation("SetDragPoint", &Oyente::SetDragPoint);
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
    }
    Engine engine;
};

TEST_F(ConexionHsv, TheHueStripTellsItsHandleAndEverythingAroundIt) {
    GameObject* control = GameObject::create("control");
    Oyente* enControl = control->addComponent<Oyente>();
    GameObject* tira = GameObject::create("tira", control);
    ColorHuePicker* hue = tira->addComponent<ColorHuePicker>();
    Oyente* enTira = tira->addComponent<Oyente>();
    // The square sits two levels below the control, so a message that stopped at direct children
    // would miss it. The outsider has no parent in common with the strip and must stay silent.
    Oyente* cuadro = GameObject::create("cuadro", GameObject::create("marco", control))->addComponent<Oyente>();
    Oyente* fuera = GameObject::create("fuera")->addComponent<Oyente>();

    // Setting a colour from outside moves the strip's own handle to the hue, 0.25, and must not
    // send SetHue back up to the control.
    hue->SetColor({0.25f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(enTira->recibido, (std::vector<std::pair<std::string, float>>{{"SetDragPoint", 0.25f}}));
    EXPECT_TRUE(enControl->recibido.empty());

    // The x of the drag, 0.75, becomes the hue; the y of 0.1 appears in no message.
    hue->OnDrag({0.75f, 0.1f, 0.0f});
    const std::pair<std::string, float> setHue{"SetHue", 0.75f};
    EXPECT_EQ(enControl->recibido, (std::vector<std::pair<std::string, float>>{setHue}));
    EXPECT_EQ(cuadro->recibido, (std::vector<std::pair<std::string, float>>{setHue}));
    // This recorder already holds the SetDragPoint from SetColor, so the last entry alone is
    // compared.
    EXPECT_EQ(enTira->recibido.back(), setHue);
    EXPECT_TRUE(fuera->recibido.empty());
}

TEST_F(ConexionHsv, TheReceiverTintsTheOpenCategoryAndThePupilForTheEyes) {
    GameObject* panel = GameObject::create("PANELojos");
    panel->setTag("panel");
    Picture* ojos = GameObject::create("ojos")->addComponent<Picture>();
    Picture* pupila = GameObject::create("pupila")->addComponent<Picture>();
    ExampleColorReceiver* r = GameObject::create("hsv")->addComponent<ExampleColorReceiver>();

    struct Caso {
        Color hsv;
        Color rgb;
    };
    // Third case by hand: the largest channel is the brightness 0.8, the smallest is 0.8 * (1 -
    // 0.5) = 0.4, and hue 0.5 is cyan, so red gets 0.4 and the others 0.8. Alpha passes through
    // unchanged.
    const Caso casos[] = {
        {{0.0f, 1.0f, 1.0f, 1.0f}, {1, 0, 0, 1}},
        {{1.0f / 3, 1.0f, 1.0f, 0.5f}, {0, 1, 0, 0.5f}},
        {{0.5f, 0.5f, 0.8f, 1.0f}, {0.4f, 0.8f, 0.8f, 1}},
        {{1.0f, 0.0f, 0.3f, 1.0f}, {0.3f, 0.3f, 0.3f, 1}},  // hue 1 is the whole circle
    };
    for (const Caso& c : casos) {
        r->OnColorChange(c.hsv);
        EXPECT_NEAR(r->color.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(r->color.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(r->color.b, c.rgb.b, 1e-5f);
        EXPECT_FLOAT_EQ(r->color.a, c.rgb.a);
        EXPECT_EQ(ojos->color, r->color);
    }
    r->AplicarColor();
    EXPECT_EQ(pupila->color, r->color);
    // Another category: its own object; none open: nothing.
    panel->setName("PANELboca");
    // Renaming the panel is enough to redirect the tint: the open category is looked up again on
    // the call, and the name after "PANEL" gives the object to colour.
    Picture* boca = GameObject::create("boca")->addComponent<Picture>();
    r->AplicarColor();
    EXPECT_EQ(boca->color, r->color);
    panel->setActive(false);
    // The mouth still carries the grey of the last case. Whitening it first makes a tint applied
    // despite the closed panel visible.
    boca->color = Color::white();
    r->AplicarColor();
    EXPECT_EQ(boca->color, Color::white());
}

}  // namespace
}  // namespace lirabelle
