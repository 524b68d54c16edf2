/*
 * Keeps one balance in memory, dineroDelJugador, in step with the stored one and the labels. start
 * loads it; AddCurrency and RemoveCurrency then turn down bad amounts before touching anything,
 * change the field, redraw the labels and store the new total. Because the whole total is stored
 * and not the difference, start has to have read the balance before either of them is called.
 */
#include "rewards/CurrencyController.hpp"

#include <limits>
#include <string>

#include "platform/2d/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

// Also null when no engine is running, so callers have to check the result.
CurrencyController* CurrencyController::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<CurrencyController>() : nullptr;
}

void CurrencyController::awake() { Engine::current().instances().claimOrDestroySelf(this); }

void CurrencyController::start() {
    datos_ = &ManejadorDatos::Instance();
    dineroDelJugador = datos_->obtenerMondeas();
    if (dineroDelJugador < 0) {
        // No flow stores a negative balance: it is shown as it stands and not rewritten
        // on a guess; rewards add to it and nothing can be bought until it is positive.
        Log::error("CurrencyController: the stored coin count " + std::to_string(dineroDelJugador) +
                   " is negative; shown as stored and left unchanged");
    }
    if (!textoMonedas) Log::error("CurrencyController: no coin label (textoMonedas); the balance is not shown");
    mostrarSaldo();
}

void CurrencyController::AddCurrency(int cantidad) {
    if (cantidad < 0) {
        Log::error("CurrencyController: cannot add " + std::to_string(cantidad) + " coins; the balance stays " +
                   std::to_string(dineroDelJugador));
        return;
    }
    // Compared by subtraction because the sum itself could overflow; cantidad is not negative
    // here, so the subtraction cannot. With 2147483600 coins, adding 100 gives a limit of
    // 2147483547 and is refused.
    if (dineroDelJugador > std::numeric_limits<std::int32_t>::max() - cantidad) {
        Log::error("CurrencyController: adding " + std::to_string(cantidad) + " coins to " +
                   std::to_string(dineroDelJugador) + " passes the largest balance; nothing added");
        return;
    }
    // The amount is written before activarAnimacionMonedas shows the pop-up, so it opens with this
    // reward and not the previous one.
    if (coinsAnimacion) {
        if (Label* l = coinsAnimacion->getComponentInChildren<Label>(true)) l->setText("+" + std::to_string(cantidad));
    }
    dineroDelJugador += cantidad;
    mostrarSaldo();
    if (!datos_) datos_ = &ManejadorDatos::Instance();
    datos_->actualizarMondeas(dineroDelJugador);
    activarAnimacionMonedas();
}

bool CurrencyController::RemoveCurrency(int cantidad) {
    // Without this check a cantidad of -50 would pass the balance test below, and the subtraction
    // would add 50 coins.
    if (cantidad < 0) {
        Log::error("CurrencyController: cannot spend " + std::to_string(cantidad) + " coins");
        return false;
    }
    if (dineroDelJugador < cantidad) {
        Log::info("You dont have enough coins to complete this transaction");
        return false;
    }
    dineroDelJugador -= cantidad;
    Log::info("you paid" + std::to_string(cantidad));
    mostrarSaldo();
    if (!datos_) datos_ = &ManejadorDatos::Instance();
    datos_->actualizarMondeas(dineroDelJugador);
    return true;
}

void CurrencyController::activarAnimacionMonedas() {
    if (!coinsAnimacion) return;
    coinsAnimacion->setActive(true);
    if (Animator* a = coinsAnimacion->getComponent<Animator>()) a->setTrigger("aparecer");
}

void CurrencyController::mostrarSaldo() {
    if (textoMonedas) textoMonedas->setText(std::to_string(dineroDelJugador));
    if (textoTienda) textoTienda->setText(std::to_string(dineroDelJugador));
}

}  // namespace lirabelle
