/*
 * Runs a background scene load and mirrors its progress on the screen. start() creates the load
 * and update() polls it until it is ready or has failed. terminado_ marks either end, so the final
 * step or the error happens once.
 */
#include "shell/Loading.hpp"

#include <cstdio>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneLoad.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/TextoInicio.hpp"

namespace lirabelle {

std::string Loading::textoPorcentaje(float p) {
    const float porciento = p * 100.0f;
    char numero[32];
    std::snprintf(numero, sizeof numero, "%.7g", static_cast<double>(porciento));
    std::string texto = std::string(numero) + "%";
    // Examples: 0.5 gives "50%", which fits; 0.125 gives "12.5%", five characters, so it is cut to
    // "12."; 0.0625 gives "6.25%" and is cut to "6.2".
    if (texto.size() > 4) texto = texto.substr(0, 3);
    return texto;
}

void Loading::start() {
    if (sceneToLoad.empty()) {
        fallo("the scene set-up gives the loading screen no scene to load (field \"sceneToLoad\")");
        return;
    }
    carga_ = Engine::current().scenes().loadAsync(sceneToLoad);
    // Held back at once, so the new scene cannot replace this one before update() has shown 100%.
    carga_->setAllowActivation(false);
    if (percentText) percentText->setText(textoPorcentaje(0.0f));
    if (progressImage) progressImage->fillAmount = 0.0f;
}

void Loading::update() {
    if (terminado_ || !carga_) return;
    if (carga_->failed()) {
        fallo("the scene set-up names \"" + sceneToLoad + "\" as the scene to load, and it does not load");
        return;
    }
    const float p = carga_->progress();
    // With activation held back, progress rests at 0.9, so waiting for 1.0 here would never end.
    if (p < 0.9f) {
        if (percentText) percentText->setText(textoPorcentaje(p));
        if (progressImage) progressImage->fillAmount = p;
        return;
    }
    if (percentText) percentText->setText("100%");
    if (progressImage) progressImage->fillAmount = 1.0f;
    carga_->setAllowActivation(true);
    terminado_ = true;
}

void Loading::fallo(const std::string& motivo) {
    terminado_ = true;
    Log::error("Loading: " + motivo);
    if (mensaje) {
        mensaje->setText(TextoInicio::texto(TextoInicio::NO_CARGA));
        mensaje->gameObject().setActive(true);
    }
}

}  // namespace lirabelle
