// The switch between the single-character editor and the scene of several characters,
// and the container the scene's figures stand in. ControlBotones implements it; the
// editor controller finds it in its scene when it starts and asks it from the menus, the
// gallery and while placing figures.
#pragma once

#include <string>

#include "platform/core/GameObject.hpp"

namespace lirabelle {

class VistaEscenaPersonajes {
public:
    virtual ~VistaEscenaPersonajes() = default;
    // Whether the scene of characters' container is shown.
    virtual bool escenaVisible() const = 0;
    // "editor" or "multi": the buttons and panels of that mode.
    virtual void verEditorMulti(std::string tipo) = 0;
    // Hides the single-character view.
    virtual void ocultarVistaPersonaje() = 0;
    // The container of the scene's figures; null when the scene sets none.
    virtual GameObject* contenedorFiguras() const = 0;
};

}  // namespace lirabelle
