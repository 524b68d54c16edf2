/*
 * Allocates the frame's texture, fills it with one premultiplied colour, and copies its pixels
 * into a new texture that later drawing cannot change.
 */
#include "platform/render/Frame.hpp"

#include <algorithm>

namespace lirabelle {

Frame::Frame(int width, int height) : texture_(std::make_shared<Texture>(width, height)) {}

void Frame::fill(uint32_t premultipliedArgb) {
    std::fill(texture_->pixels().begin(), texture_->pixels().end(), premultipliedArgb);
}

std::shared_ptr<Texture> Frame::snapshot() const {
    return std::make_shared<Texture>(width(), height(), texture_->pixels());
}

}  // namespace lirabelle
