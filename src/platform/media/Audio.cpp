/*
 * Loads WAV clips and plays them on mixer channels, while a thread of its own opens the device.
 * The first available() or loadClip moves the state from Untried to Opening, or straight to Silent
 * for the dummy driver; finishOpening then reads the samples of the clips already loaded, starts
 * the waiting loops and settles on Open or Silent. mutex_ guards the state, the clip table and the
 * handle maps, which callers share with that thread. Loops asked for while opening get handles
 * that stop, setVolume and playing translate to real channels.
 */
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
        // Stays 0 until a "fmt " chunk is read, so a data chunk that comes before it leaves the
        // length at 0 instead of dividing by zero.
        uint32_t byteRate = 0;
        unsigned char ch[8];
        while (std::fread(ch, 1, 8, f) == 8) {
            uint32_t size = ch[4] | (ch[5] << 8) | (ch[6] << 16) | (static_cast<uint32_t>(ch[7]) << 24);
            if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16) {
                unsigned char fmt[16];
                if (std::fread(fmt, 1, 16, f) != 16) break;
                byteRate = fmt[8] | (fmt[9] << 8) | (fmt[10] << 16) | (static_cast<uint32_t>(fmt[11]) << 24);
                // Skips what an extended format chunk holds beyond the 16 bytes read, plus the pad
                // byte after an odd size, since RIFF chunks start at even offsets.
                if (std::fseek(f, static_cast<long>(size - 16 + (size & 1)), SEEK_CUR) != 0) break;
            } else if (std::memcmp(ch, "data", 4) == 0) {
                // The data size over the bytes per second: 352800 bytes at 176400 a second, which
                // is 16-bit stereo at 44100 Hz, last 2 seconds.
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

// SDL keeps its subsystems in globals: one device opens or closes at a time.
std::mutex& sdlAudioMutex() {
    static std::mutex m;
    return m;
}

// Clamps first, then rounds to the nearest step of the mixer's 0 to 128: 0.3 gives 38.4, so 38.
int toMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

Audio::Audio(std::string assetsRoot) : Audio(std::move(assetsRoot), &Audio::openDevice) {}

Audio::Audio(std::string assetsRoot, Opener open) : root_(std::move(assetsRoot)), opener_(std::move(open)) {}

Audio::~Audio() {
    // Joined before mutex_ is taken: finishOpening needs that mutex, so joining while holding it
    // would deadlock.
    if (opening_.joinable()) opening_.join();
    std::lock_guard lock(mutex_);
    waiting_.clear();
    clips_.clear();
    if (device_ == Device::Open) {
        std::lock_guard sdl(sdlAudioMutex());
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::openDevice() {
    std::lock_guard lock(sdlAudioMutex());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("audio: no device, sounds are silent (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("audio: no device, sounds are silent (") + Mix_GetError() + ")");
        // Balances the SDL_InitSubSystem above; the destructor does so only when the device is
        // Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    return true;
}

bool Audio::available() {
    std::lock_guard lock(mutex_);
    if (device_ == Device::Untried) startOpening();
    return device_ == Device::Open;
}

void Audio::startOpening() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    if (driver && std::string(driver) == "dummy") {
        Log::info("audio: dummy driver, sounds are silent");
        device_ = Device::Silent;
        return;
    }
    device_ = Device::Opening;
    opening_ = std::thread([this] {
        // The opener runs without mutex_, so a slow device does not block callers. An empty opener
        // counts as a failed start.
        finishOpening(opener_ && opener_());
        // SDL keeps per-thread data (its error text) that it frees itself only on threads
        // it made: this one is ours.
        SDL_TLSCleanup();
    });
}

void Audio::finishOpening(bool opened) {
    if (!opened) {
        std::lock_guard lock(mutex_);
        device_ = Device::Silent;  // the waiting loops stay, silently "playing"
        settled_.notify_all();
        return;
    }
    // The samples of the clips loaded so far, read without holding up the game.
    std::vector<AudioClipPtr> clips;
    {
        std::lock_guard lock(mutex_);
        // Locking the weak pointers keeps these clips alive while their files are read without the
        // mutex.
        for (auto& [path, weak] : clips_)
            if (AudioClipPtr c = weak.lock()) clips.push_back(std::move(c));
    }
    std::vector<Mix_Chunk*> chunks;
    for (const AudioClipPtr& c : clips) chunks.push_back(Mix_LoadWAV((root_ + "/" + c->path + ".wav").c_str()));
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (!chunks[i]) Log::warning("sound " + clips[i]->path + " could not be read: " + Mix_GetError());
        clips[i]->chunk = chunks[i];
    }
    // Clips loaded while the others were being read.
    for (auto& [path, weak] : clips_) {
        AudioClipPtr c = weak.lock();
        if (c && !c->chunk) c->chunk = Mix_LoadWAV((root_ + "/" + c->path + ".wav").c_str());
    }
    device_ = Device::Open;
    for (auto& [handle, w] : waiting_) {
        // A loop whose samples could not be read gets no channel; once waiting_ is cleared, its
        // handle reports that it is not playing.
        if (!w.clip->chunk) continue;
        const int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(w.clip->chunk), -1);
        if (ch < 0) continue;
        Mix_Volume(ch, toMixVolume(w.volume));
        started_[handle] = ch;
    }
    waiting_.clear();
    clips.clear();  // a clip let go meanwhile goes here, under the lock
    settled_.notify_all();
}

bool Audio::waitUntilReady() {
    std::unique_lock lock(mutex_);
    // Waits only while Opening: before any opening was started it returns false at once.
    settled_.wait(lock, [this] { return device_ != Device::Opening; });
    return device_ == Device::Open;
}

AudioClipPtr Audio::loadClip(std::string_view path) {
    std::string p(path);
    if (p.empty() || p.find("..") != std::string::npos || p.front() == '/') {
        Log::warning("sound path refused: \"" + p + "\"");
        return nullptr;
    }
    std::lock_guard lock(mutex_);
    auto it = clips_.find(p);
    if (it != clips_.end()) {
        // An expired entry falls through, and the clip is loaded again and replaces it.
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
    if (device_ == Device::Untried) startOpening();
    if (device_ == Device::Open) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            Log::warning("sound " + p + " could not be read: " + Mix_GetError());
            return nullptr;
        }
        clip->chunk = chunk;
    }
    // Entered under the same lock that saw the device state, so a clip made while Opening, still
    // without samples, is found by finishOpening.
    clips_[p] = clip;
    return clip;
}

