/*
 * Loads WAV files as shared clips and plays them on SDL_mixer channels. The device is opened by
 * the first load that finds its file, not by the constructor, and play, stop and setVolume do
 * nothing until then. Without a device, clips still load but carry no chunk, so play answers -1
 * and callers need no special case.
 */
#include "platform/Audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/Log.hpp"

namespace lirabelle {
namespace {

bool fileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Rounds to the nearest mixer step: 0.7 * 128 = 89.6 becomes 90, and anything above 1 stays at
// 128.
int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

Audio::Audio(std::string assetsRoot) : root_(std::move(assetsRoot)) {}

Audio::~Audio() {
    clips_.clear();
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::available() {
    // The first outcome is final: a failed open is not tried again.
    if (tried_) return open_;
    tried_ = true;
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver && std::string(driver) == "dummy") {
        Log::info("audio: dummy driver, sounds are silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("audio: no device, sounds are silent (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("audio: no device, sounds are silent (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    open_ = true;
    return true;
}

AudioClipPtr Audio::loadClip(std::string_view path) {
    std::string p(path);
    if (p.empty() || p.find("..") != std::string::npos || p.front() == '/') {
        Log::warning("sound path refused: \"" + p + "\"");
        return nullptr;
    }
    auto it = clips_.find(p);
    // The cache holds weak references, so a clip that nobody uses any more is loaded afresh here.
    if (it != clips_.end()) {
        if (AudioClipPtr c = it->second.lock()) return c;
    }
    std::string file = root_ + "/" + p + ".wav";
    if (!fileExists(file)) {
        Log::warning("missing sound: " + p);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = p;
    if (available()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::warning("sound " + p + " could not be read: " + Mix_GetError());
            return nullptr;
        }
        clip->chunk = chunk;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
            // The low byte of an SDL audio format is its sample size in bits. Loading converts the
            // chunk to the device's format, so 16-bit stereo at 44100 Hz gives 176400 bytes for
            // one second.
            int bytes = (format & 0xFF) / 8;
            clip->lengthSeconds = static_cast<float>(chunk->alen) / (freq * channels * (bytes > 0 ? bytes : 2));
        }
    }
    clips_[p] = clip;
    return clip;
}

int Audio::play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || !clip.chunk) return -1;
    // Channel -1 takes the first free one; with all 16 busy the result is -1 and the sound is
    // dropped. A loop count of -1 repeats until stopped.
    int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0);
    // A channel keeps its volume from the sound before, so it is set on every play.
    if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
    return ch;
}

void Audio::stop(int channel) {
    if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void Audio::setVolume(int channel, float volume) {
    if (open_ && channel >= 0) Mix_Volume(channel, toMixVolume(volume));
}

bool Audio::playing(int channel) const { return open_ && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace lirabelle
