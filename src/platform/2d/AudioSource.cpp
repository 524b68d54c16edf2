/*
 * Holds at most one channel for the main clip and leaves the sound itself to the engine's Audio.
 * play takes the channel, stop gives it up, and setMute and setVolume pass changes on while it is
 * held. A negative channel_ means there is none, and whether the source counts as playing then
 * rests on its own flag and the engine's clock.
 */
#include "platform/2d/AudioSource.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/Audio.hpp"

namespace lirabelle {

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    Audio& audio = Engine::current().audio();
    if (channel_ >= 0) audio.stop(channel_);
    channel_ = -1;
    playing_ = false;
    if (!clip) {
        Log::warning("audio source on " + gameObject().path() + " has no clip");
        return;
    }
    audio.available();
    channel_ = audio.play(*clip, loop, effectiveVolume());
    playing_ = true;
    startedAt_ = Engine::current().clock().time();
}

void AudioSource::playOneShot(const AudioClipPtr& c) {
    if (!c) return;
    Audio& audio = Engine::current().audio();
    audio.available();
    // The returned channel is not kept, so stop, setMute and setVolume do not reach this sound.
    audio.play(*c, false, effectiveVolume());
}

void AudioSource::stop() {
    if (channel_ >= 0) Engine::current().audio().stop(channel_);
    channel_ = -1;
    playing_ = false;
}

void AudioSource::setMute(bool m) {
    mute = m;
    if (channel_ >= 0) Engine::current().audio().setVolume(channel_, effectiveVolume());
}

void AudioSource::setVolume(float v) {
    volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (channel_ >= 0) Engine::current().audio().setVolume(channel_, effectiveVolume());
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (channel_ >= 0) return Engine::current().audio().playing(channel_);
    if (loop) return true;
    // Without a channel the clock decides: a 2.5 second clip started at 10.0 counts as playing
    // until 12.5.
    return clip && Engine::current().clock().time() - startedAt_ < clip->lengthSeconds;
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace lirabelle
