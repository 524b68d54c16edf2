/*
 * Copies a rectangle of a frame into a packed RGB image whose first row is the lowest one. Parts
 * of the rectangle outside the frame are not written, and the image keeps the requested size.
 */
#include "platform/ScreenCapture.hpp"

#include <algorithm>

namespace lirabelle {

RgbImage ScreenCapture::capture(const Frame& frame) { return readRect(frame, 0, 0, frame.width(), frame.height()); }

RgbImage ScreenCapture::readRect(const Frame& frame, int x, int yFromBottom, int w, int h) {
    RgbImage out(w, h);
    if (out.empty()) return out;
    const int fw = frame.width(), fh = frame.height();
    const int x0 = std::max(x, 0), x1 = std::min(x + w, fw);
    if (x1 <= x0) return out;
    const uint32_t* px = frame.pixels().data();
    for (int row = 0; row < h; ++row) {
        const int fy = yFromBottom + row;  // from the bottom
        if (fy < 0 || fy >= fh) continue;
        // Frame rows start at the top, so the order is flipped: in a frame 100 high, 10 from the
        // bottom is row 89.
        const uint32_t* src = px + static_cast<std::size_t>(fh - 1 - fy) * fw;
        // When x is negative the copy starts further right: x = -5 leaves the first five pixels of
        // the row untouched.
        uint8_t* dst = out.row(row) + static_cast<std::size_t>(x0 - x) * 3;
        for (int i = x0; i < x1; ++i) {
            const uint32_t p = src[i];
            dst[0] = static_cast<uint8_t>(p >> 16);
            dst[1] = static_cast<uint8_t>(p >> 8);
            dst[2] = static_cast<uint8_t>(p);
            dst += 3;
        }
    }
    return out;
}

}  // namespace lirabelle
