// A 24-bit RGB picture with rows counted from the bottom edge, as the game's capture
// rectangles count them: row 0 is the bottom row. Made by ScreenCapture, encoded by
// ImageEncoder; the picture capture of the pictures subsystem holds them.
#pragma once

#include <cstdint>
#include <vector>

namespace lirabelle {

class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int width, int height);  // black

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // 3 bytes per pixel (R, G, B), width() pixels per row, bottom row first.
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }
    uint8_t* row(int yFromBottom) { return bytes_.data() + static_cast<std::size_t>(yFromBottom) * width_ * 3; }
    const uint8_t* row(int yFromBottom) const {
        return bytes_.data() + static_cast<std::size_t>(yFromBottom) * width_ * 3;
    }
    // 0xRRGGBB.
    uint32_t pixel(int x, int yFromBottom) const {
        const uint8_t* p = row(yFromBottom) + x * 3;
        return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace lirabelle
