// The colour picker's controller: the saturation and brightness sliders, the hexadecimal
// field with its message line, and the saved palette shown twice (the palette strip that
// applies a colour, the deletion panel that deletes one). One per editor, on the object
// "colorPickerHandler", by which the ball and the deletion swatches find it.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class DragColor;
class GridLayout;
class Label;
class Picture;
class Slider;
class TextField;

class ColorPickerV : public Component {
public:
    static constexpr const char* NOMBRE_OBJETO = "colorPickerHandler";
    // Shown under the field when a typed colour does not read: slot 9 of the editor layout
    // texts of the current language; this English text without a language controller.
    static constexpr const char* TEXTO_FORMATO_INCORRECTO = "INCORRECT FORMAT";

    Picture* colorShow = nullptr;
    DragColor* dragColor = nullptr;
    Slider* slider_sat = nullptr;
    Slider* slider_Opacidad = nullptr;  // the brightness slider
    TextField* inputColor = nullptr;
    Label* textformat = nullptr;
    GameObject* prefab_color = nullptr;        // a palette strip swatch
    GridLayout* panel_color = nullptr;         // the palette strip
    GameObject* prefabBorrar_color = nullptr;  // a deletion swatch
    GridLayout* panelColores = nullptr;        // the deletion panel
    GameObject* panelColor = nullptr;          // shown and hidden by showPanelColores
    GameObject* panelSelector = nullptr;       // the picker's card, folded away by mostrarSelector
    std::vector<Picture*> btnColores;          // the strip's swatches, in the order they were made

    void start() override;

    void handleColor(const Color& colorToAdd);
    void addColor();
    void changeSaturation();
    void changeOpacidad();
    Color getStaturation(const Color& color_Actual) const;
    void putColorText();
    void tryTextColor();
    void tryTextColor(const Color& newCol);
    void showPanelColores();
    void mostrarSelector();
    void borrarColor(const Color& col);
    // A strip swatch deletes itself: out of btnColores, one column fewer, destroyed.
    void quitarSwatch(Picture* swatch);

private:
    void columnas(int cambio);
    Color vistaDesdeSliders() const;
};

}  // namespace lirabelle
