#include "platform/media/Audio.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

bool fileExists(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The length of a PCM WAV file from its header, so that silent runs know it too.
float wavLength(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return 0.0f;
    unsigned char head[12];
    float seconds = 0.0f;
    if (std::fread(head, 1, 12, f) == 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        uint32_t byteRate = 0;
        unsigned char ch[8];
        while (std::fread(ch, 1, 8, f) == 8) {
            uint32_t size = ch[4] | (ch[5] << 8) | (ch[6] << 16) | (static_cast<uint32_t>(ch[7]) << 24);
            if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16) {
                unsigned char fmt[16];
                if (std::fread(fmt, 1, 16, f) != 16) break;
                byteRate = fmt[8] | (fmt[9] << 8) | (fmt[10] << 16) | (static_cast<uint32_t>(fmt[11]) << 24);
                if (std::fseek(f, static_cast<long>(size - 16 + (size & 1)), SEEK_CUR) != 0) break;
            } else if (std::memcmp(ch, "data", 4) == 0) {
                if (byteRate > 0) seconds = static_cast<float>(size) / static_cast<float>(byteRate);
                break;
            } else if (std::fseek(f, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
                break;
            }
        }
    }
    std::fclose(f);
    return seconds;
}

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
    clip->lengthSeconds = wavLength(file);
    if (available()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::warning("sound " + p + " could not be read: " + Mix_GetError());
            return nullptr;
        }
        clip->chunk = chunk;
    }
    clips_[p] = clip;
    return clip;
}

int Audio::play(const AudioClip& clip, bool loop, float volume) {
    if (!open_ || !clip.chunk) return -1;
    int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0);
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
