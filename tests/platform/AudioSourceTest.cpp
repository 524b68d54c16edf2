/*
 * Runs a whole Engine on SDL's dummy audio driver and checks that a source keeps its playing state
 * over time although nothing is heard. Both tests set the driver variable and clear the log before
 * they build the Engine, so the log checks at the end see lines from this run alone. Clips come
 * from the engine's audio, go into a source on a new object, and time is moved by engine.step
 * rather than by waiting.
 */
#include "platform/2d/AudioSource.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/Audio.hpp"

namespace lirabelle {
namespace {

TEST(AudioSourceTest, WithoutADevicePlayingIsSilentButKeepsItsState) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setQuiet(true);
    Log::clearLines();
    Engine engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"});
    AudioClipPtr click = engine.audio().loadClip("Sounds/click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->lengthSeconds, 0.1f, 1e-3f);
    EXPECT_EQ(engine.audio().loadClip("Sounds/click"), click);  // shared

    GameObject* o = GameObject::create("musica");
    auto* src = o->addComponent<AudioSource>();
    src->clip = click;
    src->loop = true;
    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->setMute(true);
    EXPECT_TRUE(src->mute);
    src->setMute(false);
    src->playOneShot(click);
    // One second is ten times the clip's 0.1 s, so the source can still be playing here because of
    // the loop alone.
    engine.step(1.0f);
    EXPECT_TRUE(src->isPlaying());  // looping
    src->loop = false;
    src->play();
    // Played afresh without the loop: 0.05 s in, the 0.1 s clip still runs; the next step brings
    // it to 0.15 s, past its end.
    engine.step(0.05f);
    EXPECT_TRUE(src->isPlaying());
    engine.step(0.1f);
    EXPECT_FALSE(src->isPlaying());  // the clip's length has passed
    src->play();
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(Log::contains("audio: dummy driver, sounds are silent"));
    int lines = 0;
    for (auto& l : Log::lines()) lines += l.find("sounds are silent") != std::string::npos;
    EXPECT_EQ(lines, 1);  // said once
}

TEST(AudioSourceTest, MissingSoundIsAWarningAndPlayingNothingIsHarmless) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::setQuiet(true);
    Log::clearLines();
    Engine engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"});
    EXPECT_EQ(engine.audio().loadClip("Sounds/nada"), nullptr);
    EXPECT_TRUE(Log::contains("missing sound: Sounds/nada"));
    EXPECT_EQ(engine.audio().loadClip("../Sounds/click"), nullptr);
    GameObject* o = GameObject::create("o");
    auto* src = o->addComponent<AudioSource>();
    // No clip was set on this source, so play has to return without marking it as playing.
    src->play();
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace lirabelle
