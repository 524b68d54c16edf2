/*
 * A circular buffer in which next() offers the slot after the newest frame and only commit() makes
 * it count, so a frame written but never committed is simply overwritten.
 */
#include "platform/services/GifFrameRing.hpp"

#include <algorithm>

namespace lirabelle {

void GifFrameRing::reset(int capacity, int width, int height) {
    capacity = std::max(capacity, 1);
    if (width != width_ || height != height_) slots_.clear();
    slots_.resize(static_cast<std::size_t>(capacity));
    width_ = width;
    height_ = height;
    first_ = 0;
    count_ = 0;
}

std::size_t GifFrameRing::bytesHeld() const {
    std::size_t total = 0;
    for (const Frame& f : slots_) total += f.capacity();
    return total;
}

uint8_t* GifFrameRing::next() {
    if (slots_.empty()) return nullptr;
    // With 4 slots, first_ 1 and count_ 4, this is (1 + 4) % 4 = 1, the oldest frame's slot.
    const int slot = (first_ + count_) % capacity();
    Frame& f = slots_[static_cast<std::size_t>(slot)];
    if (f.size() != frameBytes()) f.assign(frameBytes(), 0);
    return f.data();
}

void GifFrameRing::commit() {
    if (slots_.empty()) return;
    if (count_ < capacity()) {
        ++count_;
    } else {
        first_ = (first_ + 1) % capacity();
    }
}

std::vector<GifFrameRing::Frame> GifFrameRing::takeAll() {
    std::vector<Frame> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) out.push_back(std::move(slots_[static_cast<std::size_t>((first_ + i) % capacity())]));
    // Slots beyond the kept frames may hold memory too, so all are replaced; next() allocates
    // again.
    for (Frame& f : slots_) f = Frame{};
    first_ = 0;
    count_ = 0;
    return out;
}

}  // namespace lirabelle
