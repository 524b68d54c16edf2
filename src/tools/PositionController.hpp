// The position tool: puts the open category's part into a free-move state (a frame around
// it, dragged up and down by a finger), resets it to its start position and mirrors it,
// and keeps the position button enabled only for parts that can move. One per editor scene
// on the object "PositionController"; the tool buttons, the category change and the gallery call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Sprite.hpp"

namespace lirabelle {

class ControlJuego;

class PositionController : public Component {
public:
    static constexpr std::string_view categoriasSinP = "cuerpo_cabeza_manos_manoI_manoD_mangaI_mangaD";

    ControlJuego* cj = nullptr;
    GameObject* pn = nullptr;      // the item container "PANEL" + open category
    GameObject* ordenB = nullptr;  // the object of the OrdenBotonesController
    GameObject* prefabRecuadro = nullptr;
    GameObject* btnPanel = nullptr;    // the position button's picture (its button: here or above)
    std::vector<SpritePtr> moveIcon;   // 0: the part can move, 1: it cannot
    bool activo = false;
    std::string panelActivo;

    void awake() override;

    void moverLibreCategoria();
    void ponerLibreCategoria(std::string categoria);
    void quitarLibreCategoria(std::string categoria);
    void cerrarPanelSiEstaAbierto();
    void quitarRecuadro();
    void girarPosicion();
    void resetearPosicion();

    // The open category: pn's name less its first 5 characters ("" when shorter).
    std::string categoriaAbierta() const;

private:
    void llamarOrden(const char* operacion, int argumento, bool conArgumento);
    GameObject* padreRecuadro_ = nullptr;
};

}  // namespace lirabelle
