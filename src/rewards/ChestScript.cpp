#include "rewards/ChestScript.hpp"

#include <string>

#include "platform/base/LocalClock.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {

ChestScript* ChestScript::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<ChestScript>() : nullptr;
}

void ChestScript::awake() { Engine::current().instances().claimOrDestroySelf(this); }

std::uint64_t ChestScript::ahora() {
    GameServices* s = GameServices::currentOrNull();
    return s ? static_cast<std::uint64_t>(s->clock().nowTicks()) : 0;
}

void ChestScript::start() {
    // A stored time that does not read counts as never opened (ready) and stays as stored.
    lastChestOpen = EsperaDiaria::leerTicks(ManejadorDatos::Instance().obtenerCofre(), ManejadorDatos::COFRE).value_or(0);
    if (!isChestReady()) freechest = false;
}

bool ChestScript::isChestReady() const { return EsperaDiaria::lista(lastChestOpen, ahora()); }

void ChestScript::update() {
    if (freechest) return;
    if (isChestReady()) {
        precioReal = 0;  // the label keeps its last text
        return;
    }
    precioReal = 30;
    if (chestTimer) chestTimer->setText(EsperaDiaria::cuentaAtras(EsperaDiaria::segundosRestantes(lastChestOpen, ahora())));
}

void ChestScript::clickButton() {
    lastChestOpen = ahora();
    ManejadorDatos::Instance().actualizarCofre(std::to_string(lastChestOpen));
    freechest = false;
}

}  // namespace lirabelle
