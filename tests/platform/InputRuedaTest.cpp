// The wheel's modifier keys reach the frame the wheel turns in, and only that frame.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/ui/Input.hpp"

namespace lirabelle {
namespace {

TEST(InputRueda, LasTeclasDeLaRuedaLleganSoloASuFotograma) {
    Input input(CanvasScaler(1080, 1920));
    input.wheel({0.0f, 2.0f}, {540.0f, 960.0f}, KMOD_LSHIFT);
    EXPECT_EQ(input.wheelModifiers(), 0) << "nothing before the frame begins";
    input.beginFrame();
    EXPECT_EQ(input.wheelDelta().y, 2.0f);
    EXPECT_EQ(input.wheelModifiers(), KMOD_LSHIFT);
    input.beginFrame();
    EXPECT_EQ(input.wheelDelta().y, 0.0f);
    EXPECT_EQ(input.wheelModifiers(), 0);
    // A wheel without keys after one with them: none are held.
    input.wheel({0.0f, 1.0f}, {540.0f, 960.0f}, KMOD_LSHIFT);
    input.wheel({0.0f, 1.0f}, {540.0f, 960.0f});
    input.beginFrame();
    EXPECT_EQ(input.wheelDelta().y, 2.0f);
    EXPECT_EQ(input.wheelModifiers(), 0);
}

}  // namespace
}  // namespace lirabelle
