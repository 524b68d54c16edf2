// A picture in memory: premultiplied ARGB32 pixels (0xAARRGGBB in native byte order,
// pixman's a8r8g8b8), rows from the top. The resource store shares textures between
// sprites; the compositor draws them; a texture marked readable can be sampled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef union pixman_image pixman_image_t;

namespace lirabelle {

class Texture {
public:
    Texture() = default;
    Texture(int width, int height);  // filled with transparent black
    Texture(int width, int height, std::vector<uint32_t> premultipliedPixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Row-major, top row first, width() pixels per row.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    std::vector<uint32_t>& pixels() { return pixels_; }
    uint32_t pixel(int x, int yFromTop) const { return pixels_[static_cast<std::size_t>(yFromTop) * width_ + x]; }

    // Whether game code may read pixels (the colour picker's gradient). The data is
    // always in memory; the flag documents intent as the resource manifest declares it.
    bool readable() const { return readable_; }
    void setReadable(bool r) { readable_ = r; }

    // Where the texture came from, for log lines ("Sprites/ojos/ojos_16").
    const std::string& source() const { return source_; }
    void setSource(std::string s) { source_ = std::move(s); }

    // A pixman image over pixels(), made on first use. Invalidated by invalidatePixman()
    // after the pixel vector is resized.
    pixman_image_t* pixmanImage() const;
    void invalidatePixman();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    bool readable_ = false;
    std::string source_;
    mutable pixman_image_t* pixman_ = nullptr;
};

}  // namespace lirabelle
