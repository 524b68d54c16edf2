// A sound player on a scene object: a clip ("Sounds/NAME", set in the scene), play, play
// one shot, loop, mute and volume. Plays through the Engine's Audio; with no device it
// keeps its state and stays silent. The music holder and the click sounds use it.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/media/AudioClip.hpp"

namespace lirabelle {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool playOnAwake = false;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;

    void play();                               // the clip, from its start (looping when loop)
    void playOneShot(const AudioClipPtr& c);   // once, beside whatever plays
    void stop();
    void setMute(bool m);
    void setVolume(float v);
    // Whether the clip has been started and not stopped (a silent source keeps this too,
    // as long as a looping clip or the clip's length allows).
    bool isPlaying() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    float effectiveVolume() const { return mute ? 0.0f : volume; }
    int channel_ = -1;
    bool playing_ = false;
    double startedAt_ = 0.0;
};

}  // namespace lirabelle
