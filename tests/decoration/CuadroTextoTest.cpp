// Typing into a text box, and when what was typed reaches the store.
#include <gtest/gtest.h>

#include "DecoracionFixture.hpp"

namespace lirabelle::testing {
namespace {

using CuadroTextoTest = DecoracionFixture;

Vector2 centro(const GameObject* o) { return {o->position().x, o->position().y}; }

TEST_F(CuadroTextoTest, UnToqueAbreElCampoYLoEscritoEntra) {
    GameObject* t = crear("texto", "texto_1");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    down(centro(t));
    EXPECT_FALSE(campo->isFocused()) << "typing opens on release, not on touch";
    up(centro(t));
    EXPECT_TRUE(campo->isFocused());
    input.textInput("¡Hola!");
    frame();
    EXPECT_EQ(campo->text, "¡Hola!");
}

TEST_F(CuadroTextoTest, ArrastrarNoAbreElCampo) {
    GameObject* t = crear("texto", "texto_1");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    drag(centro(t), centro(t) + Vector2{-120, 60});
    EXPECT_FALSE(campo->isFocused());
}

TEST_F(CuadroTextoTest, UnToqueFueraCierraElCampo) {
    GameObject* t = crear("texto", "texto_1");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    down(centro(t));
    up(centro(t));
    ASSERT_TRUE(campo->isFocused());
    down({100, 200});
    up({100, 200});
    EXPECT_FALSE(campo->isFocused());
}

// Typing stores nothing by itself; the next collection (here a new sticker) takes it.
TEST_F(CuadroTextoTest, LoEscritoSeGuardaConLaSiguienteRecogida) {
    GameObject* t = crear("texto", "texto_1");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    campo->activate();
    campo->insert("gato");
    frame();
    auto antes = guardadas();
    ASSERT_TRUE(antes && antes->size() == 1u);
    EXPECT_EQ(letra((*antes)[0])->Texto().value_or(""), "");

    crear("sticker", "sticker_0");
    auto despues = guardadas();
    ASSERT_TRUE(despues && despues->size() == 2u);
    EXPECT_EQ(letra((*despues)[0])->Texto().value_or(""), "gato");
}

}  // namespace
}  // namespace lirabelle::testing

namespace lirabelle::testing {
namespace {

TEST_F(CuadroTextoTest, UnTextoGuardadoMasLargoQueElLimiteSeConservaEntero) {
    plantillas->findPath("TextoDrag/Texto")->getComponent<TextField>()->characterLimit = 10;
    const std::string largo(5000, 'a');
    ListaDragables lista{std::make_shared<ObjetoDragableLetra>(100.0f, 200.0f, std::string("TextoDrag1"),
                                                               std::string("texto_1"), largo)};
    control->pasos->colocarObjetoDragrable(lista);
    frame();
    control->agregarObjetoDragrable(false);
    ASSERT_EQ(control->ObjetosD->size(), 1u);
    EXPECT_EQ(letra((*control->ObjetosD)[0])->Texto().value_or(""), largo);
    // A new box still takes no more than its limit.
    GameObject* t = crear("texto", "texto_2");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    campo->setText(std::string(30, 'b'));
    EXPECT_EQ(campo->text, std::string(10, 'b'));
}

// A stored text exactly as long as the limit (counted in characters, not bytes) fits: the
// box comes back with its limit, says nothing, and takes no character more.
TEST_F(CuadroTextoTest, UnTextoGuardadoJustoDelLimiteConservaElLimite) {
    plantillas->findPath("TextoDrag/Texto")->getComponent<TextField>()->characterLimit = 10;
    const std::string justo = "\u00f1and\u00fa caf\u00e9";  // 10 characters, 13 bytes
    ListaDragables lista{std::make_shared<ObjetoDragableLetra>(100.0f, 200.0f, std::string("TextoDrag1"),
                                                               std::string("texto_1"), justo)};
    Log::clearLines();
    control->pasos->colocarObjetoDragrable(lista);
    frame();
    EXPECT_FALSE(registro("holds more than"));
    ASSERT_EQ(capa->childCount(), 1);
    TextField* campo = capa->childAt(0)->getComponentInChildren<TextField>(true);
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text, justo);
    EXPECT_EQ(campo->characterLimit, 10);
    campo->setText(justo + "s");
    EXPECT_EQ(campo->text, justo);
}

}  // namespace
}  // namespace lirabelle::testing
