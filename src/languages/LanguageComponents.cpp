#include "languages/LanguageComponents.hpp"

#include "languages/IdiomaController.hpp"
#include "languages/PalabrasAyuda.hpp"
#include "languages/ReceptorIdioma.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerLanguageComponents(ComponentRegistry& r) {
    // Starts before the other components of the scene so that their start already finds
    // the table of the stored language.
    r.define<IdiomaController>("IdiomaController")
        .field("textosBotones", &IdiomaController::textosBotones)
        .field("textoSettings", &IdiomaController::textoSettings)
        .field("textoTermsorService", &IdiomaController::textoTermsorService)
        .field("tutorial", &IdiomaController::tutorial)
        .field("idiomaDropDown", &IdiomaController::idiomaDropDown)
        .operation("cambiarIdioma", &IdiomaController::cambiarIdioma)
        .startOrder(-100);
    r.define<PalabrasAyuda>("PalabrasAyuda");
}

}  // namespace lirabelle
