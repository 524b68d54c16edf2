// The coin balance: what it reads when the editor starts, what adding and spending leave
// on the label, the pop-up and the store, and what it does with a stored count that is no
// balance.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "RecompensasFixture.hpp"

namespace lirabelle::testing {
namespace {

class CurrencyControllerTest : public RecompensasFixture {};

TEST_F(CurrencyControllerTest, AFirstStartStoresAndShowsOneHundred) {
    EXPECT_EQ(cantidad->text, "100");
    EXPECT_EQ(moneda->dineroDelJugador, 100);
    EXPECT_EQ(store->GetInt("Monedas"), 100);
    EXPECT_EQ(CurrencyController::Instance(), moneda);
}

// ---- Adding and spending, from a stored balance ------------------------------------------

enum class Op { Sumar, Gastar };

struct CasoSaldo {
    const char* nombre;
    int guardado;
    Op op;
    int cantidad;
    bool resultado;          // RemoveCurrency's answer (adding always answers true here)
    int saldo;               // label, field and store afterwards
    const char* textoPopup;  // "" when no pop-up was shown
    const char* linea;       // a log line it writes, or ""
};

class CambiosDeSaldo : public RecompensasFixture, public ::testing::WithParamInterface<CasoSaldo> {
    void antesDeIniciar() override { store->SetInt("Monedas", GetParam().guardado); }
};

TEST_P(CambiosDeSaldo, LeaveLabelStoreAndPopUpAsTheRulesSay) {
    const CasoSaldo& c = GetParam();
    ASSERT_EQ(cantidad->text, std::to_string(c.guardado));
    bool r = true;
    if (c.op == Op::Sumar) {
        moneda->AddCurrency(c.cantidad);
    } else {
        r = moneda->RemoveCurrency(c.cantidad);
    }
    paso();
    EXPECT_EQ(r, c.resultado);
    EXPECT_EQ(moneda->dineroDelJugador, c.saldo);
    EXPECT_EQ(cantidad->text, std::to_string(c.saldo));
    EXPECT_EQ(store->GetInt("Monedas"), c.saldo);
    EXPECT_EQ(textoPopup->text, c.textoPopup);
    // The pop-up plays exactly when coins were added.
    EXPECT_EQ(animador->isInState("Aparecer"), std::string(c.textoPopup) != "") << animador->currentState();
    if (*c.linea) {
        EXPECT_TRUE(registrado(c.linea)) << c.linea;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saldos, CambiosDeSaldo,
    ::testing::Values(
        CasoSaldo{"Adding15To100", 100, Op::Sumar, 15, true, 115, "+15", ""},
        CasoSaldo{"AddingToNothing", 0, Op::Sumar, 40, true, 40, "+40", ""},
        CasoSaldo{"SpendingAllOf100", 100, Op::Gastar, 100, true, 0, "", "you paid100"},
        CasoSaldo{"Spending101Of100", 100, Op::Gastar, 101, false, 100, "",
                  "You dont have enough coins to complete this transaction"},
        CasoSaldo{"SpendingSomeOf250", 250, Op::Gastar, 30, true, 220, "", "you paid30"},
        CasoSaldo{"SpendingNothing", 0, Op::Gastar, 0, true, 0, "", "you paid0"},
        CasoSaldo{"ANegativeAmountIsNotAdded", 100, Op::Sumar, -5, true, 100, "", "cannot add -5 coins"},
        CasoSaldo{"ANegativeAmountIsNotSpent", 100, Op::Gastar, -5, false, 100, "", "cannot spend -5 coins"},
        CasoSaldo{"NoBalancePastTheLargest", INT_MAX - 1, Op::Sumar, 5, true, INT_MAX - 1, "",
                  "passes the largest balance"}),
    [](const ::testing::TestParamInfo<CasoSaldo>& i) { return std::string(i.param.nombre); });

TEST_F(CurrencyControllerTest, EveryChangeIsStoredAtOnce) {
    moneda->AddCurrency(15);
    ASSERT_TRUE(moneda->RemoveCurrency(65));
    moneda->AddCurrency(10);
    EXPECT_EQ(store->GetInt("Monedas"), 60);
    // A later editor reads what the last change stored.
    GameObject* otra = GameObject::create("OtraBarra");
    engine.destroy(moneda->gameObject());
    paso();
    CurrencyController* nueva = otra->addComponent<CurrencyController>();
    paso();
    EXPECT_EQ(nueva->dineroDelJugador, 60);
}

TEST_F(CurrencyControllerTest, ALaterOneRemovesItselfAndTheFirstStaysShared) {
    GameObject* otra = GameObject::create("OtraBarra");
    otra->addComponent<CurrencyController>();
    paso();
    paso();
    EXPECT_EQ(CurrencyController::Instance(), moneda);
    // The second copy took its own object with it (at once, outside a frame): `otra` is gone.
    EXPECT_EQ(GameObject::find("OtraBarra"), nullptr);
}

// ---- A stored count that is no balance -----------------------------------------------------

class SaldoNegativo : public RecompensasFixture {
    void antesDeIniciar() override { store->SetInt("Monedas", -20); }
};

TEST_F(SaldoNegativo, IsShownAsStoredWithAnErrorAndNotRewritten) {
    EXPECT_EQ(cantidad->text, "-20");
    EXPECT_EQ(store->GetInt("Monedas"), -20);
    EXPECT_TRUE(registrado("ERROR: CurrencyController: the stored coin count -20 is negative"));
    // Nothing can be bought with it; a reward adds to it.
    EXPECT_FALSE(moneda->RemoveCurrency(1));
    EXPECT_EQ(store->GetInt("Monedas"), -20);
    moneda->AddCurrency(30);
    EXPECT_EQ(cantidad->text, "10");
    EXPECT_EQ(store->GetInt("Monedas"), 10);
}

class SaldoDeOtraClase : public RecompensasFixture {
    void antesDeIniciar() override { store->SetText("Monedas", "mucho"); }
};

TEST_F(SaldoDeOtraClase, IsKeptAsideByTheStoreAndTheBalanceStartsAfresh) {
    EXPECT_EQ(store->GetText("recuperado:Monedas"), "mucho");
    EXPECT_EQ(cantidad->text, "100");
    EXPECT_EQ(store->GetInt("Monedas"), 100);
}

}  // namespace
}  // namespace lirabelle::testing
