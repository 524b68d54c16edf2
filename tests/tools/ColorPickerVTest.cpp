// The picker controller: the hexadecimal field, the two sliders, and the saved palette
// shown in the strip and the deletion panel, kept in the store.
#include "tools/PickerFixture.hpp"

#include "languages/IdiomaController.hpp"
#include "platform/ui/Button.hpp"
#include "tools/BorrarColor.hpp"
#include "tools/colorController.hpp"

namespace lirabelle::testing {
namespace {

// Drives the picker through its public calls and real button presses, then compares three views of
// the saved palette: the stored list, the swatches in the strip and those in the deletion panel.
// The strip shows the newest colour first while the store and the panel keep the order of saving,
// so expected lists are often reversed between them. Fixtures that need a stored palette write it
// in antesDeIniciar(), before the picker reads it. Colours are built from 8-bit channels so that
// exact comparison works, and a frame is run after deletions before the swatches are counted.
Color c255(int r, int g, int b, int a = 255) { return ColorUtility::from255(r, g, b, a); }

// The game's fixed swatches at the strip's end: six skin tones, then fourteen colours.
const std::vector<std::string> kFijos = [] {
    // Gives colorPiel_0 to colorPiel_5, then colorCompleto_0 to colorCompleto_13: 20 names in the
    // strip's own order, which the tests rely on for positions and column counts.
    std::vector<std::string> n;
    for (int i = 0; i < 6; ++i) n.push_back("colorPiel_" + std::to_string(i));
    for (int i = 0; i < 14; ++i) n.push_back("colorCompleto_" + std::to_string(i));
    return n;
}();

class ColorPickerVTest : public PickerFixture {
protected:
    GameObject* tira() { return en("paleta/panel_color"); }
    GameObject* borrado() { return en("panelBorrarColores/lista/panelColores"); }
    // The strip's columns for its two buttons and the saved colours (the fixed swatches
    // take one column each besides).
    int columnas() {
        // With two saved colours the grid's constraintCount is 24; less the 20 fixed swatches this
        // gives 4, two buttons and two colours.
        return tira()->getComponent<GridLayout>()->constraintCount - static_cast<int>(kFijos.size());
    }
    // The tints of the saved colours' swatches in the strip, in strip order.
    std::vector<Color> tintesGuardados() {
        std::vector<Color> t;
        for (GameObject* c : tira()->children()) {
            // A deleted swatch can still be among the children until its destruction is carried
            // out, so pending ones are passed over. The name leaves out the buttons and the fixed
            // swatches.
            if (!c->destroyPending() && c->name() == "swatchColor") t.push_back(c->getComponent<Picture>()->color);
        }
        return t;
    }
    // Calls the parsing step itself after setting the text, so the outcome can be checked without
    // running a frame.
    void escribir(const std::string& texto) {
        picker->inputColor->setText(texto);
        picker->tryTextColor();
    }
    std::vector<Color> guardados() { return ManejadorDatos::Instance().ObtenerColores(); }
    // Counts from 0 after the buttons, saved colours first and fixed swatches after them. With
    // nothing saved, index 0 is therefore colorPiel_0; an index past the end gives nullptr.
    GameObject* swatchDeLaTira(int i) {
        int n = 0;
        for (GameObject* c : tira()->children()) {
            if (c->destroyPending() || c->name().starts_with("btn")) continue;
            if (n++ == i) return c;
        }
        return nullptr;
    }
};

TEST_F(ColorPickerVTest, TheFieldReadsThreeFourSixOrEightDigitsAndRefusesTheRest) {
    picker->colorShow->color = c255(1, 2, 3);
    struct Caso {
        const char* texto;
        bool bien;
        Color vista;
    };
    // The order of the rows matters, since they share one preview and a refused text expects the
    // colour left by the last accepted one: the empty text still expects the red of "FF000080".
    // Short forms double each digit, so "0f08" reads as 00 FF 00 88.
    const Caso casos[] = {
        {"abc", true, c255(0xAA, 0xBB, 0xCC)},
        {"12345", false, c255(0xAA, 0xBB, 0xCC)},  // refused: the preview stays
        {"FF000080", true, c255(255, 0, 0, 128)},
        {"#00ff00", false, c255(255, 0, 0, 128)},  // the field is read after a "#" of its own
        {"", false, c255(255, 0, 0, 128)},
        {"0f08", true, c255(0, 0xFF, 0, 0x88)},
        {"C0FFEE", true, c255(0xC0, 0xFF, 0xEE)},
    };
    for (const Caso& c : casos) {
        escribir(c.texto);
        EXPECT_EQ(picker->colorShow->color, c.vista) << c.texto;
        // An accepted text must also clear the message left by an earlier refusal.
        EXPECT_EQ(picker->textformat->text, c.bien ? "" : "INCORRECT FORMAT") << c.texto;
    }
    // A typed colour leaves the sample and the ball as they were.
    const Color muestra = bola->colorActual;
    escribir("123");
    EXPECT_EQ(bola->colorActual, muestra);
}

TEST_F(ColorPickerVTest, TheFormatMessageIsInTheCurrentLanguage) {
    IdiomaController* idiomas = GameObject::create("IdiomaController")->addComponent<IdiomaController>();
    // Lets the new component start before its language is changed.
    frame();
    idiomas->cambiarIdioma(IdiomaController::ESPAÑOL);
    escribir("12345");
    EXPECT_EQ(picker->textformat->text, "FORMATO INCORRECTO");
    idiomas->cambiarIdioma(IdiomaController::JAPONES);
    escribir("xyz");
    EXPECT_EQ(picker->textformat->text, "形式が正しくありません");
}

TEST_F(ColorPickerVTest, TheFieldShowsThePreviewAsEightUpperCaseDigits) {
    picker->colorShow->color = c255(0xFF, 0x88, 0x00);
    picker->putColorText();
    EXPECT_EQ(picker->inputColor->text, "FF8800FF");
}

TEST_F(ColorPickerVTest, SaturationAtEitherEndOfTheSliderStaysInRange) {
    ASSERT_FLOAT_EQ(picker->slider_sat->minValue, -1.0f);
    ASSERT_FLOAT_EQ(picker->slider_sat->maxValue, 1.0f);
    // Grey, white and black have no saturation and no defined hue, and black has a zero maximum
    // too: the inputs on which a hexcone conversion could divide by zero.
    const Color muestras[] = {c255(250, 120, 30), c255(30, 60, 200), c255(128, 128, 128), c255(255, 255, 255),
                              c255(0, 0, 0), c255(10, 250, 130)};
    for (float extremo : {picker->slider_sat->minValue, picker->slider_sat->maxValue}) {
        for (const Color& m : muestras) {
            bola->colorActual = m;
            picker->slider_sat->setValue(extremo);
            // From the second sample on, setValue repeats the value the slider already has, so the
            // handler is called directly instead of counting on a change notification.
            picker->changeSaturation();
            const Color v = picker->colorShow->color;
            for (float ch : {v.r, v.g, v.b}) {
                EXPECT_GE(ch, 0.0f);
                EXPECT_LE(ch, 1.0f);
            }
            EXPECT_EQ(v.a, 1.0f);
            EXPECT_EQ(v, ColorUtility::to8Bit(v)) << "an 8-bit colour";
            EXPECT_FLOAT_EQ(bola->Saturacion(), extremo);
        }
    }
    // Saturation 0.88 taken to -0.12 and to 1.88 and back through the hexcone: beyond the
    // range the channels overshoot and are clamped only at the end.
    bola->colorActual = c255(250, 120, 30);
    // The slider stood at 1, so this is a real change and the preview must follow with no direct
    // call. At saturation -0.12 the red stays at 250 while green and blue come to about 268 and
    // 280, both clamped to 255.
    picker->slider_sat->setValue(-1.0f);
    EXPECT_EQ(picker->colorShow->color, c255(250, 255, 255));
    // At 1.88 green and blue fall to about -28 and -220 and are clamped to 0, leaving pure red at
    // the same brightness.
    picker->slider_sat->setValue(1.0f);
    EXPECT_EQ(picker->colorShow->color, c255(250, 0, 0));
    EXPECT_EQ(picker->inputColor->text, "FA0000FF");
}

TEST_F(ColorPickerVTest, BrightnessIsUnsetUntilTheSliderMovesThenScalesThePreview) {
    EXPECT_FLOAT_EQ(picker->slider_Opacidad->value, 1.0f);
    // The clear colour stands for "no brightness chosen yet", although the slider already rests at
    // 1.
    EXPECT_EQ(bola->colorOpaco, Color::clear());
    bola->colorActual = c255(200, 100, 50);
    picker->slider_Opacidad->setValue(0.5f);  // bound to changeOpacidad in the part
    EXPECT_EQ(picker->colorShow->color, c255(100, 50, 25));
    // Halving 200, 100 and 50 gives 100, 50 and 25, or 64, 32 and 19 in hexadecimal; the alpha is
    // not scaled and stays FF.
    EXPECT_EQ(picker->inputColor->text, "643219FF");
    // The ball's next sample is darkened the same way.
    bola->changeColor();
    const Color raw = bola->colorActual;
    const Color v = picker->colorShow->color;
    // Only red is compared, within one and a half 8-bit steps, because the sample and its darkened
    // value may be rounded at different stages.
    EXPECT_NEAR(v.r, ColorUtility::to8Bit({raw.r * 0.5f, 0, 0, 1}).r, 1.5f / 255);
}

class PaletaGuardada : public ColorPickerVTest {
protected:
    // Saves red and then blue, so the store and the deletion panel hold red, blue and the strip
    // shows blue, red.
    void antesDeIniciar() override {
        ManejadorDatos::Instance().guardarColor(c255(255, 0, 0));
        ManejadorDatos::Instance().guardarColor(c255(0, 0, 255));
    }
};

TEST_F(PaletaGuardada, StoredColoursComeNewestFirstAfterTheTwoButtons) {
    std::vector<std::string> esperados{"btnAgregarColor", "btnBorrarColores", "swatchColor", "swatchColor"};
    esperados.insert(esperados.end(), kFijos.begin(), kFijos.end());
    EXPECT_EQ(nombresHijos(tira()), esperados);
    EXPECT_EQ(swatchDeLaTira(0)->getComponent<Picture>()->color, c255(0, 0, 255));
    EXPECT_EQ(swatchDeLaTira(1)->getComponent<Picture>()->color, c255(255, 0, 0));
    EXPECT_EQ(columnas(), 4);
    // The deletion panel keeps the stored order.
    EXPECT_EQ(tintes(borrado()), (std::vector<Color>{c255(255, 0, 0), c255(0, 0, 255)}));
    EXPECT_EQ(picker->btnColores.size(), 2u);
}

TEST_F(ColorPickerVTest, TheSameColourTwiceMakesTwoSwatchesAndDeletingOneRemovesOneOfEach) {
    picker->colorShow->color = c255(10, 200, 30);
    picker->addColor();
    picker->addColor();
    EXPECT_EQ(guardados().size(), 2u);
    EXPECT_EQ(picker->btnColores.size(), 2u);
    EXPECT_EQ(columnas(), 4);
    ASSERT_EQ(tintes(borrado()).size(), 2u);

    picker->showPanelColores();
    GameObject* uno = nullptr;
    // Leaves the last child in uno. Either would do, as both swatches hold the same colour.
    for (GameObject* c : borrado()->children()) uno = c;
    uno->getComponent<Button>()->press();  // bound to BorrarColor.borrarColor by the template
    frame();
    // Equal colours are separate entries: one deletion takes out a single entry, not every match.
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(10, 200, 30)}));
    EXPECT_EQ(picker->btnColores.size(), 1u);
    EXPECT_EQ(tintesGuardados().size(), 1u);
    EXPECT_EQ(tintes(borrado()).size(), 1u);
    EXPECT_EQ(columnas(), 3);
}

