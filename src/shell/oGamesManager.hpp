// The panel of the maker's other game, Harborlight, on the start screen: shown and hidden
// by its buttons, and its download button opening the game's store page (a build
// setting) through the system shell. One per Start scene; the scene's buttons call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class oGamesManager : public Component {
public:
    GameObject* pnlOGames = nullptr;  // set in the scene

    // The store page of the other game, as the build was configured.
    static std::string direccionJuego();

    void abrirPnlOGames();
    void CerrarPnlOGames();
    void abrirJuego();
};

}  // namespace lirabelle
