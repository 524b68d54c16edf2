/*
 * Copies a rectangle of a drawn frame into RGB bytes or a JPEG. The Frame overloads pass their
 * texture to the Texture ones, which do the work. Callers count rows from the bottom while the
 * texture stores its top row first, so both paths convert y; encodeJpeg() goes through readRect()
 * when the rectangle leaves the frame.
 */
#include "platform/render/ScreenCapture.hpp"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/media/ImageEncoder.hpp"

namespace lirabelle {

RgbImage ScreenCapture::capture(const Frame& frame) { return readRect(frame, 0, 0, frame.width(), frame.height()); }

RgbImage ScreenCapture::readRect(const Frame& frame, int x, int yFromBottom, int w, int h) {
    return readRect(*frame.texture(), x, yFromBottom, w, h);
}

std::vector<uint8_t> ScreenCapture::encodeJpeg(const Frame& frame, int x, int yFromBottom, int w, int h,
                                               int quality) {
    return encodeJpeg(*frame.texture(), x, yFromBottom, w, h, quality);
}

RgbImage ScreenCapture::readRect(const Texture& frame, int x, int yFromBottom, int w, int h) {
    RgbImage out(w, h);
    if (out.empty()) return out;
    const int fw = frame.width(), fh = frame.height();
    // Only columns inside the frame are copied: x = -5 and w = 20 give x0 = 0 and x1 = 15, and dst
    // then starts 5 pixels in.
    const int x0 = std::max(x, 0), x1 = std::min(x + w, fw);
    if (x1 <= x0) return out;
    const uint32_t* px = frame.pixels().data();
    for (int row = 0; row < h; ++row) {
        const int fy = yFromBottom + row;  // from the bottom
        if (fy < 0 || fy >= fh) continue;
        // Row 0 of the picture is its bottom one: in a 720-row frame, fy = 0 reads stored row 719.
        const uint32_t* src = px + static_cast<std::size_t>(fh - 1 - fy) * fw;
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

std::vector<uint8_t> ScreenCapture::encodeJpeg(const Texture& frame, int x, int yFromBottom, int w, int h,
                                               int quality) {
    const bool inside = w > 0 && h > 0 && x >= 0 && yFromBottom >= 0 && x + w <= frame.width() &&
                        yFromBottom + h <= frame.height();
    if (!inside) return ImageEncoder::encodeJpeg(readRect(frame, x, yFromBottom, w, h), quality);
    tjhandle tj = tjInitCompress();
    if (!tj) {
        Log::error("screen capture: cannot start the JPEG encoder");
        return {};
    }
    const int q = std::clamp(quality, 1, 100);
    // The rectangle's top edge in stored rows: height 720, yFromBottom 100 and h 200 give 420, so
    // rows 420 to 619 are read.
    const int topRow = frame.height() - yFromBottom - h;
    const auto* start = reinterpret_cast<const unsigned char*>(frame.pixels().data() +
                                                               static_cast<std::size_t>(topRow) * frame.width() + x);
    // The frame seen over black: premultiplied colour is what the screen shows.
    const int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    // Null makes TurboJPEG allocate the output itself, so tjFree() must release it.
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    // The pitch is the whole frame's width, not w, so each step lands on the next stored row.
    if (tjCompress2(tj, start, w, frame.width() * 4, h, format, &buf, &size, q >= 90 ? TJSAMP_444 : TJSAMP_420, q,
                    0) == 0) {
        out.assign(buf, buf + size);
    } else {
        Log::error(std::string("screen capture: JPEG encoding failed (") + tjGetErrorStr2(tj) + ")");
    }
    tjFree(buf);
    tjDestroy(tj);
    return out;
}

}  // namespace lirabelle
