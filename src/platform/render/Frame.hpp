// The picture the compositor draws into: premultiplied ARGB32 of the device's pixel size,
// rows from the top. Owned by the Compositor; the presenter shows it and the capture
// reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/Texture.hpp"

namespace lirabelle {

class Frame {
public:
    Frame(int width, int height);

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    uint32_t pixel(int x, int yFromTop) const { return texture_->pixel(x, yFromTop); }
    const std::vector<uint32_t>& pixels() const { return texture_->pixels(); }
    std::vector<uint32_t>& pixels() { return texture_->pixels(); }

    // The same pixels as a texture (to draw a frame into another, or keep a copy).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    pixman_image_t* pixmanImage() const { return texture_->pixmanImage(); }

    void fill(uint32_t premultipliedArgb);
    // A fresh copy of the pixels, sharing nothing with this frame.
    std::shared_ptr<Texture> snapshot() const;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace lirabelle
