// Told after every change of the open category. PositionController implements it (the
// position button follows the category, the free move ends); the editor controller finds
// it in its scene when it starts and calls it whichever way the change ends.
#pragma once

namespace lirabelle {

class CambioCategoria {
public:
    virtual ~CambioCategoria() = default;
    virtual void alCambiarCategoria() = 0;
};

}  // namespace lirabelle
