// Encodes pictures as JPEG (libjpeg-turbo) and PNG (libpng) in memory. Stateless; the
// picture capture, the background picker and screenshots call it. A failure gives an
// empty byte vector and a log line.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/RgbImage.hpp"
#include "platform/media/Texture.hpp"

namespace lirabelle {

class ImageEncoder {
public:
    // quality 1..100 (clamped); 4:2:0 chroma below 90, full chroma from 90 up.
    static std::vector<uint8_t> encodeJpeg(const RgbImage& image, int quality);
    // A texture loses its alpha: the straight colour of every pixel is kept.
    static std::vector<uint8_t> encodeJpeg(const Texture& texture, int quality);

    static std::vector<uint8_t> encodePng(const RgbImage& image);
    // 8-bit RGBA with straight alpha, as the resource store's pictures are kept.
    static std::vector<uint8_t> encodePng(const Texture& texture);
};

}  // namespace lirabelle
