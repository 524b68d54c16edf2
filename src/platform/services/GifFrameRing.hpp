// The most recent frames of a recording, in a fixed number of slots of RGBA bytes (the
// order the quantiser reads). Owned by GifRecorder; a slot's memory is allocated on its
// first use and reused from then on, so a full ring allocates nothing per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lirabelle {

class GifFrameRing {
public:
    using Frame = std::vector<uint8_t>;  // width * height * 4 bytes, top row first

    // Forgets the frames; the slots keep their memory while the size stays the same.
    void reset(int capacity, int width, int height);

    int capacity() const { return static_cast<int>(slots_.size()); }
    int width() const { return width_; }
    int height() const { return height_; }
    int size() const { return count_; }
    std::size_t frameBytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    // The bytes the slots hold now.
    std::size_t bytesHeld() const;

    // The slot the next frame is written into (the oldest once full); commit() keeps it.
    uint8_t* next();
    void commit();

    // The kept frames, oldest first; the ring is left empty and its slots go with them.
    std::vector<Frame> takeAll();

private:
    std::vector<Frame> slots_;
    int width_ = 0;
    int height_ = 0;
    int first_ = 0;  // the oldest frame's slot
    int count_ = 0;
};

}  // namespace lirabelle
