/*
 * Checks that the DestroyAnimation behaviour removes its object once the state that carries it has
 * lasted its full length, and not a frame earlier. Each run writes a small controller file, loads
 * it into an Animator, fires the trigger and then counts fixed frames of a sixtieth of a second. A
 * second object without an animator must outlive the first, which shows that only the animated one
 * is removed.
 */
#include "shell/DestroyAnimation.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/2d/Animator.hpp"
#include "platform/2d/AnimatorController.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "shell/ComponentesDetalles.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A controller whose state "Fin", entered on the trigger "irse", lasts `largo` seconds and
// carries DestroyAnimation; "Viva" before it has no behaviour.
std::shared_ptr<const AnimatorController> controlador(const testing::TempDir& dir, float largo) {
    // Comes before the load because the file names the behaviour by its type, which has to be
    // registered to be found.
    registerDetallesComponents(ComponentRegistry::global());
    const auto ruta = dir.path() / ("fin_" + std::to_string(static_cast<int>(largo * 1000)) + ".xml");
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // when it is loaded.
    std::ofstream(ruta) << "<controller name=\"fin\"><trigger name=\"irse\"/>"
                           "<state name=\"Viva\" default=\"true\" length=\"5\"/>"
                           "<state name=\"Fin\" length=\"" << largo << "\"><behaviour type=\"DestroyAnimation\"/></state>"
                           "<transition from=\"Viva\" to=\"Fin\" trigger=\"irse\"/></controller>";
    std::string error;
    auto c = AnimatorController::load(ruta.string(), error);
    EXPECT_TRUE(c) << error;
    return c;
}

class DestroyAnimationTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::setQuiet(false); }
    // Looks only at direct children of the active scene's root, which is where the test's objects
    // are created.
    bool vivo(const char* nombre) { return engine.scenes().active().root().child(nombre) != nullptr; }
    testing::TempDir dir;
    Engine engine;
};

TEST_P(DestroyAnimationTest, TheObjectGoesOnceItsStateHasLastedItsLengthAndNotBefore) {
    const float largo = GetParam();
    GameObject* o = GameObject::create("Copia");
    auto* a = o->addComponent<Animator>();
    a->setController(controlador(dir, largo));
    GameObject::create("Otra");
    // The default state carries no behaviour: nothing goes while it lasts.
    for (int i = 0; i < 30; ++i) engine.step(kFrame);
    ASSERT_TRUE(vivo("Copia"));
    a->setTrigger("irse");
    engine.step(kFrame);  // the state is entered during this frame
    ASSERT_EQ(a->currentState(), "Fin");
    // Adding a half rounds to the nearest frame, so a division that lands just under a whole
    // number does not lose one: 0.25 gives 15 frames and 1.0 gives 60.
    const int cuadros = static_cast<int>(largo / kFrame + 0.5f);
    for (int i = 1; i < cuadros; ++i) {
        engine.step(kFrame);
        ASSERT_TRUE(vivo("Copia")) << "gone after " << i << " frames of " << cuadros;
    }
    // One step completes the counted length and one more leaves room for the removal to take
    // effect.
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_FALSE(vivo("Copia"));
    EXPECT_TRUE(vivo("Otra"));
}

INSTANTIATE_TEST_SUITE_P(Largos, DestroyAnimationTest, ::testing::Values(0.25f, 1.0f));

TEST(DestroyAnimationDeclarada, ControllerFilesNameItAsABehaviour) {
    registerDetallesComponents(ComponentRegistry::global());
    EXPECT_NE(StateBehaviour::factory("DestroyAnimation"), nullptr);
}

}  // namespace
}  // namespace lirabelle
