/*
 * Binds the names used in scene files to members of the reward components. Each define call names
 * a type, each field call ties a name to a data member the scene sets, and each operation call
 * ties one to a method a button can call. The texts are the link to the scenes, so renaming a C++
 * member leaves scenes intact as long as its text stays, while changing a text breaks the scenes
 * that use it. Running state, such as ultimoAnuncioVisto or lastChestOpen, is left out.
 */
#include "rewards/ComponentesRecompensas.hpp"

#include "editor/ControlJuego.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "rewards/AdsController.hpp"
#include "rewards/ChestScript.hpp"
#include "rewards/ControlItemsDeCompra.hpp"
#include "rewards/ControlFreeItems.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/CurrencyController.hpp"
#include "rewards/PaginaItems.hpp"
#include "rewards/StoreControl.hpp"

namespace lirabelle {

void registerRecompensasComponents(ComponentRegistry& r) {
    // RemoveCurrency is not bound: coins are taken from code, as comprarConMonedas does.
    r.define<CurrencyController>("CurrencyController")
        .field("textoMonedas", &CurrencyController::textoMonedas)
        .field("textoTienda", &CurrencyController::textoTienda)
        .field("coinsAnimacion", &CurrencyController::coinsAnimacion)
        .operation("AddCurrency", &CurrencyController::AddCurrency)
        .operation("activarAnimacionMonedas", &CurrencyController::activarAnimacionMonedas);
    // The ñ in cambiarPestañaItem is part of the bound name, so a scene must spell it the same
    // way.
    r.define<StoreControl>("StoreControl")
        .field("cofre", &StoreControl::cofre)
        .field("items", &StoreControl::items)
        .field("pack", &StoreControl::pack)
        .field("btnsItems", &StoreControl::btnsItems)
        .field("scrollbarT", &StoreControl::scrollbarT)
        .field("audioClick", &StoreControl::audioClick)
        .field("pestanas", &StoreControl::pestanas)
        .field("textosPestanas", &StoreControl::textosPestanas)
        .field("textoRegalo", &StoreControl::textoRegalo)
        .operation("cambiarPantalla", &StoreControl::cambiarPantalla)
        .operation("cambiarPestañaItem", &StoreControl::cambiarPestañaItem);
    // acticarcofreD is not bound and is reached from ControlFreeItems in code. comprar and
    // activarCofre take an item name as text; with "none" the latter opens a chest.
    r.define<ControlTienda>("ControlTienda")
        .field("cj", &ControlTienda::cj)
        .field("imagenCofre", &ControlTienda::imagenCofre)
        .field("adButton", &ControlTienda::adButton)
        .field("btnMonedas", &ControlTienda::btnMonedas)
        .field("panelPacks", &ControlTienda::panelPacks)
        .operation("cargarElementosIndividualesTienda", &ControlTienda::cargarElementosIndividualesTienda)
        .operation("comprarPaquete", &ControlTienda::comprarPaquete)
        .operation("comprarConMonedas", &ControlTienda::comprarConMonedas)
        .operation("activarPanelConfirmacion", &ControlTienda::activarPanelConfirmacion)
        .operation("comprar", &ControlTienda::comprar)
        .operation("activarCofre", &ControlTienda::activarCofre);
    // video has no field here, as start looks for it in the scene; idItemCompra keeps "none" when
    // a scene leaves it unset.
    r.define<AdsController>("AdsController")
        .field("idItemCompra", &AdsController::idItemCompra)
        .field("panelCofre", &AdsController::panelCofre)
        .field("panelConfirmacion", &AdsController::panelConfirmacion)
        .field("tienda", &AdsController::tienda)
        .field("sonido", &AdsController::sonido)
        .operation("verVideo", &AdsController::verVideo);
    r.define<ControlFreeItems>("ControlFreeItems")
        .field("btnFreeItem", &ControlFreeItems::btnFreeItem)
        .field("panelCofre", &ControlFreeItems::panelCofre)
        .field("panelConfirmacion", &ControlFreeItems::panelConfirmacion)
        .field("tienda", &ControlFreeItems::tienda)
        .operation("getFreeDailyItem", &ControlFreeItems::getFreeDailyItem);
    // No operation is bound; ControlTienda calls clickButton when a ready chest opens and sets
    // addchest back to 0 when the extra chest is used.
    r.define<ChestScript>("ChestScript")
        .field("adButton", &ChestScript::adButton)
        .field("chestTimer", &ChestScript::chestTimer)
        .field("addchest", &ChestScript::addchest);
    r.define<ControlItemsDeCompra>("ControlItemsDeCompra");
    r.define<PaginaItems>("PaginaItems")
        .field("tienda", &PaginaItems::tienda)
        .field("fila", &PaginaItems::fila)
        .field("contenido", &PaginaItems::contenido)
        .field("candado", &PaginaItems::candado)
        .operation("elegirCategoria", &PaginaItems::elegirCategoria);
}

}  // namespace lirabelle
