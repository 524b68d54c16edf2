/*
 * Checks the scene's picture references, the sprite counter and the hat controller against the
 * scene and store that CatalogoFixture loads. The first group reads back which picture an object
 * shows after a call, while the second follows a controller that is reached through Instance() and
 * survives a reload of the scene. Objects are looked up by path each time, because a reload
 * replaces them.
 */
#include "editor/PartesRef.hpp"

#include <gtest/gtest.h>

#include "CatalogoFixture.hpp"
#include "editor/CatalogoSprites.hpp"
#include "editor/ContadorSpritesRecursos.hpp"
#include "editor/MultipleHatsController.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {
namespace {

struct PartesRefTest : testing::CatalogoFixture {
    // There is no null check: the path must name an object that has a Picture.
    std::string mostrado(const char* ruta) { return en(ruta)->getComponent<Picture>()->spriteName(); }
};

TEST_F(PartesRefTest, PlainHandsShowThePlainHandThenTheEmptyPictureTwice) {
    PartesRef* p = PartesRef::current();
    ASSERT_NE(p, nullptr);
    // The hand starts with another picture, so the change seen below comes from the operation.
    ASSERT_EQ(mostrado("Figura/Mano"), "boca_6");
    // Called by its registered name with an empty argument, which also proves that the operation
    // is registered under that name.
    const OperationInfo* op = ComponentRegistry::global().typeOf(*p)->operation("ponerManosSimples");
    ASSERT_NE(op, nullptr);
    op->call(*p, CallArgument{});
    EXPECT_EQ(mostrado("Figura/Mano"), "manosBASE");
    EXPECT_EQ(mostrado("Figura/Mano/Mano_0"), "mascara");
    EXPECT_EQ(mostrado("Figura/Mano/Mano_1"), "mascara");

    // With one entry fewer in Manos the call must throw instead of dressing the hands that remain.
    p->Manos.pop_back();
    EXPECT_THROW(p->ponerManosSimples(), ErrorConfiguracion);
}

TEST_F(PartesRefTest, TheEngineLookUpUsesTheSceneEmptyPicture) {
    std::vector<SpritePtr> capas = CatalogoSprites::delMotor().obtenerSprite("boca", 1);
    ASSERT_EQ(capas.size(), 2u);
    EXPECT_EQ(capas[0]->name, "boca_1");
    EXPECT_EQ(capas[1], PartesRef::current()->mascara);
    EXPECT_EQ(capas[1]->name, "mascara");
}

TEST_F(PartesRefTest, SpriteCountsThroughTheStore) {
    ContadorSpritesRecursos contador(engine.resources());
    const ContadorSprites& c = contador;
    EXPECT_EQ(c.contar("Sprites/paquete/paquete"), 3);
    EXPECT_EQ(c.contar("Sprites/manos/manos_3"), 4);
    // A path with no sprites counts as 0 and is not an error.
    EXPECT_EQ(c.contar("Sprites/ojos/ojosCompra"), 0);
}

struct MultipleHatsControllerTest : testing::CatalogoFixture {};

TEST_F(MultipleHatsControllerTest, EachHatIsANewCopyOfTheTemplateUnderTheParent) {
    MultipleHatsController* h = MultipleHatsController::Instance();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->max, 3);
    GameObject* a = h->poneUnGorro();
    GameObject* b = h->poneUnGorro();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, en("Plantillas/Gorro"));
    EXPECT_EQ(a->name(), "Gorro");
    EXPECT_EQ(a->parent(), en("Figura"));
    // The second copy is the last child, so new hats are appended after the earlier ones.
    EXPECT_EQ(en("Figura")->childAt(en("Figura")->childCount() - 1), b);
    EXPECT_EQ(a->localPosition(), (Vector3{0, 820, -1}));
    EXPECT_EQ(a->getComponent<Picture>()->spriteName(), "gorro_0_1");
}

TEST_F(MultipleHatsControllerTest, ASecondControllerDestroysItsOwnObject) {
    MultipleHatsController* h = MultipleHatsController::Instance();
    GameObject* otro = GameObject::create("OtrosSombreros");
    otro->addComponent<MultipleHatsController>();
    // The duplicate is gone only after a frame has run, so the checks wait for this step.
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(MultipleHatsController::Instance(), h);
    EXPECT_EQ(GameObject::find("OtrosSombreros"), nullptr);
    EXPECT_NE(GameObject::find("Sombreros"), nullptr);
}

TEST_F(MultipleHatsControllerTest, TheKeptControllerOutlivesTheSceneAndTakesTheNewSceneObjects) {
    MultipleHatsController* h = MultipleHatsController::Instance();
    cargar();
    EXPECT_EQ(MultipleHatsController::Instance(), h);
    // en() runs after the reload, so these are the new scene's objects: the kept controller must
    // have dropped its old pointers.
    EXPECT_EQ(h->gorroParent, en("Figura"));
    EXPECT_EQ(h->gorroPrefab, en("Plantillas/Gorro"));
    EXPECT_EQ(h->poneUnGorro()->parent(), en("Figura"));
}

}  // namespace
}  // namespace lirabelle
