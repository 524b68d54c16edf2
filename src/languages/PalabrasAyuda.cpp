/*
 * Finds a tooltip's text by array name and slot in the table on show. An unknown array gives no
 * texts, so it fails the same range check as a bad slot and returns "".
 */
#include "languages/PalabrasAyuda.hpp"

#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"

namespace lirabelle {

std::string PalabrasAyuda::tooltipWords(const std::string& table, int slot) const {
    const std::vector<std::string> textos = IdiomaController::actualOIngles().textos(table);
    if (slot < 0 || static_cast<std::size_t>(slot) >= textos.size()) {
        Log::error("PalabrasAyuda: the text tables have no slot " + std::to_string(slot) + " in \"" + Log::printable(table) + "\"");
        return {};
    }
    return textos[static_cast<std::size_t>(slot)];
}

}  // namespace lirabelle
