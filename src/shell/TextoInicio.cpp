/*
 * Fills start-up labels from a text table held in the engine's context and shared by every label
 * and by callers of texto(). Each request reads the stored language again and rebuilds the table
 * only if that number differs from the cached one. A failed read or build falls back to English,
 * so a caller gets a usable table either way.
 */
#include "shell/TextoInicio.hpp"

#include <optional>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

namespace {
// The start-up scenes' table of this run, kept while the stored language stays the same
// (the editor may change it before the player comes back to the start screen).
struct TablaInicio {
    std::optional<IDIOMA> tabla;
    int idioma = -1;
};
}  // namespace

const IDIOMA& TextoInicio::idioma() {
    TablaInicio& t = Engine::current().context().slot<TablaInicio>();
    int cual = IdiomaController::INGLES;
    try {
        cual = ManejadorDatos::Instance().obtenerIdioma();
    } catch (const std::exception& e) {
        Log::error(std::string("TextoInicio: the stored language could not be read; English is shown: ") + e.what());
    }
    if (t.tabla && t.idioma == cual) return *t.tabla;
    // Noted before the build, so a language whose table fails keeps the English copy under its own
    // number and is not tried again on each call. Replacing the table ends the old one, so a
    // reference from idioma() should not be held across a language change.
    t.idioma = cual;
    try {
        t.tabla.emplace(cual);
    } catch (const std::exception& e) {
        Log::error(std::string("TextoInicio: no text table for language ") + std::to_string(cual) + "; English is shown: " + e.what());
        t.tabla = IdiomaController::actualOIngles();
    }
    return *t.tabla;
}

std::string TextoInicio::texto(int ranura) {
    const auto& textos = idioma().TEXTOS_INICIO;
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (ranura < 0 || static_cast<std::size_t>(ranura) >= textos.size()) {
        Log::error("TextoInicio: TEXTOS_INICIO has no slot " + std::to_string(ranura));
        return {};
    }
    return textos[static_cast<std::size_t>(ranura)];
}

void TextoInicio::start() {
    Label* l = gameObject().getComponent<Label>();
    if (!l) {
        Log::error("TextoInicio: the object \"" + gameObject().name() + "\" has no label to write into");
        return;
    }
    l->setText(texto(ranura));
}

}  // namespace lirabelle
