// The position tool: puts the open category's part into a free-move state (a frame around
// it, dragged up and down by a finger), resets it to its start position and mirrors it,
// and keeps the position button enabled only for parts that can move. One per editor scene
// on the object "PositionController"; the tool buttons, the category change (ControlJuego,
// which finds it as its HerramientaPosicion) and the gallery call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/colaboradores/HerramientaPosicion.hpp"
#include "editor/colaboradores/PosicionesIniciales.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class OrdenBotonesController;

class PositionController : public Component, public HerramientaPosicion {
public:
    static constexpr std::string_view categoriasSinP = "cuerpo_cabeza_manos_manoI_manoD_mangaI_mangaD";

    PosicionesIniciales* cj = nullptr;  // the editor controller
    GameObject* pn = nullptr;      // the item container "PANEL" + open category
    OrdenBotonesController* ordenB = nullptr;
    GameObject* prefabRecuadro = nullptr;
    GameObject* btnPanel = nullptr;    // the free-move button's picture (its button: here or above)
    std::vector<SpritePtr> moveIcon;   // 0: the part can move, 1: it cannot
    bool activo = false;
    std::string panelActivo;

    void start() override;
    // Leaves the free-move state when the button that controls it is no longer shown
    // (its tool panel was closed some other way).
    void update() override;

    void moverLibreCategoria();
    // The free-move button inside the position panel: enters or leaves the free-move state
    // of the open category and leaves the panel as it is. Nothing without an item panel.
    void alternarLibre();
    void ponerLibreCategoria(std::string categoria);
    void quitarLibreCategoria(std::string categoria);
    void cerrarPanelSiEstaAbierto();
    // The editor controller's category change: cerrarPanelSiEstaAbierto.
    void alCambiarCategoria() override { cerrarPanelSiEstaAbierto(); }
    void quitarRecuadro() override;
    void girarPosicion();
    void resetearPosicion();

    // The open category: pn's name less its first 5 characters ("" when shorter).
    std::string categoriaAbierta() const;

private:
    GameObject* padreRecuadro_ = nullptr;
};

}  // namespace lirabelle
