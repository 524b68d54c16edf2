// How an item card frames the item's pictures: the whole item, the left piece of a pair
// worn on both sides, or a band of heights, always fitted into the card.
#include "editor/TarjetaElemento.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {
namespace {

constexpr uint32_t kOpaco = 0xFF808080u;

// A 400 x 100 picture with its pivot at its middle (200, 0): one 20 x 20 piece at each
// end (earrings), and optionally one in the middle.
SpritePtr par(bool conMedio) {
    auto t = std::make_shared<Texture>(400, 100);
    auto pintar = [&](int x0, int y0) {
        for (int y = y0; y < y0 + 20; ++y)
            for (int x = x0; x < x0 + 20; ++x) t->pixels()[static_cast<std::size_t>(y) * 400 + x] = kOpaco;
    };
    pintar(0, 40);
    pintar(380, 40);
    if (conMedio) pintar(190, 40);
    auto s = std::make_shared<Sprite>();
    s->name = "par";
    s->texture = t;
    s->rect = {0, 0, 400, 100};
    s->pivotX = 200;
    s->pivotY = 0;
    return s;
}

class TarjetaElementoTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
};

TEST_F(TarjetaElementoTest, ThePairFramingShowsTheLeftPieceAloneWhenNothingStandsBetween) {
    struct Caso {
        const char* que;
        bool conMedio;
        bool izquierda;
        int anchoMostrado;  // pixels of the picture the card shows
    };
    const Caso casos[] = {
        {"whole pair", false, false, 400},
        {"left piece", false, true, 20},
        {"a piece in the middle keeps the whole", true, true, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        GameObject* carta = GameObject::create("Tarjeta");
        auto* t = carta->addComponent<TarjetaElemento>();
        TarjetaElemento::Encuadre e;
        e.izquierda = c.izquierda;
        t->mostrar({{par(c.conMedio), nullptr}}, false, e);
        ASSERT_TRUE(t->mostrando());
        ASSERT_EQ(t->imagenes().size(), 1u);
        const Sprite& mostrado = *t->imagenes()[0]->sprite;
        EXPECT_EQ(mostrado.rect.w, c.anchoMostrado);
        // The pivot stays where it was on the item: the piece keeps its place.
        EXPECT_FLOAT_EQ(mostrado.rect.x + mostrado.pivotX, 200.0f);
    }
}

TEST_F(TarjetaElementoTest, TheBandFramingKeepsTheHeightsOfTheBandAndFitsThem) {
    // A 10 x 1000 column, pivot at its foot: heights 0 to 1000.
    auto t = std::make_shared<Texture>(10, 1000);
    for (auto& p : t->pixels()) p = kOpaco;
    auto s = std::make_shared<Sprite>();
    s->texture = t;
    s->rect = {0, 0, 10, 1000};
    s->pivotX = 5;
    GameObject* carta = GameObject::create("Tarjeta");
    auto* tarjeta = carta->addComponent<TarjetaElemento>();
    TarjetaElemento::Encuadre e;
    e.conBanda = true;
    e.desde = 200;
    e.hasta = 640;
    tarjeta->mostrar({{s, nullptr}}, false, e);
    const Sprite& mostrado = *tarjeta->imagenes()[0]->sprite;
    EXPECT_EQ(mostrado.rect.h, 440);
    EXPECT_EQ(mostrado.rect.y, 360);  // rows from the top: 1000 - 640
    EXPECT_FLOAT_EQ(mostrado.pivotY, -200.0f);
}

}  // namespace
}  // namespace lirabelle
