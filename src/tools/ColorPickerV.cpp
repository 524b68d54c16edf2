/*
 * Turns the slider values and typed hexadecimal text into one preview colour and shows the saved
 * palette as two sets of swatches. The slider handlers store their value in the ball, then rebuild
 * the preview from the ball's raw sample, so repeated slider moves do not add up. addColor saves
 * whatever the preview shows, and start replays the stored colours through the same handleColor.
 */
#include "tools/ColorPickerV.hpp"

#include <algorithm>

#include "languages/IdiomaController.hpp"
#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ManejadorDatos.hpp"
#include "tools/DragColor.hpp"

namespace lirabelle {

namespace {

// The swatch object below container that holds the picture p.
GameObject* swatchDe(Picture* p, GameObject* contenedor) {
    // The picture may sit deeper than the swatch's root, and destroying the picture's object alone
    // would leave the rest behind. p must lie below contenedor, or the climb ends at the topmost
    // object.
    GameObject* o = &p->gameObject();
    while (o->parent() && o->parent() != contenedor) o = o->parent();
    return o;
}

// The picture a swatch template carries: its own, else the first below it.
Picture* imagenDe(GameObject* o) {
    if (!o) return nullptr;
    if (Picture* p = o->getComponent<Picture>()) return p;
    return o->getComponentInChildren<Picture>(true);
}

// The message of the current language; English without a language controller.
std::string formatoIncorrecto() {
    try {
        return IdiomaController::Instance().idiomaActual.DATOS_DE_LAYOUT_EDITOR[9];
    } catch (const std::exception&) {
        return ColorPickerV::TEXTO_FORMATO_INCORRECTO;
    }
}

}  // namespace

void ColorPickerV::start() {
    btnColores.clear();
    if (slider_Opacidad) slider_Opacidad->setValueWithoutNotify(1.0f);
    std::vector<Color> guardados;
    try {
        guardados = ManejadorDatos::Instance().ObtenerColores();
    } catch (const std::exception& e) {
        // A store that cannot be read at all leaves the strip empty.
        Log::error(std::string("ColorPickerV: the stored palette cannot be read: ") + e.what());
    }
    // handleColor rather than addColor, which would write each loaded colour back to the store.
    for (const Color& c : guardados) handleColor(c);
}

void ColorPickerV::columnas(int cambio) {
    if (!panel_color) return;
    // The count never drops below one: 3 with +1 gives 4, while 1 with -1 stays 1.
    panel_color->constraintCount = std::max(1, panel_color->constraintCount + cambio);
}

void ColorPickerV::handleColor(const Color& c) {
    if (prefab_color && panel_color) {
        GameObject* s = GameObject::instantiate(*prefab_color, &panel_color->gameObject());
        s->setActive(true);
        Picture* p = imagenDe(s);
        if (p) p->color = c;
        // New swatches enter at index 2, ahead of older ones, while btnColores keeps the order of
        // creation.
        s->setSiblingIndex(2);
        btnColores.push_back(p);
        columnas(+1);
    } else {
        Log::error("ColorPickerV: no palette strip or swatch template set");
    }
    if (prefabBorrar_color && panelColores) {
        GameObject* s = GameObject::instantiate(*prefabBorrar_color, &panelColores->gameObject());
        s->setActive(true);
        if (Picture* p = imagenDe(s)) p->color = c;
    }
}

void ColorPickerV::addColor() {
    if (!colorShow) return;
    // Strip and store receive the same converted value, because borrarColor finds a swatch by
    // exact equality.
    const Color c = ColorUtility::to8Bit(colorShow->color);
    handleColor(c);
    ManejadorDatos::Instance().guardarColor(c);
}

Color ColorPickerV::getStaturation(const Color& color_Actual) const {
    return DragColor::transformarSaturacion(color_Actual, slider_sat ? slider_sat->value : 0.0f);
}

Color ColorPickerV::vistaDesdeSliders() const {
    const Color base = dragColor ? dragColor->colorActual : Color::white();
    Color c = getStaturation(base);
    if (dragColor) c = dragColor->conBrillo(c);
    c.a = 1.0f;
    return ColorUtility::to8Bit(c);
}

void ColorPickerV::changeSaturation() {
    if (dragColor && slider_sat) dragColor->setSaturacion(slider_sat->value);
    if (colorShow) colorShow->color = vistaDesdeSliders();
    putColorText();
}

void ColorPickerV::changeOpacidad() {
    const float f = slider_Opacidad ? slider_Opacidad->value : 1.0f;
    // The alpha of 255 marks the factor as set. At f = 0 this is {0, 0, 0, 255}, which differs
    // from Color::clear(), so conBrillo gives black instead of returning the colour unchanged.
    if (dragColor) dragColor->colorOpaco = {f, f, f, 255.0f};
    if (colorShow) colorShow->color = vistaDesdeSliders();
    putColorText();
}

void ColorPickerV::putColorText() {
    if (colorShow) tryTextColor(colorShow->color);
}

void ColorPickerV::tryTextColor(const Color& newCol) {
    // Written without notifying, so that filling the field from code does not count as typing.
    if (inputColor) inputColor->setTextWithoutNotify(ColorUtility::toHexRGBA(newCol));
}

void ColorPickerV::tryTextColor() {
    if (!inputColor) return;
    const std::optional<Color> c = ColorUtility::parseHtmlColor("#" + inputColor->text);
    if (!c) {
        if (textformat) textformat->text = formatoIncorrecto();
        return;
    }
    // The ball keeps its own sample, so the next slider change computes from that sample and not
    // from the typed colour.
    if (colorShow) colorShow->color = *c;
    if (textformat) textformat->text.clear();
}

void ColorPickerV::showPanelColores() {
    if (panelColor) panelColor->setActive(!panelColor->activeSelf());
}

void ColorPickerV::mostrarSelector() {
    if (panelSelector) panelSelector->setActive(!panelSelector->activeSelf());
}

void ColorPickerV::borrarColor(const Color& col) {
    // Null entries, left by templates without a picture, are skipped. With duplicates the oldest
    // swatch goes; with no match the strip and its column count stay as they are.
    auto it = std::find_if(btnColores.begin(), btnColores.end(), [&](Picture* p) { return p && p->color == col; });
    if (it == btnColores.end()) return;
    Picture* p = *it;
    // The pointer leaves the list before its object is destroyed, so btnColores does not keep it
    // dangling.
    btnColores.erase(it);
    Engine::current().destroy(*swatchDe(p, panel_color ? &panel_color->gameObject() : nullptr));
    columnas(-1);
}

void ColorPickerV::quitarSwatch(Picture* swatch) {
    // Matched by identity, not colour, so of two swatches with the same colour the given one goes.
    auto it = std::find(btnColores.begin(), btnColores.end(), swatch);
    if (it != btnColores.end()) btnColores.erase(it);
    columnas(-1);
    if (swatch) Engine::current().destroy(*swatchDe(swatch, panel_color ? &panel_color->gameObject() : nullptr));
}

}  // namespace lirabelle
