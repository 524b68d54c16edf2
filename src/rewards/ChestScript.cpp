/*
 * Keeps the time of the last chest opening in memory and in the store and turns it, on update,
 * into the price field that ControlTienda reads: a nonzero precioReal there means the chest still
 * waits.
 */
#include "rewards/ChestScript.hpp"

#include <string>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {

ChestScript* ChestScript::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<ChestScript>() : nullptr;
}

void ChestScript::awake() { Engine::current().instances().claimOrDestroySelf(this); }

void ChestScript::start() {
    // A stored time that does not read counts as never opened (ready) and stays as stored.
    lastChestOpen = EsperaDiaria::leerTicks(ManejadorDatos::Instance().obtenerCofre(), ManejadorDatos::COFRE).value_or(0);
    // A running wait needs freechest off, or update would skip the price and the countdown.
    if (!isChestReady()) freechest = false;
}

bool ChestScript::isChestReady() const { return EsperaDiaria::lista(lastChestOpen, EsperaDiaria::ahora()); }

void ChestScript::update() {
    if (freechest) return;
    if (isChestReady()) {
        precioReal = 0;  // the label keeps its last text
        return;
    }
    // clickButton does not touch the price, so it turns 30 at the next update after an opening.
    precioReal = 30;
    if (chestTimer) chestTimer->setText(EsperaDiaria::cuentaAtras(EsperaDiaria::segundosRestantes(lastChestOpen, EsperaDiaria::ahora())));
}

void ChestScript::clickButton() {
    lastChestOpen = EsperaDiaria::ahora();
    ManejadorDatos::Instance().actualizarCofre(std::to_string(lastChestOpen));
    freechest = false;
}

}  // namespace lirabelle
