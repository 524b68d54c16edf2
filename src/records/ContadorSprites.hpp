// Counts the sprites stored under a resource path, so the catalogue can size each locked
// sheet without loading it. The engine's resource store implements it and hands it to
// ManejadorDatos at start-up; tests give a fixed table.
#pragma once

#include <string>

namespace lirabelle {

class ContadorSprites {
public:
    virtual ~ContadorSprites() = default;
    // The number of sprites of the asset at ruta ("Sprites/ojos/ojosCompra"); 0 when missing.
    virtual int contar(const std::string& ruta) const = 0;
};

}  // namespace lirabelle
