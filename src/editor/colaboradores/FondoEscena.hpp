// The background tool's steps: the scene's background and floor by name, the gallery
// photo as background, and the upload button's picture. ControlFondo implements it; the
// editor controller finds it in its scene when it starts.
#pragma once

#include <string>

#include "platform/media/Sprite.hpp"

namespace lirabelle {

class FondoEscena {
public:
    virtual ~FondoEscena() = default;
    virtual void ponerPisoFondo(const std::string& nombreFondo, const std::string& nombrePiso) = 0;
    virtual void ponerPiso(std::string nombrePiso) = 0;
    virtual void ponerFondo(SpritePtr fondo) = 0;
    // Clears the shown background and floor.
    virtual void QuitarFondo() = 0;
    // The gallery photo kept by the picture component as background, with the floor by name.
    virtual void ponerFondoCargado(const std::string& nombrePiso) = 0;
    // The picture of the background category's upload button.
    virtual SpritePtr spriteSubirFondo() const = 0;
};

}  // namespace lirabelle
