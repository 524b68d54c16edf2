// The sound device with its own mixing thread: SDL's disk driver stands in for a sound
// card, so the mixer's callback runs on the device thread as it does on one, writing what
// it mixes to a file, while the main thread starts, changes and stops the channels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/base/Log.hpp"
#include "platform/media/Audio.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

using namespace std::chrono_literals;

struct AudioDeviceTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", salida.c_str(), 1);
        Log::setQuiet(true);
        Log::clearLines();
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::setQuiet(false);
    }
    // Waits, up to two seconds, for `done`; the device thread mixes meanwhile.
    template <class F>
    static bool waitFor(F done) {
        for (auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;) {
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }
    std::uintmax_t mixedBytes() const {
        std::error_code ec;
        auto n = std::filesystem::file_size(salida, ec);
        return ec ? 0 : n;
    }

    testing::TempDir carpeta;
    std::filesystem::path salida = carpeta.path() / "mezcla.raw";
};

TEST_F(AudioDeviceTest, TheDeviceThreadMixesWhatTheMainThreadStartsChangesAndStops) {
    Audio audio(LIRABELLE_TEST_DATA_DIR "/store");
    if (!audio.available()) GTEST_SKIP() << "this SDL has no disk audio driver";
    AudioClipPtr click = audio.loadClip("Sounds/click");
    ASSERT_NE(click, nullptr);
    ASSERT_NE(click->chunk, nullptr);  // decoded for the device

    // A looping clip keeps its channel while the device thread mixes buffer after buffer.
    int bucle = audio.play(*click, true, 0.5f);
    ASSERT_GE(bucle, 0);
    ASSERT_TRUE(waitFor([&] { return mixedBytes() > 44100u; })) << "the device thread mixed nothing";
    for (int i = 0; i < 20; ++i) {
        audio.setVolume(bucle, (i % 2) ? 1.0f : 0.1f);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(audio.playing(bucle));

    // The click lasts a tenth of a second: played once, the device thread ends it by itself.
    int una = audio.play(*click, false, 1.0f);
    ASSERT_GE(una, 0);
    EXPECT_NE(una, bucle);
    EXPECT_TRUE(waitFor([&] { return !audio.playing(una); })) << "a clip played once never ended";
    EXPECT_TRUE(audio.playing(bucle));

    audio.stop(bucle);
    EXPECT_FALSE(audio.playing(bucle));
    // Playing again and letting the clip go while its channel may still mix.
    audio.play(*click, true, 1.0f);
    click.reset();
    std::this_thread::sleep_for(30ms);
}

}  // namespace
}  // namespace lirabelle
