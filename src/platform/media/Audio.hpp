// The sound device on SDL2_mixer and the loaded sound clips ("Sounds/click"). Owned by
// the Engine; AudioSource components play through it. The device opens on a thread of its
// own at first use, so that a slow or missing device does not hold up the first frame.
// Without a device (headless runs, SDL_AUDIODRIVER=dummy, a failed start) it logs once and
// everything plays silently.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/media/AudioClip.hpp"

namespace lirabelle {

class Audio {
public:
    // Opens the device, true when it is open; runs on the opening thread.
    using Opener = std::function<bool()>;

    explicit Audio(std::string assetsRoot);
    // Tests: `open` stands for SDL's start-up (it may wait, fail, or open a real device).
    Audio(std::string assetsRoot, Opener open);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Starts opening the device on first use; true once it is open. Never waits.
    bool available();
    // Waits for the opening started by available() to end; true when the device is open.
    bool waitUntilReady();
    // The clip at the resource path ("Sounds/NAME"), shared; null (logged) when missing.
    // A clip loaded before the device is open gets its samples when it opens.
    AudioClipPtr loadClip(std::string_view path);

    // Channel control for AudioSource; -1 is "no channel" (silent or failed). While the
    // device is opening, a looping clip (the music) is kept and starts as soon as it is
    // open; a clip played once (a click) is dropped, since heard late it would answer
    // nothing the player did.
    int play(const AudioClip& clip, bool loop, float volume);
    void stop(int channel);
    void setVolume(int channel, float volume);
    bool playing(int channel) const;

    // SDL's own start-up of the device, the opener by default.
    static bool openDevice();

private:
    enum class Device { Untried, Opening, Open, Silent };
    struct Waiting {
        AudioClipPtr clip;
        float volume = 1.0f;
    };

    void startOpening();  // with mutex_ held
    void finishOpening(bool opened);
    // Handles given out while opening; they stand apart from the mixer's channel numbers.
    static constexpr int kWaitingBase = 1 << 20;
    static bool isWaitingHandle(int h) { return h >= kWaitingBase; }

    std::string root_;
    Opener opener_;
    mutable std::mutex mutex_;
    std::condition_variable settled_;
    Device device_ = Device::Untried;
    std::thread opening_;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips_;
    std::map<int, Waiting> waiting_;   // loops asked for while opening, by handle
    std::map<int, int> started_;       // a waiting handle's channel once it started
    int nextHandle_ = kWaitingBase;
};

}  // namespace lirabelle
