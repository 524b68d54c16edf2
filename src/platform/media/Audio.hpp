// The sound device on SDL2_mixer and the loaded sound clips ("Sounds/click"). Owned by
// the Engine; AudioSource components play through it. Without a device (headless runs,
// SDL_AUDIODRIVER=dummy, a failed start) it logs once and everything plays silently.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/media/AudioClip.hpp"

namespace lirabelle {

class Audio {
public:
    explicit Audio(std::string assetsRoot);
    ~Audio();

    // Opens the device on first use; false when silent.
    bool available();
    // The clip at the resource path ("Sounds/NAME"), shared; null (logged) when missing.
    AudioClipPtr loadClip(std::string_view path);

    // Channel control for AudioSource; -1 is "no channel" (silent or failed).
    int play(const AudioClip& clip, bool loop, float volume);
    void stop(int channel);
    void setVolume(int channel, float volume);
    bool playing(int channel) const;

private:
    std::string root_;
    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace lirabelle
