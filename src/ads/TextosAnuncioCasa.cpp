#include "ads/TextosAnuncioCasa.hpp"

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

HouseAdPanel::Words TextosAnuncioCasa::palabrasDe(const IDIOMA& idioma) {
    const auto& t = idioma.ANUNCIO_CASA;
    return HouseAdPanel::Words{t[0], t[1], t[2], t[3], t[4]};
}

void TextosAnuncioCasa::start() { poner(); }

// The language controller tells only its own labels of a switch; the table's index shows
// it. Looked at a few times a second: finding the controller walks the scene.
void TextosAnuncioCasa::update() {
    if (++cuadros_ < kCuadrosEntreMiradas) return;
    cuadros_ = 0;
    if (IdiomaController::actualOIngles().idioma() != idioma_) poner();
}

void TextosAnuncioCasa::poner() {
    const IDIOMA& tabla = IdiomaController::actualOIngles();
    idioma_ = tabla.idioma();
    const HouseAdPanel::Words palabras = palabrasDe(tabla);
    if (HouseAdPanel* panel = HouseAdPanel::find(Engine::current())) panel->setWords(palabras);
    if (etiquetaBanner) etiquetaBanner->text = palabras.adTag;
}

}  // namespace lirabelle
