/*
 * Writes the link labels once at start, then checks each frame whether the language has changed
 * and rewrites them if so. Both paths go through poner(), which tells the watcher which language
 * it is showing.
 */
#include "shell/TextosEnlaces.hpp"

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void TextosEnlaces::start() { poner(); }

void TextosEnlaces::update() {
    if (vigia_.cambio()) poner();
}

void TextosEnlaces::poner() {
    const IDIOMA& tabla = IdiomaController::actualOIngles();
    vigia_.visto(tabla.idioma());
    const auto& textos = tabla.TEXTOS_ENLACES;
    // With 7 labels and 5 texts, labels 0 to 4 are written and 5 and 6 keep the scene's words; a
    // null label is skipped but still uses up its slot.
    if (etiquetas.size() > textos.size()) {
        Log::error("TextosEnlaces: " + std::to_string(etiquetas.size()) + " labels for " + std::to_string(textos.size()) +
                   " texts of TEXTOS_ENLACES; the others keep their words");
    }
    for (std::size_t i = 0; i < etiquetas.size() && i < textos.size(); ++i) {
        if (etiquetas[i]) etiquetas[i]->setText(textos[i]);
    }
}

}  // namespace lirabelle
