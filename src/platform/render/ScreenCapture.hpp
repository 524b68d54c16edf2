// Reads a composed Frame into 24-bit RGB pictures, rows counted from the bottom edge.
// Stateless; the picture capture calls it after the frame it wants has been drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/RgbImage.hpp"
#include "platform/render/Frame.hpp"

namespace lirabelle {

class ScreenCapture {
public:
    // The whole frame.
    static RgbImage capture(const Frame& frame);
    // A w x h picture whose bottom-left pixel is the frame's pixel (x, yFromBottom);
    // parts outside the frame read as black. The frame is seen over black, as a screen
    // shows it.
    static RgbImage readRect(const Frame& frame, int x, int yFromBottom, int w, int h);
    // The same rectangle encoded as JPEG, read straight from the frame's memory when it
    // lies inside the frame (no intermediate picture), else through readRect().
    static std::vector<uint8_t> encodeJpeg(const Frame& frame, int x, int yFromBottom, int w, int h, int quality);

    // The same on a drawn screen kept as a texture (Application's frame, ScreenSource).
    static RgbImage readRect(const Texture& screen, int x, int yFromBottom, int w, int h);
    static std::vector<uint8_t> encodeJpeg(const Texture& screen, int x, int yFromBottom, int w, int h, int quality);
};

}  // namespace lirabelle
