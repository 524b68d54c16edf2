/*
 * Sizes a zeroed pixel buffer from clamped sides, so negative sizes allocate nothing.
 */
#include "platform/media/RgbImage.hpp"

namespace lirabelle {

RgbImage::RgbImage(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      bytes_(static_cast<std::size_t>(width_) * height_ * 3, 0) {}

}  // namespace lirabelle
