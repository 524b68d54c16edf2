// The link buttons: each operation opens one outside address in the system browser
// through the system shell service (http and https only; a refused address is logged by
// the shell and nothing opens). The addresses are settings of the build. One on the
// editor's settings panel; the privacy, Facebook and Instagram buttons call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class ManejadorURL : public Component {
public:
    struct Direcciones {
        std::string politica;   // the privacy policy page
        std::string facebook;   // the maker's page on Facebook
        std::string instagram;  // the maker's page on Instagram
    };
    // The addresses this build was configured with.
    static Direcciones deLaCompilacion();

    // Not a scene field: the build's, replaced only by tests.
    Direcciones direcciones = deLaCompilacion();

    // These four open the privacy policy page.
    void openPolicy();
    void openKestrow();
    void openStore();
    void openGamePlaystore();
    void openfbpage();
    void openIgpage();

    // Opens address through the running services; false when refused or there are none.
    static bool abrir(const std::string& operacion, const std::string& direccion);
};

}  // namespace lirabelle
