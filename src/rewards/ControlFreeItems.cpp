/*
 * Grants one gift per wait: start loads the last gift's time, getFreeDailyItem compares it with
 * the present, and a ready gift is passed to ControlTienda, which picks and unlocks the item.
 */
#include "rewards/ControlFreeItems.hpp"

#include <string>

#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {


void ControlFreeItems::start() {
    const std::string guardado = ManejadorDatos::Instance().obtenerTiempoEsperaItemDiario();
    ultimoItemObtenido = EsperaDiaria::leerTicks(guardado, ManejadorDatos::TIEMPO_ESPERA_DIARIO).value_or(0);
    Log::info(guardado + "ultimo item obtenido");
    // The button is only turned on here; a gift not yet ready leaves it as the scene set it.
    if (isDailyChestReady() && btnFreeItem) btnFreeItem->setActive(true);
}

bool ControlFreeItems::isDailyChestReady() const { return EsperaDiaria::lista(ultimoItemObtenido, EsperaDiaria::ahora()); }

void ControlFreeItems::getFreeDailyItem() {
    const bool listo = isDailyChestReady();
    Log::info(listo ? "True" : "False");
    if (listo) {
        ultimoItemObtenido = EsperaDiaria::ahora();
        ManejadorDatos::Instance().actualizarTiempoEsperaItemDiario(std::to_string(ultimoItemObtenido));
        // Closed before the grant, because acticarcofreD turns the controller's panelCofre on and
        // a later close could hide it.
        if (panelCofre) panelCofre->setActive(false);
        if (panelConfirmacion) panelConfirmacion->setActive(false);
        if (tienda) tienda->acticarcofreD();
        return;
    }
    showTimeLeft(ultimoItemObtenido);
    if (btnFreeItem) btnFreeItem->setActive(false);
}

void ControlFreeItems::showTimeLeft(std::uint64_t desde) { EsperaDiaria::mostrarTiempoRestante(panelCofre, panelConfirmacion, desde); }

}  // namespace lirabelle
