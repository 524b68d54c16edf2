// Layer moves reach both ends of the drawing order: a layer one step from the back goes to
// the very back, one step from the front to the very front, and a layer walked step by
// step from the middle gets to each end and stays there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CapasFixture.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {
namespace {

using testing::CapasFixture;

struct moverCapaExtremos : CapasFixture {
    GameObject* panel = nullptr;
    void SetUp() override {
        CapasFixture::SetUp();
        panel = GameObject::create("PANEL");
        panel->setTag("panel");
    }
    void abrir(const std::string& categoria) { panel->setName("PANEL" + categoria); }
};

TEST_F(moverCapaExtremos, OneStepFromEitherEndReachesThatEnd) {
    abrir("cabelloAtras");
    capas->moverCapaAbajo();
    EXPECT_EQ(orden(), (std::vector<std::string>{"cabelloAtras", "alas", "cuerpo", "base_manoI", "manoI", "ojos",
                                                 "gorro", "boca"}));
    capas->ReestablecerCapas();
    abrir("gorro");
    capas->moverCapaArriba();
    EXPECT_EQ(orden(), (std::vector<std::string>{"alas", "cabelloAtras", "cuerpo", "base_manoI", "manoI", "ojos",
                                                 "boca", "gorro"}));
}

TEST_F(moverCapaExtremos, AMiddleLayerWalksToTheBackAndToTheFrontAndStaysThere) {
    abrir("base_manoI");  // fourth from the back of eight
    for (int i = 0; i < 3; ++i) capas->moverCapaAbajo();
    EXPECT_EQ(orden().front(), "base_manoI");
    capas->moverCapaAbajo();
    EXPECT_EQ(orden(), (std::vector<std::string>{"base_manoI", "alas", "cabelloAtras", "cuerpo", "manoI", "ojos",
                                                 "gorro", "boca"}));
    for (int i = 0; i < 7; ++i) capas->moverCapaArriba();
    EXPECT_EQ(orden(), (std::vector<std::string>{"alas", "cabelloAtras", "cuerpo", "manoI", "ojos", "gorro", "boca",
                                                 "base_manoI"}));
    capas->moverCapaArriba();
    EXPECT_EQ(orden().back(), "base_manoI");
    EXPECT_EQ(orden().size(), 8u);
}

}  // namespace
}  // namespace lirabelle
