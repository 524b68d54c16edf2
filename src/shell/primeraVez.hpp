// The first-run panels of the editor scene: the settings (to choose a language), the terms
// of service and the tutorial open one after the other while the tutorial flag is set, and
// never again once the tutorial has been paged to its end. One per editor scene; the
// settings' and the terms' close buttons call it (data/scenes/editor/primera_vez.xml),
// which opens the next panel.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class primeraVez : public Component {
public:
    GameObject* panelTutorial = nullptr;
    GameObject* panelSettings = nullptr;
    GameObject* panelTermsOfService = nullptr;

    // Each shows its panel only while the tutorial flag is set; otherwise nothing happens.
    void abrirTutorial();
    void abrirTermsOfService();
    void cerrarTermsOfservice();
    void cerrarSettings();

    // Bound to the close buttons of the settings ("settings") and the terms ("terms"),
    // after the editor's own close: on the first start, once that close has faded the
    // panel out and tidied the dialogs away, the panel is hidden and the next one opens
    // (the terms after the settings, the tutorial after the terms). Any other name is
    // logged and does nothing.
    void abrirSiguiente(std::string cerrado);
    // The editor's close hides the dialogs 0.7 s after the press.
    static constexpr float RETRASO = 0.75f;

private:
    void abrirSiPrimeraVez(GameObject* panel, const char* campo);
};

}  // namespace lirabelle
