// The player's coin balance: read from the store when the editor starts, shown on the top
// bar's coin label, grown by rewards (with the "+N" pop-up) and spent by purchases. One per
// editor scene, reached through Instance(); a later one removes itself. The shop's header
// shows the balance too, since the shop covers the top bar. The chest, the shop's
// buy-with-coins button and the tests call it.
#pragma once

#include <cstdint>

#include "platform/core/Component.hpp"

namespace lirabelle {

class GameObject;
class Label;
class ManejadorDatos;

class CurrencyController : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    Label* textoMonedas = nullptr;        // the balance, a plain decimal integer
    Label* textoTienda = nullptr;         // the same balance in the shop's header, if set
    GameObject* coinsAnimacion = nullptr;  // the pop-up: a label and an animator with "aparecer"

    // ---- State -----------------------------------------------------------------------
    std::int32_t dineroDelJugador = 0;

    static CurrencyController* Instance();  // null when none has started

    void awake() override;  // claims the shared instance
    void start() override;  // reads the stored balance and shows it

    // Adds coins, shows "+cantidad" on the pop-up and fires it, and stores the balance.
    // A negative amount, or one that would pass the largest balance, changes nothing.
    void AddCurrency(int cantidad);
    // Spends coins when the balance suffices (it may reach 0) and stores the new balance;
    // false, with nothing changed, when it does not or the amount is negative.
    bool RemoveCurrency(int cantidad);
    void activarAnimacionMonedas();

private:
    void mostrarSaldo();
    ManejadorDatos* datos_ = nullptr;
};

}  // namespace lirabelle
