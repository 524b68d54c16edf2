#include "rewards/ControlFreeItems.hpp"

#include <string>

#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {

namespace {

void poner(GameObject* dialogo, const char* nombre, const std::string& texto) {
    GameObject* panel = dialogo ? dialogo->child("Panel") : nullptr;
    GameObject* o = panel ? panel->child(nombre) : nullptr;
    if (Label* l = o ? o->getComponent<Label>() : nullptr) l->setText(texto);
}

}  // namespace

std::uint64_t ControlFreeItems::ahora() {
    GameServices* s = GameServices::currentOrNull();
    return s ? static_cast<std::uint64_t>(s->clock().nowTicks()) : 0;
}

void ControlFreeItems::start() {
    const std::string guardado = ManejadorDatos::Instance().obtenerTiempoEsperaItemDiario();
    ultimoItemObtenido = EsperaDiaria::leerTicks(guardado, ManejadorDatos::TIEMPO_ESPERA_DIARIO).value_or(0);
    Log::info(guardado + "ultimo item obtenido");
    if (isDailyChestReady() && btnFreeItem) btnFreeItem->setActive(true);
}

bool ControlFreeItems::isDailyChestReady() const { return EsperaDiaria::lista(ultimoItemObtenido, ahora()); }

void ControlFreeItems::getFreeDailyItem() {
    const bool listo = isDailyChestReady();
    Log::info(listo ? "True" : "False");
    if (listo) {
        ultimoItemObtenido = ahora();
        ManejadorDatos::Instance().actualizarTiempoEsperaItemDiario(std::to_string(ultimoItemObtenido));
        if (panelCofre) panelCofre->setActive(false);
        if (panelConfirmacion) panelConfirmacion->setActive(false);
        if (tienda) tienda->acticarcofreD();
        return;
    }
    showTimeLeft(ultimoItemObtenido);
    if (btnFreeItem) btnFreeItem->setActive(false);
}

void ControlFreeItems::showTimeLeft(std::uint64_t desde) {
    const auto& textos = IdiomaController::actualOIngles().TEXTOS_TIENDA;
    if (panelCofre) panelCofre->setActive(false);
    if (panelConfirmacion) panelConfirmacion->setActive(true);
    poner(panelConfirmacion, "texto1", textos[14]);
    poner(panelConfirmacion, "texto2", textos[15] + EsperaDiaria::cuentaAtras(EsperaDiaria::segundosRestantes(desde, ahora())));
}

}  // namespace lirabelle
