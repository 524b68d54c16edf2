// The editor's button sets are found through the engine whose scene holds them.
#include <gtest/gtest.h>

#include <optional>

#include "editor/ControlBotones.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace lirabelle {
namespace {

TEST(ControlBotones, IsTheRunningEnginesOwnAndGoesWithItsObject) {
    Log::setQuiet(true);
    Engine a;
    EXPECT_EQ(ControlBotones::instance(), nullptr);
    GameObject* o = GameObject::create("ControlBotones");
    auto* botones = o->addComponent<ControlBotones>();
    EXPECT_EQ(ControlBotones::instance(), botones);
    {
        // While b lives it is the running engine, so the lookup sees its scene and not a's.
        // Leaving the block destroys b and makes a current again.
        Engine b;
        EXPECT_EQ(ControlBotones::instance(), nullptr) << "another engine's scene has none";
    }
    EXPECT_EQ(ControlBotones::instance(), botones);
    // No frame or flush follows: the lookup has to stop answering as soon as the object is
    // destroyed.
    a.destroy(*o);
    EXPECT_EQ(ControlBotones::instance(), nullptr);
}

}  // namespace
}  // namespace lirabelle
