/*
 * Checks which layer number SeleccionadorCapa answers, both in a scene with two toggles and in a
 * bare engine where it is created on first use. The number follows the toggles, and the instance
 * registered first stays the one that Instance() returns.
 */
#include "tools/SeleccionadorCapa.hpp"

#include <gtest/gtest.h>

#include "CapasFixture.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {
namespace {

struct SeleccionadorCapaTest : testing::CapasFixture {};

TEST_F(SeleccionadorCapaTest, TheSceneSelectorAnswersTheLayerOfItsFirstToggle) {
    SeleccionadorCapa& s = SeleccionadorCapa::Instance();
    EXPECT_EQ(&s.gameObject(), en("Escena/Selector"));
    Toggle* capa0 = en("Escena/Capa0")->getComponent<Toggle>();
    Toggle* capa1 = en("Escena/Capa1")->getComponent<Toggle>();

    EXPECT_EQ(s.obtenerNum(), 0);
    s.seleccionarSegundaCapa();
    EXPECT_TRUE(capa1->isOn);
    EXPECT_FALSE(capa0->isOn);
    EXPECT_EQ(s.obtenerNum(), 1);
    EXPECT_EQ(s.numCapa, 1);
    // Showing the buttons for a layer must leave the selection alone.
    s.mostrarBotones(1);
    EXPECT_EQ(s.obtenerNum(), 1);
    s.seleccionarPrimeraCapa();
    EXPECT_TRUE(capa0->isOn);
    EXPECT_EQ(s.obtenerNum(), 0);
    EXPECT_EQ(s.numCapa, 0);
}

TEST(SeleccionadorCapaSinEscena, IsMadeOnFirstUseWithoutTogglesAndAlwaysAnswersLayerZero) {
    Engine engine;
    SeleccionadorCapa& s = SeleccionadorCapa::Instance();
    EXPECT_EQ(&SeleccionadorCapa::Instance(), &s);
    EXPECT_EQ(s.btn1, nullptr);
    // Without toggles the pointers are null, so both selection calls have to cope with that, and
    // the answer stays 0 even after choosing the second layer.
    s.seleccionarSegundaCapa();
    s.seleccionarPrimeraCapa();
    EXPECT_EQ(s.obtenerNum(), 0);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(&SeleccionadorCapa::Instance(), &s);
}

TEST(SeleccionadorCapaSinEscena, ALaterSelectorDoesNotReplaceTheRegisteredOne) {
    Engine engine;
    auto* primero = GameObject::create("A")->addComponent<SeleccionadorCapa>();
    auto* segundo = GameObject::create("B")->addComponent<SeleccionadorCapa>();
    // Both selectors have been through a step before the check, so the later one had its chance to
    // take over.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(&SeleccionadorCapa::Instance(), primero);
    EXPECT_NE(&SeleccionadorCapa::Instance(), segundo);
}

}  // namespace
}  // namespace lirabelle
