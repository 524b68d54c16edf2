// The coins and the shop in the editor as the game builds it: the balance on the top bar,
// the item lists filled from the built locked sheets without writing them, and an offer
// in the real reward dialog.
#include <gtest/gtest.h>

#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/CurrencyController.hpp"
#include "support/EscenaEditorFixture.hpp"

namespace lirabelle::testing {
namespace {

class EscenaTienda : public EscenaEditorFixture {};

TEST_F(EscenaTienda, TheTopBarShowsAFirstStartsHundredCoins) {
    ASSERT_NE(CurrencyController::Instance(), nullptr);
    EXPECT_EQ(editor.componente<Label>("Canvas/Interfaz/BarraSuperior/Monedas/Cantidad")->text, "100");
    EXPECT_EQ(store->GetInt("Monedas"), 100);
}

TEST_F(EscenaTienda, EveryCatalogueItemStartsLockedAndNothingIsWritten) {
    ASSERT_TRUE(control->itemNoComprados && control->itemsCompra);
    const auto catalogo = ManejadorDatos::Instance().construirItemsCompra();
    ASSERT_FALSE(catalogo.empty());
    EXPECT_EQ(*control->itemNoComprados, catalogo);
    EXPECT_TRUE(control->itemsCompra->empty());
    EXPECT_FALSE(store->HasKey("itemsCompra"));
}

TEST_F(EscenaTienda, TheRewardDialogOffersTheRightEyesItemFour) {
    auto* tienda = editor.componente<ControlTienda>("Canvas/ControlTienda");
    ASSERT_NE(tienda, nullptr);
    tienda->comprar("ojoDCompra_4");
    paso();
    EXPECT_TRUE(editor.en("Canvas/panelCofre")->activeSelf());
    EXPECT_EQ(editor.componente<Label>("Canvas/panelCofre/Panel/texto1")->text, "GET ITEM");
    EXPECT_EQ(editor.componente<Label>("Canvas/panelCofre/Panel/texto2")->text, "WATCH A VIDEO TO UNLOCK THIS ITEM");
    Picture* imagen = editor.componente<Picture>("Canvas/panelCofre/Panel/ImageChest");
    ASSERT_TRUE(imagen && imagen->sprite);
    EXPECT_EQ(imagen->sprite->name, "ojosCompra_4");
}

}  // namespace
}  // namespace lirabelle::testing
