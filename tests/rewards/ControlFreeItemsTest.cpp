// The daily gift: ready on a first start, the first locked item of a drawn category among
// necklaces, pigtails and horns, then the time left (and the button hidden) until the day
// is over; with nothing of the drawn kind left nothing is granted but the day restarts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CofreFixture.hpp"
#include "rewards/ControlFreeItems.hpp"

namespace lirabelle::testing {
namespace {

class ControlFreeItemsTest : public CofreFixture {
protected:
    ControlFreeItemsTest() {
        for (const char* c : {"collar", "colitas", "cuernos", "alas"}) hojas.poner(c, 2);
    }
    void SetUp() override {
        CofreFixture::SetUp();
        boton = GameObject::create("btnFreeItem");
        boton->setActive(false);
        regalo = GameObject::create("Regalo")->addComponent<ControlFreeItems>();
        regalo->btnFreeItem = boton;
        regalo->panelCofre = cj->panelCofre;
        regalo->panelConfirmacion = cj->panelConfirmacion;
        regalo->tienda = tienda;
        paso();
    }
    std::set<std::string> abiertos() const {
        std::set<std::string> out;
        for (const auto& i : *cj->itemsCompra) out.insert(i.Nombre().value_or(""));
        return out;
    }

    GameObject* boton = nullptr;
    ControlFreeItems* regalo = nullptr;
};

TEST_F(ControlFreeItemsTest, OneGiftADayOfTheFirstLockedItemOfADrawnKind) {
    EXPECT_TRUE(boton->activeSelf());  // ready on a first start
    regalo->getFreeDailyItem();
    const std::set<std::string> primeros{"collarCompra_0", "colitasCompra_0", "cuernosCompra_0"};
    ASSERT_EQ(abiertos().size(), 1u);
    EXPECT_TRUE(primeros.count(*abiertos().begin())) << *abiertos().begin();
    EXPECT_EQ(texto(cj->panelCofre, "texto1"), "NEW ITEM");
    EXPECT_EQ(store->GetText("Tiempo_EsperaDiario"), std::to_string(reloj->nowTicks()));

    reloj->advanceSeconds(1);
    regalo->getFreeDailyItem();
    EXPECT_EQ(abiertos().size(), 1u);
    EXPECT_TRUE(cj->panelConfirmacion->activeSelf());
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto1"), "Comeback tomorrow!");
    EXPECT_EQ(texto(cj->panelConfirmacion, "texto2"), "Time left: 23H59m59s");
    EXPECT_FALSE(boton->activeSelf());

    reloj->advanceSeconds(86'400);
    regalo->getFreeDailyItem();
    EXPECT_EQ(abiertos().size(), 2u);
    for (const std::string& n : abiertos()) EXPECT_EQ(n.find("alas"), std::string::npos) << n;
}

TEST_F(ControlFreeItemsTest, NothingLeftOfTheDrawnKindGrantsNothingButTheDayRestarts) {
    soloBloqueados({});
    regalo->getFreeDailyItem();
    EXPECT_TRUE(abiertos().empty());
    EXPECT_FALSE(cj->panelCofre->activeSelf());
    EXPECT_EQ(store->GetText("Tiempo_EsperaDiario"), std::to_string(reloj->nowTicks()));
}

}  // namespace
}  // namespace lirabelle::testing
