/*
 * Refills the form from the current language each time it is enabled, so a language change shows
 * at the next opening. Title and labels take consecutive slots of one text list: the title slot 5,
 * label i slot 6 + i.
 */
#include "editor/TextosBio.hpp"

#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

namespace {
constexpr std::size_t kPrimeraRanura = 5;  // slot of the title; the labels follow it
}

void TextosBio::onEnable() {
    if (!GameObject::find(IdiomaController::NOMBRE_OBJETO)) {
        Log::warning("TextosBio: no language controller; the biography form keeps its texts");
        return;
    }
    const auto& textos = IdiomaController::Instance().idiomaActual.CONFIRMATION_PANELNAME_YOUR_CHARACTER;
    if (titulo) titulo->setText(textos[kPrimeraRanura]);
    for (std::size_t i = 0; i < etiquetas.size(); ++i) {
        // With 8 texts, labels 0 and 1 take slots 6 and 7; label 2 would need slot 8, so the loop
        // ends and the remaining labels keep their texts.
        if (kPrimeraRanura + 1 + i >= textos.size()) {
            Log::error("TextosBio: more labels than texts for the biography form");
            break;
        }
        if (etiquetas[i]) etiquetas[i]->setText(textos[kPrimeraRanura + 1 + i]);
    }
}

}  // namespace lirabelle
