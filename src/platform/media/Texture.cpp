/*
 * Keeps a pixel vector and a lazily made pixman image that borrows its memory, so the image must
 * be dropped before the vector's storage goes away.
 */
#include "platform/media/Texture.hpp"

#include <pixman.h>

namespace lirabelle {

Texture::Texture(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0), 0u) {}

Texture::Texture(int width, int height, std::vector<uint32_t> premultipliedPixels)
    : width_(width), height_(height), pixels_(std::move(premultipliedPixels)) {
    // Short input is padded with transparent pixels and long input is cut, so pixel() can index
    // the full size.
    pixels_.resize(static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0), 0u);
}

Texture::~Texture() { invalidatePixman(); }

pixman_image_t* Texture::pixmanImage() const {
    if (!pixman_ && !empty()) {
        pixman_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_,
                                           const_cast<uint32_t*>(pixels_.data()), width_ * 4);
    }
    return pixman_;
}

void Texture::invalidatePixman() {
    if (pixman_) {
        pixman_image_unref(pixman_);
        pixman_ = nullptr;
    }
}

}  // namespace lirabelle
