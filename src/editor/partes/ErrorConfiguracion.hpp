// The error thrown when the scene set-up or the resource store lacks something the game
// needs (an empty item sheet, an unset scene reference). The engine logs it and the
// running operation ends there; nothing is rolled back.
#pragma once

#include <stdexcept>
#include <string>

namespace lirabelle {

class ErrorConfiguracion : public std::runtime_error {
public:
    explicit ErrorConfiguracion(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

}  // namespace lirabelle
