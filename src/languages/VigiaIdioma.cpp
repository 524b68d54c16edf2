/*
 * Compares the language index on show with the last one seen, on every tenth call only.
 */
#include "languages/VigiaIdioma.hpp"

#include "languages/IdiomaController.hpp"

namespace lirabelle {

bool VigiaIdioma::cambio() {
    if (++cuadros_ < kCuadrosEntreMiradas) return false;
    cuadros_ = 0;
    const int actual = IdiomaController::actualOIngles().idioma();
    if (actual == idioma_) return false;
    idioma_ = actual;
    return true;
}

}  // namespace lirabelle
