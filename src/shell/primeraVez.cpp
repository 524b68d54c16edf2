/*
 * Chains the first-run panels by delayed calls, with the stored tutorial flag as the condition for
 * opening any of them. The flag is read at the button press and again when the delayed opening
 * runs.
 */
#include "shell/primeraVez.hpp"

#include <string>

#include "platform/base/Log.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

void primeraVez::abrirSiPrimeraVez(GameObject* panel, const char* campo) {
    if (!ManejadorDatos::Instance().mostrarTutorial()) return;
    if (!panel) {
        Log::error(std::string("primeraVez on \"") + gameObject().name() + "\": no " + campo + " to open");
        return;
    }
    panel->setActive(true);
}

void primeraVez::abrirTutorial() { abrirSiPrimeraVez(panelTutorial, "panelTutorial"); }

void primeraVez::abrirTermsOfService() { abrirSiPrimeraVez(panelTermsOfService, "panelTermsOfService"); }

void primeraVez::cerrarTermsOfservice() {
    if (panelTermsOfService) panelTermsOfService->setActive(false);
}

void primeraVez::cerrarSettings() {
    if (panelSettings) panelSettings->setActive(false);
}

void primeraVez::abrirSiguiente(std::string cerrado) {
    // Checked before the flag, so a wrongly bound button is logged on later runs too.
    if (cerrado != "settings" && cerrado != "terms") {
        Log::error("primeraVez: no first-run panel follows \"" + Log::printable(cerrado) + "\"");
        return;
    }
    if (!ManejadorDatos::Instance().mostrarTutorial()) return;
    if (cerrado == "settings") {
        // These strings name this class's own methods and must change with them. Both calls wait
        // 0.75 s, just past the editor's 0.7 s close, which would otherwise still be hiding
        // dialogs as the next panel opens.
        invoke("cerrarSettings", RETRASO);
        invoke("abrirTermsOfService", RETRASO);
    } else {
        invoke("cerrarTermsOfservice", RETRASO);
        invoke("abrirTutorial", RETRASO);
    }
}

}  // namespace lirabelle
