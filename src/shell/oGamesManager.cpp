/*
 * Shows and hides the other game's panel and opens its store page through the system shell.
 * Opening the page does not depend on the panel, and a missing panel or missing services leave the
 * press without effect.
 */
#include "shell/oGamesManager.hpp"

#include "platform/base/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/SystemShell.hpp"

namespace lirabelle {

std::string oGamesManager::direccionJuego() { return LIRABELLE_HARBORLIGHT_ADDRESS; }

void oGamesManager::abrirPnlOGames() {
    if (pnlOGames) {
        pnlOGames->setActive(true);
    } else {
        Log::error("oGamesManager: the scene gives no other-game panel (field \"pnlOGames\")");
    }
}

void oGamesManager::CerrarPnlOGames() {
    if (pnlOGames) pnlOGames->setActive(false);
}

void oGamesManager::abrirJuego() {
    GameServices* s = GameServices::currentOrNull();
    if (!s) {
        Log::error("oGamesManager: no system services to open the other game's page through");
        return;
    }
    // The shell opens http and https addresses only and logs a refusal.
    const std::string direccion = direccionJuego();
    // Success is logged here, with the address passed through forLog first; a false result adds
    // nothing, since the shell has already logged it.
    if (s->shell().openAddress(direccion)) Log::info("oGamesManager: the other game's page opened: " + SystemShell::forLog(direccion));
}

}  // namespace lirabelle