TEST_F(ColorPickerVTest, AnAddedColourIsStoredAsAnEightBitColour) {
    // The channels come to about 31.5, 127.5, 306 and 254.7 on the 255 scale, so this covers
    // rounding down, a half rounded up, clamping and an alpha that rounds to opaque.
    picker->colorShow->color = {0.1234f, 0.5f, 1.2f, 0.999f};
    picker->addColor();
    const Color ocho = c255(31, 128, 255, 255);
    EXPECT_EQ(guardados(), (std::vector<Color>{ocho}));
    EXPECT_EQ(swatchDeLaTira(0)->getComponent<Picture>()->color, ocho);
    // So the stored entry and the swatch compare equal when it is deleted.
    swatchDeLaTira(0)->getComponent<colorController>()->BorrarColor();
    // The store changes at once, with no frame in between. The panel was not opened here, so
    // calling BorrarColor() directly does not depend on it.
    EXPECT_TRUE(guardados().empty());
}

TEST_F(ColorPickerVTest, AHalfTransparentTypedColourMakesAHalfTransparentSwatch) {
    escribir("FF000080");
    picker->addColor();
    ASSERT_EQ(guardados().size(), 1u);
    EXPECT_EQ(guardados()[0], c255(255, 0, 0, 128));
    EXPECT_EQ(swatchDeLaTira(0)->getComponent<Picture>()->color, c255(255, 0, 0, 128));
    // The colour applied to the figure is read from imgColor, so it must point to the swatch's own
    // picture for a click to give the colour shown, alpha included.
    EXPECT_EQ(swatchDeLaTira(0)->getComponent<colorController>()->imgColor, swatchDeLaTira(0)->getComponent<Picture>());
}

