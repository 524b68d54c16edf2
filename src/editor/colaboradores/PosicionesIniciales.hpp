// The start position of each part, recorded by the editor controller when the editor
// scene starts. ControlJuego implements it; the position tool (PositionController.cj)
// reads it to put a moved part back.
#pragma once

#include <string>

#include "platform/base/Vector3.hpp"

namespace lirabelle {

class PosicionesIniciales {
public:
    virtual ~PosicionesIniciales() = default;
    // A category's start position; a category without one is an ErrorConfiguracion.
    virtual Vector3 obtenerPosicionInicial(const std::string& categoria) const = 0;
};

}  // namespace lirabelle
