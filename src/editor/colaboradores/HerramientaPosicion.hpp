// The position tool as the editor controller sees it: told after every change of the
// open category (the position button follows the category, the free move ends) and asked
// to take its frame off before a character is saved. PositionController implements it;
// the controller finds it in its scene when it starts.
#pragma once

namespace lirabelle {

class HerramientaPosicion {
public:
    virtual ~HerramientaPosicion() = default;
    virtual void alCambiarCategoria() = 0;
    virtual void quitarRecuadro() = 0;
};

}  // namespace lirabelle
