#include "platform/media/Audio.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include <SDL2/SDL_mixer.h>

namespace lirabelle {
namespace {

// Holds the device's opening until the test lets it go, as a slow sound system would.
class Gate {
public:
    void release() {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    void wait() {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// SDL's file-writing driver: a real device, mixing and all, without sound hardware.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setQuiet(true);
        Log::clearLines();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        const std::string out = (std::filesystem::temp_directory_path() / "lirabelle_audio_test.raw").string();
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::setQuiet(false);
    }
    const std::string store = LIRABELLE_TEST_DATA_DIR "/store";
};

TEST_F(AudioTest, MusicAskedForWhileTheDeviceOpensStartsWhenItIsOpenAndClicksAreDropped) {
    Gate gate;
    bool sdlOpened = false;
    Audio audio(store, [&] {
        gate.wait();
        return sdlOpened = Audio::openDevice();
    });
    // The first use starts the opening and does not wait for it.
    AudioClipPtr clip = audio.loadClip("Sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(clip->chunk, nullptr) << "no samples before the device is open";
    EXPECT_NEAR(clip->lengthSeconds, 0.1f, 1e-3f) << "the length is known at once";

    const int music = audio.play(*clip, true, 0.5f);
    EXPECT_GE(music, 0);
    EXPECT_TRUE(audio.playing(music)) << "kept until the device opens";
    EXPECT_EQ(audio.play(*clip, false, 1.0f), -1) << "a click cannot wait";
    const int stopped = audio.play(*clip, true, 1.0f);
    audio.stop(stopped);
    EXPECT_FALSE(audio.playing(stopped));

    gate.release();
    if (!audio.waitUntilReady()) GTEST_SKIP() << "SDL has no disk audio driver here";
    EXPECT_TRUE(sdlOpened);
    EXPECT_TRUE(audio.available());
    EXPECT_NE(clip->chunk, nullptr) << "the samples were read once it opened";
    EXPECT_TRUE(audio.playing(music)) << "the music started";
    EXPECT_FALSE(audio.playing(stopped)) << "a loop stopped while waiting never starts";
    audio.setVolume(music, 0.0f);
    EXPECT_TRUE(audio.playing(music));
    audio.stop(music);
    EXPECT_FALSE(audio.playing(music));

    const int click = audio.play(*clip, false, 1.0f);
    EXPECT_GE(click, 0) << "with the device open a click plays at once";
    AudioClipPtr later = audio.loadClip("Sounds/click");
    EXPECT_EQ(later, clip);
}

TEST_F(AudioTest, ADeviceThatFailsToOpenLeavesEverythingSilentAndSaysSo) {
    Gate gate;
    Audio audio(store, [&] {
        gate.wait();
        Log::info("audio: no device, sounds are silent (test)");
        return false;
    });
    AudioClipPtr clip = audio.loadClip("Sounds/click");
    ASSERT_NE(clip, nullptr);
    const int music = audio.play(*clip, true, 1.0f);
    gate.release();
    EXPECT_FALSE(audio.waitUntilReady());
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(clip->chunk, nullptr);
    // As with no device from the start: a looping source stays "playing", silently.
    EXPECT_TRUE(audio.playing(music));
    audio.stop(music);
    EXPECT_FALSE(audio.playing(music));
    // From now on nothing gets a channel, as with no device at all.
    EXPECT_EQ(audio.play(*clip, true, 1.0f), -1);
    EXPECT_EQ(audio.play(*clip, false, 1.0f), -1);
    EXPECT_TRUE(Log::contains("sounds are silent"));
}

TEST_F(AudioTest, GoingAwayWhileTheDeviceOpensLosesNothingAndLeavesNoThread) {
    for (int round = 0; round < 3; ++round) {
        Gate gate;
        {
            Audio audio(store, [&] {
                gate.wait();
                return Audio::openDevice();
            });
            AudioClipPtr clip = audio.loadClip("Sounds/click");
            ASSERT_NE(clip, nullptr);
            audio.play(*clip, true, 1.0f);
            gate.release();
        }  // the opening may still be under way here
    }
    // The device opens again afterwards, for the next run.
    Audio audio(store);
    AudioClipPtr clip = audio.loadClip("Sounds/click");
    if (!audio.waitUntilReady()) GTEST_SKIP() << "SDL has no disk audio driver here";
    EXPECT_GE(audio.play(*clip, false, 1.0f), 0);
}

// The intro's way: a looping source plays as its scene starts, before the device is open.
TEST_F(AudioTest, TheMusicOfTheFirstSceneIsHeardOnceTheDeviceOpens) {
    Engine engine(EngineConfig{store});
    GameObject* o = GameObject::create("musica");
    auto* source = o->addComponent<AudioSource>();
    source->clip = engine.audio().loadClip("Sounds/click");
    ASSERT_NE(source->clip, nullptr);
    source->loop = true;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    if (!engine.audio().waitUntilReady()) GTEST_SKIP() << "SDL has no disk audio driver here";
    engine.step(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1) << "the mixer plays the music";
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace lirabelle
