/*
 * Clones one swatch template into the palette strip for each entry of the two ColorList tables,
 * tints the clone and widens the strip by a column. It all happens in start, which adds nothing
 * unless both the template and the strip are set.
 */
#include "tools/PaletaFija.hpp"

#include "platform/base/Color.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/ColorList.hpp"
#include "tools/colorController.hpp"

namespace lirabelle {

void PaletaFija::start() {
    if (!prefab_color || !panel_color) {
        Log::error("PaletaFija on " + gameObject().path() + ": no swatch template (prefab_color) or strip (panel_color)");
        return;
    }
    const auto& piel = ColorList::coloresPiel();
    for (std::size_t i = 0; i < piel.size(); ++i) agregar("colorPiel_" + std::to_string(i), piel[i]);
    const auto& completos = ColorList::coloresCompletos();
    for (std::size_t i = 0; i < completos.size(); ++i) agregar("colorCompleto_" + std::to_string(i), completos[i]);
}

void PaletaFija::agregar(const std::string& nombre, const Color& c) {
    GameObject* s = GameObject::instantiate(*prefab_color, &panel_color->gameObject());
    s->setName(nombre);
    s->setActive(true);
    // The colorController's own picture is preferred; the clone's root picture serves when there
    // is no controller or its imgColor is null.
    Picture* p = nullptr;
    if (auto* cc = s->getComponent<colorController>()) p = cc->imgColor;
    if (!p) p = s->getComponent<Picture>();
    if (!p) {
        Log::error("PaletaFija: the swatch template " + prefab_color->path() + " has no picture to tint");
        return;
    }
    p->color = c;
    // Added to the count the strip already has, so columns set for other swatches are kept.
    panel_color->constraintCount += 1;
}

}  // namespace lirabelle
