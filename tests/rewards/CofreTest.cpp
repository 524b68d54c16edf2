// The chest: its 24-hour timer read from and written to the store (a clock set back, a
// stored text that is no tick count), the countdown label, and what an opening grants:
// the one locked item left, or coins by the draw's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CofreFixture.hpp"

namespace lirabelle::testing {
namespace {

// Checks the chest as the player meets it: the tests set the clock or the stored opening time,
// press through tienda->activarPanelConfirmacion and read the outcome from the store, the two
// dialogs, the item lists and the coin balance. The store, the clock and the ChestScript's
// precioReal are the state they share. A stored time has to be in place before a ChestScript
// starts, so the parameterised suite writes its text in antesDeIniciar.
class CofreTest : public CofreFixture {};

TEST_F(CofreTest, AFirstStartsChestIsReadyAndOpeningItRestartsTheDay) {
    EXPECT_EQ(store->GetText("Chest_Controller"), "0");
    EXPECT_TRUE(cofre->isChestReady());
    EXPECT_EQ(cofre->precioReal, 0);
    tienda->activarPanelConfirmacion();
    EXPECT_EQ(store->GetText("Chest_Controller"), ticks(2, 10));
    EXPECT_FALSE(cofre->isChestReady());
    paso();
    EXPECT_EQ(cofre->precioReal, 30);
    // No time has passed since the opening, so all 86,400 seconds are left and the hours show 24
    // instead of wrapping to 0.
    EXPECT_EQ(etiqueta->text, "24H00m00s");
    reloj->setDate(2024, 1, 3, 9, 59, 59);
    paso();
    EXPECT_EQ(etiqueta->text, "0H00m01s");
    // Pressed now it says SORRY! and changes nothing.
    const auto antes = instantanea(*store);
    // Closed first, so that the check below proves a refused press does not open it.
    cj->panelCofre->setActive(false);
    tienda->activarPanelConfirmacion();
    EXPECT_TRUE(cj->panelConfirmacion->activeSelf());
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto1"), "SORRY!");
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto2"), "Comeback tomorrow to unlock another chest!.");
    EXPECT_FALSE(cj->panelCofre->activeSelf());
    EXPECT_EQ(instantanea(*store), antes);
    // One second past the full day: a chest opened exactly 24 hours ago is still locked, as the
    // OpenedYesterdayAtTheSameSecond case shows.
    reloj->setDate(2024, 1, 3, 10, 0, 1);
    paso();
    EXPECT_TRUE(cofre->isChestReady());
}

struct CasoGuardado {
    const char* nombre;
    std::string guardado;
    bool listo;
};

class CofreGuardado : public CofreFixture, public ::testing::WithParamInterface<CasoGuardado> {
    void antesDeIniciar() override { store->SetText("Chest_Controller", GetParam().guardado); }
};

TEST_P(CofreGuardado, ReadsItsLastOpeningAndNeverRewritesIt) {
    const CasoGuardado& c = GetParam();
    EXPECT_EQ(cofre->isChestReady(), c.listo);
    EXPECT_EQ(store->GetText("Chest_Controller"), c.guardado);
}

// With the clock at 10:00 on the 2nd, 10:00 on the 1st is exactly 86,400 seconds ago and still
// locked, while 09:59:59 makes 86,401 and is ready. An opening that lies in the future, or a text
// that is no number, counts as ready.
INSTANTIATE_TEST_SUITE_P(
    Cofre, CofreGuardado,
    ::testing::Values(CasoGuardado{"OpenedAnHourAgo", ticks(2, 9), false},
                      CasoGuardado{"OpenedYesterdayAtTheSameSecond", ticks(1, 10), false},
                      CasoGuardado{"OpenedADayAndASecondAgo", ticks(1, 9, 59, 59), true},
                      CasoGuardado{"TheClockWasSetBack", ticks(5, 10), true},
                      CasoGuardado{"NoTickCount", "abc", true},
                      CasoGuardado{"Empty", "", true}),
    [](const ::testing::TestParamInfo<CasoGuardado>& i) { return std::string(i.param.nombre); });

TEST_F(CofreTest, ATickTextThatDoesNotReadIsLogged) {
    store->SetText("Chest_Controller", "abc");
    GameObject* otra = GameObject::create("otroCofre");
    // The fixture's chest started before the bad text was stored, so it is removed and a new one
    // is started to read it.
    engine.destroy(cofre->gameObject());
    paso();
    ChestScript* nuevo = otra->addComponent<ChestScript>();
    paso();
    EXPECT_TRUE(nuevo->isChestReady());
    EXPECT_TRUE(registrado("ERROR: the stored time \"abc\" under \"Chest_Controller\" is no clock tick count"));
    EXPECT_EQ(store->GetText("Chest_Controller"), "abc");
}

TEST_F(CofreTest, WithOneLockedItemLeftTheChestUnlocksThatOne) {
    soloBloqueados({"bocaCompra_1"});
    tienda->activarPanelConfirmacion();
    EXPECT_TRUE(cj->itemNoComprados->empty());
    ASSERT_EQ(cj->itemsCompra->size(), 1u);
    EXPECT_EQ(cj->itemsCompra->front().Nombre(), "bocaCompra_1");
    EXPECT_TRUE(cj->panelCofre->activeSelf());
    EXPECT_EQ(texto(cj->panelCofre, "texto1"), "Congratulations!");
    EXPECT_EQ(texto(cj->panelCofre, "texto2"), "you unlock a new item!");
    // Still the starting balance: an opening that unlocks an item pays no coins.
    EXPECT_EQ(store->GetInt("Monedas"), 100);
}

TEST_F(CofreTest, WithNothingLockedTheChestPaysCoinsAndSaysHowMany) {
    for (int vez = 0; vez < 6; ++vez) {
        soloBloqueados({});
        cofre->precioReal = 0;  // each opening as a ready chest
        const int antes = moneda->dineroDelJugador;
        tienda->activarPanelConfirmacion();
        const int ganadas = moneda->dineroDelJugador - antes;
        // The amount depends on the draw, so any of the four payouts is accepted; the dialog, the
        // store and the pop-up must then agree with the one paid.
        EXPECT_TRUE(ganadas == 10 || ganadas == 15 || ganadas == 30 || ganadas == 40) << ganadas;
        EXPECT_EQ(texto(cj->panelCofre, "texto2"), "You won " + std::to_string(ganadas) + " Coins!");
        EXPECT_EQ(store->GetInt("Monedas"), moneda->dineroDelJugador);
        EXPECT_EQ(textoPopup->text, "+" + std::to_string(ganadas));
        ASSERT_TRUE(imagen->sprite);
        EXPECT_EQ(imagen->sprite->name, "moneda");
    }
}

// The draws sit at both ends of each band: 1 to 50 pays 10, 51 to 70 pays 15, 71 to 95 pays 30 and
// 96 to 99 pays 40.
TEST(Cofre, TheCoinTableOfTheDraw) {
    const std::pair<int, int> casos[] = {{1, 10}, {50, 10}, {51, 15}, {70, 15}, {71, 30}, {95, 30}, {96, 40}, {99, 40}};
    for (auto [r, monedas] : casos) EXPECT_EQ(ControlTienda::monedasDelCofre(r), monedas) << r;
}

}  // namespace
}  // namespace lirabelle::testing
