/*
 * Registers the colour tools by name, from the picking ball and its controller to the palettes,
 * the HSV receiver and the opacity panel. The registered fields are mostly references to other
 * scene objects; values the components work out for themselves at run time are largely left out.
 * None of the types asks for a start order, so no order among them may be assumed.
 */
#include "tools/ComponentesColor.hpp"

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "tools/BorrarColor.hpp"
#include "tools/ColorHuePicker.hpp"
#include "tools/ColorList.hpp"
#include "tools/ColorPickerV.hpp"
#include "tools/DragColor.hpp"
#include "tools/ExampleColorReceiver.hpp"
#include "tools/Opacidad.hpp"
#include "tools/PaletaFija.hpp"
#include "tools/colorController.hpp"

namespace lirabelle {

void registerColorComponents(ComponentRegistry& r) {
    // The area limits, the ball's picture and its collider are not fields, because
    // DragColor::start takes them from panel and from the ball's own object.
    r.define<DragColor>("DragColor")
        .field("panel", &DragColor::panel)
        .field("colorShow", &DragColor::colorShow)
        .field("gradient", &DragColor::gradient)
        .field("isTouhcInside", &DragColor::isTouhcInside)
        .operation("changeColor", &DragColor::changeColor)
        .operation("Actualizar", &DragColor::Actualizar);
    // btnColores is left out because start clears it and refills it from the stored palette. The
    // cast on tryTextColor picks the overload without arguments, which reads the text field; the
    // other one writes to it.
    r.define<ColorPickerV>("ColorPickerV")
        .field("colorShow", &ColorPickerV::colorShow)
        .field("dragColor", &ColorPickerV::dragColor)
        .field("slider_sat", &ColorPickerV::slider_sat)
        .field("slider_Opacidad", &ColorPickerV::slider_Opacidad)
        .field("inputColor", &ColorPickerV::inputColor)
        .field("textformat", &ColorPickerV::textformat)
        .field("prefab_color", &ColorPickerV::prefab_color)
        .field("panel_color", &ColorPickerV::panel_color)
        .field("prefabBorrar_color", &ColorPickerV::prefabBorrar_color)
        .field("panelColores", &ColorPickerV::panelColores)
        .field("panelColor", &ColorPickerV::panelColor)
        .field("panelSelector", &ColorPickerV::panelSelector)
        .operation("addColor", &ColorPickerV::addColor)
        .operation("changeSaturation", &ColorPickerV::changeSaturation)
        .operation("changeOpacidad", &ColorPickerV::changeOpacidad)
        .operation("putColorText", &ColorPickerV::putColorText)
        .operation("tryTextColor", static_cast<void (ColorPickerV::*)()>(&ColorPickerV::tryTextColor))
        .operation("showPanelColores", &ColorPickerV::showPanelColores)
        .operation("mostrarSelector", &ColorPickerV::mostrarSelector);
    // colorearPiel is bound in its form without arguments, which the cast selects.
    r.define<colorController>("colorController")
        .field("imgColor", &colorController::imgColor)
        .field("borrable", &colorController::borrable)
        .operation("AplicarColor", &colorController::AplicarColor)
        .operation("colorearPiel", static_cast<void (colorController::*)()>(&colorController::colorearPiel))
        .operation("BorrarColor", &colorController::BorrarColor);
    r.define<BorrarColor>("BorrarColor").operation("borrarColor", &BorrarColor::borrarColor);
    // Registered by name alone: a scene can place this component but has no fields to set on it.
    r.define<ColorList>("ColorList");
    r.define<PaletaFija>("PaletaFija")
        .field("prefab_color", &PaletaFija::prefab_color)
        .field("panel_color", &PaletaFija::panel_color);
    r.define<ColorHuePicker>("ColorHuePicker");
    // OnColorChange is not an operation here, as it needs the HSV colour as its argument.
    r.define<ExampleColorReceiver>("ExampleColorReceiver")
        .field("color", &ExampleColorReceiver::color)
        .operation("AplicarColor", &ExampleColorReceiver::AplicarColor);
    // activeImg is not a field, since cambiarOpacidad looks it up afresh on each call.
    r.define<Opacidad>("Opacidad")
        .field("panelOpacidad", &Opacidad::panelOpacidad)
        .field("slider_Opacidad", &Opacidad::slider_Opacidad)
        .operation("cambiarOpacidad", &Opacidad::cambiarOpacidad)
        .operation("mostrarPanelOpacidad", &Opacidad::mostrarPanelOpacidad);
}

}  // namespace lirabelle
