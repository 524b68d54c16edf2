/*
 * Sends each link operation through abrir(), which finds the running services, asks the system
 * shell to open the address and logs the outcome. The operation name passed along serves only the
 * log, where it tells apart buttons that share an address. Addresses go through
 * SystemShell::forLog before they are logged.
 */
#include "shell/ManejadorURL.hpp"

#include "platform/base/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/SystemShell.hpp"

#ifndef LIRABELLE_URL_PRIVACIDAD
#error "LIRABELLE_URL_PRIVACIDAD is a setting of the build (src/shell/CMakeLists.txt)"
#endif

namespace lirabelle {

// The values follow the member order of Direcciones, so reordering that struct would swap the
// links without a compile error.
ManejadorURL::Direcciones ManejadorURL::deLaCompilacion() {
    return {LIRABELLE_URL_PRIVACIDAD, LIRABELLE_URL_FACEBOOK, LIRABELLE_URL_INSTAGRAM};
}

bool ManejadorURL::abrir(const std::string& operacion, const std::string& direccion) {
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios) {
        Log::error("ManejadorURL." + operacion + ": no system services; \"" + SystemShell::forLog(direccion) +
                   "\" is not opened");
        return false;
    }
    // A refusal is an ordinary false result; the operations above the shell ignore it, so the log
    // is its only trace.
    if (!servicios->shell().openAddress(direccion)) {
        Log::error("ManejadorURL." + operacion + ": the address \"" + SystemShell::forLog(direccion) + "\" was not opened");
        return false;
    }
    Log::info("ManejadorURL." + operacion + ": opened " + SystemShell::forLog(direccion));
    return true;
}

void ManejadorURL::openPolicy() { abrir("openPolicy", direcciones.politica); }
void ManejadorURL::openKestrow() { abrir("openKestrow", direcciones.politica); }
void ManejadorURL::openStore() { abrir("openStore", direcciones.politica); }
void ManejadorURL::openGamePlaystore() { abrir("openGamePlaystore", direcciones.politica); }
void ManejadorURL::openfbpage() { abrir("openfbpage", direcciones.facebook); }
void ManejadorURL::openIgpage() { abrir("openIgpage", direcciones.instagram); }

}  // namespace lirabelle
