// Turns a clip of RGBA frames into GIF bytes: each frame gets its own palette from the
// quantiser (with dithering), quantised by two threads at once, then the file is written
// in order through a write function. Stateless; the GIF recorder's encoding thread calls it,
// and the benchmarks.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lirabelle {

class GifEncoder {
public:
    struct Settings {
        int width = 0;
        int height = 0;
        int framesPerSecond = 15;
        int repeat = 0;          // the loop count written into the file; 0 loops forever
        int colorQuality = 80;   // 0 to 100, the quantiser's target quality
        float dithering = 1.0f;  // 0 (none) to 1 (full)
        int threads = 2;         // frames quantised at once
    };
    using Frame = std::vector<uint8_t>;  // width * height * 4 RGBA bytes, top row first
    // Writes the bytes, returning how many were written (fewer: the file is lost).
    using Write = std::function<std::size_t(const uint8_t* data, std::size_t size)>;
    // A fraction of the work done, 0 to 1, rising; called on the caller's thread.
    using Progress = std::function<void(float fraction)>;

    // An empty string when the file was written whole, else what went wrong. Stops early
    // with an error when `cancel` turns true.
    static std::string encode(const std::vector<Frame>& frames, const Settings& settings, const Write& write,
                              const Progress& progress = {}, const std::atomic<bool>* cancel = nullptr);

    // How long frame `index` shows, in hundredths of a second: frame i starts at
    // round(100 i / fps), so that the clip keeps its length at any rate.
    static int delayCentiseconds(int index, int framesPerSecond);
};

}  // namespace lirabelle