int Audio::play(const AudioClip& clip, bool loop, float volume) {
    std::lock_guard lock(mutex_);
    if (device_ == Device::Opening) {
        if (!loop) return -1;
        auto it = clips_.find(clip.path);
        AudioClipPtr shared = it != clips_.end() ? it->second.lock() : nullptr;
        // The waiting loop must share ownership of its clip, and the caller gives only a
        // reference. The table's pointer serves if it is this very object; a clip made elsewhere,
        // or since replaced in the table, is refused.
        if (shared.get() != &clip) return -1;
        const int handle = nextHandle_++;
        waiting_[handle] = Waiting{std::move(shared), volume};
        return handle;
    }
    if (device_ != Device::Open || !clip.chunk) return -1;
    int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.chunk), loop ? -1 : 0);
    if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
    return ch;
}

void Audio::stop(int channel) {
    std::lock_guard lock(mutex_);
    if (isWaitingHandle(channel)) {
        // A handle is in waiting_ before the device opens and in started_ after its loop began, so
        // both are cleared. From here on, channel is the mixer's own number.
        waiting_.erase(channel);
        auto it = started_.find(channel);
        if (it == started_.end()) return;
        channel = it->second;
        started_.erase(it);
    }
    if (device_ == Device::Open && channel >= 0) Mix_HaltChannel(channel);
}

void Audio::setVolume(int channel, float volume) {
    std::lock_guard lock(mutex_);
    if (isWaitingHandle(channel)) {
        // The new volume is kept with the waiting loop, and finishOpening applies it when the loop
        // starts.
        if (auto w = waiting_.find(channel); w != waiting_.end()) w->second.volume = volume;
        auto it = started_.find(channel);
        if (it == started_.end()) return;
        channel = it->second;
    }
    if (device_ == Device::Open && channel >= 0) Mix_Volume(channel, toMixVolume(volume));
}

bool Audio::playing(int channel) const {
    std::lock_guard lock(mutex_);
    if (isWaitingHandle(channel)) {
        if (waiting_.contains(channel)) return true;
        auto it = started_.find(channel);
        if (it == started_.end()) return false;
        channel = it->second;
    }
    return device_ == Device::Open && channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace lirabelle
