// The shop's items page: a row with one button per category that has locked items, and the
// chosen category's items as cards (a locked card shows a lock and its price and offers the
// item; an unlocked one puts it on the character and returns to the editor). On the items
// page of the shop; the row's buttons and the cards call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "records/ItemIndividual.hpp"

namespace lirabelle {

class ControlTienda;
class GameObject;

class PaginaItems : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    ControlTienda* tienda = nullptr;
    GameObject* fila = nullptr;       // btnsItems: the row the category buttons go in
    GameObject* contenido = nullptr;  // the page's list the cards go in
    GameObject* candado = nullptr;    // template of the lock and price shown on a locked card

    // ---- State -----------------------------------------------------------------------
    std::string categoriaActual;

    void onEnable() override;  // the row (once) and the cards of the current category
    void update() override;    // the cards again after an item was unlocked

    // Shows the cards of one category's locked sheet, in sheet order.
    void elegirCategoria(std::string categoria);

private:
    void llenarFila();
    void llenarTarjetas();
    void pulsarTarjeta(const ItemIndividual& item, GameObject& tarjeta);
    bool filaLlena_ = false;
    int desbloqueosVistos_ = 0;
};

}  // namespace lirabelle
