/*
 * Checks the picture dictionary in two ways: as the Catalogo scene fills and starts it, and as a
 * bare object whose fields the tests set directly. It has two separate lookups, one giving a
 * picture array by category and one giving a count by field name. An unknown name yields null from
 * the first and 0 from the second.
 */
#include "editor/DicGrafico.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CatalogoFixture.hpp"

namespace lirabelle {
namespace {

// A sprite with only a name and no texture, which is enough to make an array non-empty.
SpritePtr sprite(const std::string& nombre) {
    auto s = std::make_shared<Sprite>();
    s->name = nombre;
    return s;
}

struct DicGraficoTest : testing::CatalogoFixture {};

// The arrays, counts and coin come from the scene file, while the paquete pictures are loaded when
// the component starts, so this test relies on the frame run by the fixture.
TEST_F(DicGraficoTest, TheSceneSetsArraysCountsAndCoinAndThePacksLoadAtStart) {
    DicGrafico* d = DicGrafico::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(&d->gameObject(), en("Catalogo"));
    const DicGrafico::Sprites* pantalones = d->obtenerSpritesReal("pantalon");
    ASSERT_NE(pantalones, nullptr);
    EXPECT_EQ(nombres(*pantalones), (std::vector<std::string>{"boca_6", "boca_1_6"}));
    EXPECT_EQ(nombres(*d->obtenerSpritesReal("cuerpo")), std::vector<std::string>{"gorro_0_1"});
    EXPECT_EQ(d->obtenerSprites("pantalones"), 12);
    EXPECT_EQ(d->obtenerSprites("pantalonesCompra"), 4);
    ASSERT_NE(d->moneda, nullptr);
    EXPECT_EQ(d->moneda->name, "paquete_1");
    EXPECT_EQ(nombres(d->paquete), (std::vector<std::string>{"paquete_0", "paquete_1", "paquete_2"}));
}

// Results are compared by address: the lookup must hand out the dictionary's own array. That also
// separates an empty array, which has an address, from a name that is not answered, which gives
// null. The array pantalones1 answers to "pantalon" and not to "pantalones".
TEST(DicGraficoTablas, PictureArraysByNameWithTheirExceptions) {
    DicGrafico d;
    d.pantalones1 = {sprite("p")};
    d.colitas1 = {sprite("c")};
    d.nariz1 = {sprite("n")};
    d.guantes1 = {sprite("g")};
    d.sostener1 = {sprite("s")};
    d.cuerpo1 = {sprite("cu")};
    d.lentes1 = {sprite("l")};
    d.cola1 = {sprite("co")};
    struct Caso {
        const char* tema;
        const DicGrafico::Sprites* esperado;
    };
    const Caso casos[] = {
        {"pantalon", &d.pantalones1},
        {"pantalones", nullptr},
        {"colitas", nullptr},  // held, but not answered
        {"nariz", nullptr},
        {"guantes", nullptr},
        {"sostener", nullptr},
        {"cuerpo", &d.cuerpo1},
        {"lentes", &d.lentes1},
        {"cola", &d.cola1},
        {"cuernos", &d.cuernos1},  // answered even when empty
        {"cuerpo1", nullptr},
        {"Cuerpo", nullptr},
        {"piel", nullptr},
        {"", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tema);
        EXPECT_EQ(d.obtenerSpritesReal(c.tema), c.esperado);
    }
}

// Counts use the plural field name, so "pantalones" gives 12 and "pantalon" gives 0, the reverse
// of the array lookup. A count never set, such as cuernosCompra, also gives 0 and cannot be told
// from an unknown name.
TEST(DicGraficoTablas, CountsByExactFieldName) {
    DicGrafico d;
    d.pantalones = 12;
    d.pantalonesCompra = 4;
    d.piel = 3;
    d.pielCompra = 7;
    d.cuernos = 9;
    d.orejasCompra = 30;
    struct Caso {
        const char* tema;
        int esperado;
    };
    const Caso casos[] = {
        {"pantalones", 12}, {"pantalon", 0},       {"pantalonesCompra", 4}, {"piel", 3},   {"pielCompra", 7},
        {"cuernos", 9},     {"cuernosCompra", 0},  {"orejasCompra", 30},    {"cuerpo", 0}, {"Compra", 0},
        {"", 0},            {"pantalones1", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tema);
        EXPECT_EQ(d.obtenerSprites(c.tema), c.esperado);
    }
}

}  // namespace
}  // namespace lirabelle
