/*
 * Copies the house ad's words from the current language table to the full-screen panel and the
 * banner tag, at start and again whenever the watcher reports a change.
 */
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

void TextosAnuncioCasa::update() {
    if (vigia_.cambio()) poner();
}

void TextosAnuncioCasa::poner() {
    const IDIOMA& tabla = IdiomaController::actualOIngles();
    // Tells the watcher which language is being shown, the reference for update's next check.
    vigia_.visto(tabla.idioma());
    const HouseAdPanel::Words palabras = palabrasDe(tabla);
    if (HouseAdPanel* panel = HouseAdPanel::find(Engine::current())) panel->setWords(palabras);
    if (etiquetaBanner) etiquetaBanner->text = palabras.adTag;
}

}  // namespace lirabelle
