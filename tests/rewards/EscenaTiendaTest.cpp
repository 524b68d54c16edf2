// The coins and the shop in the editor as the game builds it: the balance on the top bar,
// the item lists filled from the built locked sheets without writing them, and an offer
// in the real reward dialog.
#include <gtest/gtest.h>

#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "rewards/ControlTienda.hpp"
#include "rewards/PaginaItems.hpp"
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

// An unlocked card of each category of the locked sets, pressed on the items page: a
// part of the figure wears it and the shop closes; hair locks and masks have no part on
// the figure, so their card keeps the shop open and nothing fails.
struct TarjetaAbierta {
    const char* categoria;
    const char* capa;  // the figure's part that wears it; none for the sets without one
};

class TarjetaDeLaTienda : public EscenaEditorFixture, public ::testing::WithParamInterface<TarjetaAbierta> {
protected:
    // The pressed card must be the selected control, as a touch leaves it.
    Input input;
    EventSystem eventos{input};
};

TEST_P(TarjetaDeLaTienda, PulsadaVisteLaParteOSeQuedaSinFallar) {
    auto* tienda = editor.componente<ControlTienda>("Canvas/ControlTienda");
    ASSERT_NE(tienda, nullptr);
    const std::string categoria = GetParam().categoria;
    ASSERT_TRUE(control->itemNoComprados);
    const ItemIndividual* item = nullptr;
    for (const ItemIndividual& i : *control->itemNoComprados) {
        if (i.Categoria() == categoria && i.Indice() == 1) item = &i;
    }
    ASSERT_NE(item, nullptr) << categoria;
    const std::string nombre = item->Nombre().value_or("");
    tienda->comprarItemIndividual(ItemIndividual(*item));

    editor.en("Canvas/tienda")->setActive(true);
    GameObject* pagina = editor.en("Canvas/tienda/Panel/items");
    pagina->setActive(true);
    pagina->getComponent<PaginaItems>()->elegirCategoria(categoria);
    paso();
    auto* tarjeta = editor.componente<Button>("Canvas/tienda/Panel/items/Contenido/" + nombre);
    ASSERT_NE(tarjeta, nullptr) << nombre;
    eventos.setSelected(tarjeta);
    Log::clearLines();
    EXPECT_NO_THROW(tarjeta->press());
    paso();
    for (const std::string& l : Log::lines()) EXPECT_EQ(l.rfind("ERROR", 0), std::string::npos) << l;
    if (GetParam().capa) {
        EXPECT_EQ(mostrado(GetParam().capa).rfind(categoria + "Compra", 0), 0u) << mostrado(GetParam().capa);
    } else {
        EXPECT_TRUE(editor.en("Canvas/tienda")->activeSelf());
        EXPECT_TRUE(editor.en("Canvas/tienda/Panel/items/Contenido/" + nombre)) << "the card stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Tienda, TarjetaDeLaTienda,
                         ::testing::Values(TarjetaAbierta{"boca", "boca"}, TarjetaAbierta{"gorro", "gorro"},
                                           TarjetaAbierta{"mechones", nullptr}, TarjetaAbierta{"mascara", nullptr}),
                         [](const ::testing::TestParamInfo<TarjetaAbierta>& i) { return std::string(i.param.categoria); });

}  // namespace
}  // namespace lirabelle::testing
