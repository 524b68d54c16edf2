/*
 * Each call hands rows of bytes to a JPEG or a PNG helper, which returns the finished file in
 * memory. An RgbImage passes its packed 3-byte rows as they are, bottom row first; a Texture is
 * first unpacked from premultiplied pixels into straight RGBA bytes, top row first. The row order
 * travels with the buffer as a flag, so no picture is flipped by hand.
 */
#include "platform/media/ImageEncoder.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// pitch is the distance between rows in bytes, and format and flags must describe that same
// buffer: a wrong row order would give an upside-down picture.
std::vector<uint8_t> jpegFrom(const uint8_t* pixels, int w, int h, int pitch, int format, int flags, int quality) {
    if (w <= 0 || h <= 0) {
        Log::error("image encoder: cannot encode an empty picture as JPEG");
        return {};
    }
    tjhandle tj = tjInitCompress();
    if (!tj) {
        Log::error("image encoder: cannot start the JPEG encoder");
        return {};
    }
    const int q = std::clamp(quality, 1, 100);
    // A null buffer of size 0 makes the library allocate the output itself. The bytes are copied
    // into the vector before tjFree releases that buffer.
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> out;
    if (tjCompress2(tj, pixels, w, pitch, h, format, &buf, &size, q >= 90 ? TJSAMP_444 : TJSAMP_420, q, flags) == 0) {
        out.assign(buf, buf + size);
    } else {
        Log::error(std::string("image encoder: JPEG encoding failed (") + tjGetErrorStr2(tj) + ")");
    }
    tjFree(buf);
    tjDestroy(tj);
    return out;
}

// Straight RGBA (or RGB) rows, top first.
std::vector<uint8_t> pngFrom(const uint8_t* pixels, int w, int h, int rowStride, bool alpha, bool bottomUp) {
    if (w <= 0 || h <= 0) {
        Log::error("image encoder: cannot encode an empty picture as PNG");
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A negative stride tells libpng the buffer holds the bottom row first.
    const png_int_32 stride = bottomUp ? -rowStride : rowStride;
    // The first call gets no output buffer and only measures the compressed size; the second
    // writes into a vector of that size and reports the bytes really used, to which the vector is
    // trimmed.
    png_alloc_size_t size = 0;
    std::vector<uint8_t> out;
    if (png_image_write_get_memory_size(image, size, 0, pixels, stride, nullptr)) {
        out.resize(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) out.clear();
        else out.resize(size);
    }
    if (out.empty()) Log::error(std::string("image encoder: PNG encoding failed (") + image.message + ")");
    png_image_free(&image);
    return out;
}

// Divides each colour by its alpha, rounding to nearest: alpha 51 with colour 10 gives (2550 + 25)
// / 51 = 50. A colour above its alpha is capped at 255, and alpha 0 gives black.
std::vector<uint8_t> straightRgba(const Texture& t) {
    std::vector<uint8_t> out(t.pixels().size() * 4);
    std::size_t i = 0;
    for (uint32_t p : t.pixels()) {
        const uint32_t a = p >> 24;
        auto un = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
        out[i++] = static_cast<uint8_t>(un((p >> 16) & 0xFF));
        out[i++] = static_cast<uint8_t>(un((p >> 8) & 0xFF));
        out[i++] = static_cast<uint8_t>(un(p & 0xFF));
        out[i++] = static_cast<uint8_t>(a);
    }
    return out;
}

}  // namespace

std::vector<uint8_t> ImageEncoder::encodeJpeg(const RgbImage& image, int quality) {
    return jpegFrom(image.bytes().data(), image.width(), image.height(), image.width() * 3, TJPF_RGB,
                    TJFLAG_BOTTOMUP, quality);
}

std::vector<uint8_t> ImageEncoder::encodeJpeg(const Texture& texture, int quality) {
    const auto rgba = straightRgba(texture);
    return jpegFrom(rgba.data(), texture.width(), texture.height(), texture.width() * 4, TJPF_RGBA, 0, quality);
}

std::vector<uint8_t> ImageEncoder::encodePng(const RgbImage& image) {
    return pngFrom(image.bytes().data(), image.width(), image.height(), image.width() * 3, false, true);
}

std::vector<uint8_t> ImageEncoder::encodePng(const Texture& texture) {
    const auto rgba = straightRgba(texture);
    return pngFrom(rgba.data(), texture.width(), texture.height(), texture.width() * 4, true, false);
}

}  // namespace lirabelle
