/*
 * Sets the alpha of the picture being edited from a slider. ObtenerImg picks that picture from the
 * open category and the selected layer, and cambiarOpacidad repeats the lookup on each change, so
 * it follows a switch of category or layer.
 */
#include "tools/Opacidad.hpp"

#include <string>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Slider.hpp"
#include "tools/SeleccionadorCapa.hpp"
#include "tools/colorController.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

Picture* Opacidad::ObtenerImg() {
    if (GameObject::findWithTag("ColorPicker")) return nullptr;
    const std::optional<std::string> abierta = colorController::categoriaAbierta();
    if (!abierta) return nullptr;
    const std::string& C = *abierta;
    moverCapa* m = moverCapa::Instance();
    if (!m) throw ErrorConfiguracion("Opacidad: the editor scene has no layer table (moverCapa)");
    SeleccionadorCapa& selector = SeleccionadorCapa::Instance();
    const int L = selector.obtenerNum();
    GameObject* X = m->obtenerItem(C);

    // The tests run from special cases to the general one and the first match returns, so their
    // order matters.
    if (categoriasCon1.find(C) != std::string_view::npos) return colorController::imagen(X, C);
    if (categoriasEspecial.find(C) != std::string_view::npos) {
        if (L == 0) return colorController::imagen(X, C);
        return colorController::imagen(m->obtenerItem(C + "_0"), C + "_0");
    }
    if (ListasCategorias::esMano(C)) {
        // Hands are the reverse of the general case: layer 0 is the \"_1\" child and the other
        // layer is the part's own picture.
        if (L == 0) return colorController::imagen(colorController::hijo(X, C + "_1"), C + "_1");
        return colorController::imagen(X, C);
    }
    // A part the figure draws as one picture (the blush) has no "_0" child.
    if (ListasCategorias::esCon1(C)) return colorController::imagen(X, C);
    // Layer 1 is the part's own picture unless a mask is showing; then the selector goes back to
    // the first layer and the \"_0\" child is used.
    if (L == 1 && !colorController::muestraMascara(X)) return colorController::imagen(X, C);
    if (L == 1) selector.seleccionarPrimeraCapa();
    return colorController::imagen(colorController::hijo(X, C + "_0"), C + "_0");
}

void Opacidad::cambiarOpacidad() {
    activeImg = ObtenerImg();
    if (!activeImg) return;
    const float v = slider_Opacidad ? slider_Opacidad->value : 1.0f;
    // Red, green and blue stay as they are.
    activeImg->color.a = v;
    Log::info("Opacidad: " + std::to_string(v));
    Log::info("aa " + std::to_string(activeImg->color.r) + " " + std::to_string(activeImg->color.g) + " " +
              std::to_string(activeImg->color.b));
}

void Opacidad::mostrarPanelOpacidad() {
    if (panelOpacidad) panelOpacidad->setActive(!panelOpacidad->activeSelf());
}

}  // namespace lirabelle