TEST_F(PaletaGuardada, WhileTheDeletionPanelShowsAStripSwatchDeletesItself) {
    picker->showPanelColores();
    ASSERT_TRUE(en("panelBorrarColores")->activeInHierarchy());
    GameObject* azul = swatchDeLaTira(0);
    // With the panel open, the press that otherwise applies the colour deletes it.
    azul->getComponent<Button>()->press();
    frame();
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(255, 0, 0)}));
    EXPECT_EQ(tintesGuardados(), (std::vector<Color>{c255(255, 0, 0)}));
    EXPECT_EQ(columnas(), 3);
    // The deletion swatch of that colour stays.
    EXPECT_EQ(tintes(borrado()).size(), 2u);
    // The same call opens and closes the panel, so the second one hides it.
    picker->showPanelColores();
    EXPECT_FALSE(en("panelBorrarColores")->activeInHierarchy());
}

TEST_F(PaletaGuardada, DeletingAColourNoLongerStoredStillRemovesTheSwatch) {
    // Goes straight to the store, leaving the swatches in the strip and the panel without a stored
    // entry behind them.
    ManejadorDatos::Instance().borrarColor(c255(255, 0, 0));
    GameObject* rojo = nullptr;
    for (GameObject* c : borrado()->children()) {
        if (c->getComponent<Picture>()->color == c255(255, 0, 0)) rojo = c;
    }
    ASSERT_NE(rojo, nullptr);
    // With no entry to delete, the swatch must still go from both places, and the blue one must
    // not be taken in its stead.
    rojo->getComponent<BorrarColor>()->borrarColor();
    frame();
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(0, 0, 255)}));
    EXPECT_EQ(tintes(borrado()), (std::vector<Color>{c255(0, 0, 255)}));
    EXPECT_EQ(tintesGuardados(), (std::vector<Color>{c255(0, 0, 255)}));
}

