/*
 * A check runs in two stages: the rectangle is tested against the picture's bounds, then its
 * pixels are compared row by row. The file variant decodes at full size first, so coordinates
 * always mean the file's own pixels, and passes the texture on to the same check. Errors and
 * deviating pixels are reported in separate fields.
 */
#include "platform/media/PictureRegion.hpp"

#include <cstdlib>

#include "platform/media/ImageDecoder.hpp"

namespace lirabelle {

PictureRegion::Result PictureRegion::check(const Texture& picture) const {
    Result r;
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > picture.width() || y + height > picture.height()) {
        r.error = "the rectangle " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + "x" +
                  std::to_string(height) + " does not lie inside the " + std::to_string(picture.width()) + "x" +
                  std::to_string(picture.height()) + " picture";
        return r;
    }
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) {
            const uint32_t c = picture.pixel(px, py);
            const int cr = static_cast<int>((c >> 16) & 0xFFu);
            const int cg = static_cast<int>((c >> 8) & 0xFFu);
            const int cb = static_cast<int>(c & 0xFFu);
            const int ca = static_cast<int>(c >> 24);
            // The bounds are inclusive: red 200 with tolerance 3 accepts 197 to 203. Colours are
            // compared as stored, so half-transparent pure red counts as about 128, not 255.
            if (alpha ? std::abs(ca - *alpha) <= tolerance
                      : std::abs(cr - red) <= tolerance && std::abs(cg - green) <= tolerance && std::abs(cb - blue) <= tolerance) {
                continue;
            }
            // Only the first deviating pixel is recorded, but the scan goes on so that the count
            // is complete.
            if (r.pixelsOff++ == 0) {
                r.firstX = px;
                r.firstY = py;
                r.firstRed = cr;
                r.firstGreen = cg;
                r.firstBlue = cb;
                r.firstAlpha = ca;
            }
        }
    }
    return r;
}

PictureRegion::Result PictureRegion::checkFile(const std::string& path) const {
    DecodeResult d = ImageDecoder::decodeFile(path);
    if (!d) {
        Result r;
        r.error = "no PNG or JPEG picture in " + path + " (" + d.error + ")";
        return r;
    }
    return check(*d.texture);
}

}  // namespace lirabelle
