// The item button pool: the copies made at start, reuse, growth and the reset per category.
#include "editor/ObjetPooler.hpp"

#include <gtest/gtest.h>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle {
namespace {

// The engine is declared first, so it exists before any object is made and goes last. The raw
// pointers stay null until crear() runs, so each test calls it before anything else.
struct Pool : ::testing::Test {
    Engine engine;
    GameObject* plantilla = nullptr;
    GameObject* contenedor = nullptr;
    ScrollView* vista = nullptr;
    ObjetPooler* pool = nullptr;
    SpritePtr basica = std::make_shared<Sprite>();

    void crear(int cantidad, bool crecer) {
        Log::setQuiet(true);
        GameObject* plantillas = GameObject::create("Plantillas");
        plantillas->setActive(false);
        plantilla = GameObject::create("Item", plantillas);
        plantilla->addComponent<Picture>();
        GameObject* vistaObj = GameObject::create("Vista");
        vistaObj->addRect().sizeDelta = {300, 100};
        contenedor = GameObject::create("PANEL", vistaObj);
        // The content is 900 high in a view of 100, which leaves 800 units to scroll. Without that
        // room the vertical position checked after a reset would mean little.
        contenedor->addRect().sizeDelta = {300, 900};
        vista = vistaObj->addComponent<ScrollView>();
        vista->content = contenedor;
        pool = GameObject::create("Pool")->addComponent<ObjetPooler>();
        pool->pooledObject = plantilla;
        pool->parent = contenedor;
        pool->pooledAmount = cantidad;
        pool->willGrow = crecer;
        pool->basicImg = basica;
        // The copies are looked for after this one frame, so the template, the container, the
        // amount and the growth flag must all be set above it.
        engine.step(1.0f / 60.0f);
    }
};

TEST_F(Pool, StartMakesHiddenCopiesUnderTheContainer) {
    crear(4, true);
    ASSERT_EQ(pool->pooledObjects.size(), 4u);
    EXPECT_EQ(ObjetPooler::current(), pool);
    for (GameObject* o : pool->pooledObjects) {
        EXPECT_EQ(o->parent(), contenedor);
        EXPECT_FALSE(o->activeSelf());
    }
}

TEST_F(Pool, HandsOutHiddenHoldersInOrderThenGrowsByOne) {
    crear(3, true);
    std::vector<GameObject*> dados;
    for (int i = 0; i < 3; ++i) dados.push_back(pool->getPooledObject(""));
    // Nothing is hidden between the three calls, so equal lists prove that each call turns its
    // holder on; otherwise the first one would come back three times.
    EXPECT_EQ(dados, pool->pooledObjects);
    GameObject* cuarto = pool->getPooledObject("");
    ASSERT_NE(cuarto, nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 4u);
    EXPECT_EQ(pool->pooledObjects.back(), cuarto);
    EXPECT_EQ(cuarto->parent(), contenedor);
    EXPECT_TRUE(cuarto->activeSelf());
    // A holder hidden again is the next one handed out, before any new copy.
    dados[1]->setActive(false);
    EXPECT_EQ(pool->getPooledObject(""), dados[1]);
    EXPECT_EQ(pool->pooledObjects.size(), 4u);
}

TEST_F(Pool, WithoutGrowthAnExhaustedPoolGivesNothing) {
    crear(2, false);
    pool->getPooledObject("");
    pool->getPooledObject("");
    EXPECT_EQ(pool->getPooledObject(""), nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 2u);
}

TEST_F(Pool, AHolderHandedOutShowsThePlainCard) {
    crear(1, true);
    GameObject* h = pool->getPooledObject("");
    // A different sprite is put on the only holder before it is hidden. The next call reuses that
    // holder and must put the plain picture back, compared by pointer.
    h->getComponent<Picture>()->sprite = std::make_shared<Sprite>();
    h->setActive(false);
    EXPECT_EQ(pool->getPooledObject("")->getComponent<Picture>()->sprite, basica);
}

TEST_F(Pool, ResetNamesTheContainerHidesEverythingAndScrollsToTheTopLeft) {
    crear(3, true);
    pool->getPooledObject("");
    pool->getPooledObject("");
    // Scrolled to the bottom first, so that a y of 1 afterwards can only come from the reset.
    vista->setNormalizedPosition({0.0f, 0.0f});
    pool->setParentName("ojos");
    EXPECT_EQ(contenedor->name(), "PANELojos");
    for (GameObject* o : pool->pooledObjects) EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(vista->normalizedPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(vista->normalizedPosition().x, 0.0f);
}

}  // namespace
}  // namespace lirabelle