TEST_F(PaletaGuardada, FoldingThePickerAwayKeepsTheStripAndItsSwatchesWorking) {
    // Also a toggle. It hides only contenidoColor; the strip lies outside that object and stays
    // active.
    picker->mostrarSelector();
    EXPECT_FALSE(en("contenidoColor")->activeInHierarchy());
    EXPECT_TRUE(tira()->activeInHierarchy());
    // Still found by the deletion swatches and the strip.
    swatchDeLaTira(0)->getComponent<colorController>()->BorrarColor();
    frame();
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(255, 0, 0)}));
    picker->mostrarSelector();
    EXPECT_TRUE(en("contenidoColor")->activeInHierarchy());
}

TEST_F(ColorPickerVTest, TheStripEndsWithTheGameSkinTonesAndColoursInTableOrder) {
    const char* hex[] = {"FDEDDF", "F4AE8A", "E1A2A2", "9C7959", "75574D", "FFC3AE",  // skin tones
                         "A7DFF9", "A7F9DA", "71FF55", "D67787", "ED145F", "FE46F9", "FFDD35",
                         "FFAC35", "FF5635", "FF96F4", "C696FF", "96A9FF", "FFFFFF", "F4FCDD"};
    // The names and the hexadecimal values are paired by index, so a length mismatch has to stop
    // the test before the loop reads past either table.
    ASSERT_EQ(kFijos.size(), std::size(hex));
    for (std::size_t i = 0; i < kFijos.size(); ++i) {
        GameObject* s = tira()->child(kFijos[i]);
        ASSERT_NE(s, nullptr) << kFijos[i];
        EXPECT_EQ(ColorUtility::toHexRGBA(s->getComponent<Picture>()->color), std::string(hex[i]) + "FF") << kFijos[i];
        EXPECT_NE(s->getComponent<Button>(), nullptr) << kFijos[i];
    }
    // A colour added later goes before them, right after the two buttons.
    picker->colorShow->color = c255(1, 2, 3);
    picker->addColor();
    // Positions 0 and 1 are the buttons, so the newest saved colour is always at 2.
    EXPECT_EQ(tira()->children()[2]->name(), "swatchColor");
    EXPECT_EQ(tira()->children().back()->name(), kFijos.back());
}

