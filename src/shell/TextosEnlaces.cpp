#include "shell/TextosEnlaces.hpp"

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void TextosEnlaces::start() { poner(); }

// The language controller tells only its own labels of a switch; the table's index shows
// it. Looked at a few times a second: finding the controller walks the scene.
void TextosEnlaces::update() {
    if (++cuadros_ < kCuadrosEntreMiradas) return;
    cuadros_ = 0;
    if (IdiomaController::actualOIngles().idioma() != idioma_) poner();
}

void TextosEnlaces::poner() {
    const IDIOMA& tabla = IdiomaController::actualOIngles();
    idioma_ = tabla.idioma();
    const auto& textos = tabla.TEXTOS_ENLACES;
    if (etiquetas.size() > textos.size()) {
        Log::error("TextosEnlaces: " + std::to_string(etiquetas.size()) + " labels for " + std::to_string(textos.size()) +
                   " texts of TEXTOS_ENLACES; the others keep their words");
    }
    for (std::size_t i = 0; i < etiquetas.size() && i < textos.size(); ++i) {
        if (etiquetas[i]) etiquetas[i]->setText(textos[i]);
    }
}

}  // namespace lirabelle