TEST_F(PaletaGuardada, InTheDeleteModeTheFixedSwatchesAndThePreviewDeleteNothing) {
    picker->showPanelColores();
    ASSERT_TRUE(en("panelBorrarColores")->activeInHierarchy());
    // Matching a saved colour makes the check meaningful: a press on the preview that deleted by
    // colour would remove the stored red.
    picker->colorShow->color = c255(255, 0, 0);  // equal to a saved colour
    en("contenidoColor/marcoMuestra")->getComponent<Button>()->press();
    // Index 12 of the colours, the white FFFFFF of the game's table.
    GameObject* blanco = tira()->child("colorCompleto_12");
    blanco->getComponent<Button>()->press();
    frame();
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(255, 0, 0), c255(0, 0, 255)}));
    EXPECT_EQ(tintesGuardados(), (std::vector<Color>{c255(0, 0, 255), c255(255, 0, 0)}));
    // Two buttons, two saved colours and 20 fixed swatches: 24 children, none removed.
    EXPECT_EQ(nombresHijos(tira()).size(), 2 + 2 + kFijos.size());
    EXPECT_FALSE(blanco->destroyPending());
    EXPECT_FALSE(en("contenidoColor/marcoMuestra")->destroyPending());
    EXPECT_EQ(columnas(), 4);
    // A saved swatch still deletes itself.
    swatchDeLaTira(0)->getComponent<Button>()->press();
    frame();
    EXPECT_EQ(guardados(), (std::vector<Color>{c255(255, 0, 0)}));
}

class PaletaIlegible : public ColorPickerVTest {
protected:
    // The text breaks off inside its first colour, so it cannot be parsed. It is stored before the
    // picker starts, which makes start-up itself meet the bad data.
    void antesDeIniciar() override { store->SetText("Colores_addded_new", "<ArrayOfColor><Color>no"); }
};

TEST_F(PaletaIlegible, AStoredPaletteThatDoesNotReadIsLoggedAndKeptAside) {
    // Start-up gets through with no saved colours, and the unreadable text is kept unchanged under
    // the prefixed key instead of being lost.
    EXPECT_TRUE(picker->btnColores.empty());
    EXPECT_EQ(store->GetText("recuperado:Colores_addded_new"), "<ArrayOfColor><Color>no");
    ManejadorDatos::tomarApartados();
    bool registrado = false;
    // Looks only for the storage key, so the wording of the message can change freely.
    for (const auto& l : Log::lines()) registrado = registrado || l.find("Colores_addded_new") != std::string::npos;
    EXPECT_TRUE(registrado);
}

}  // namespace
}  // namespace lirabelle::testing
