/*
 * The picture is streamed to disk one row at a time, so only a single converted row is held
 * besides the texture. libpng reports its errors by jumping back to the setjmp point, where the
 * writer and the file are released. The file is created or emptied before encoding starts, so a
 * failure can leave an incomplete one behind.
 */
#include "platform/media/PngWriter.hpp"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/Log.hpp"

namespace lirabelle {

bool PngWriter::write(const Texture& texture, const std::string& path) {
    if (texture.empty()) {
        Log::error("PngWriter: empty picture, nothing written to " + path);
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::error("PngWriter: cannot open " + path + " for writing");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        Log::error("PngWriter: out of memory writing " + path);
        return false;
    }
    const int w = texture.width();
    const int h = texture.height();
    // Allocated before setjmp so that an error jump does not skip its constructor or destructor;
    // the return from the error branch frees it normally.
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        Log::error("PngWriter: libpng failed writing " + path);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = texture.pixel(x, y);
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Alpha 255 needs no division and alpha 0 allows none, so both keep their stored
            // colour. Otherwise the division rounds to nearest: alpha 128 with red 64 gives (16320
            // + 64) / 128 = 128. The cap covers colours larger than their alpha.
            if (a != 0 && a != 255) {  // undo the premultiplication
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            unsigned char* o = &row[static_cast<std::size_t>(x) * 4];
            o[0] = static_cast<unsigned char>(r);
            o[1] = static_cast<unsigned char>(g);
            o[2] = static_cast<unsigned char>(b);
            o[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a full disk can still show up as a failed
    // close.
    const bool ok = std::fclose(f) == 0;
    if (!ok) Log::error("PngWriter: cannot finish " + path);
    return ok;
}

}  // namespace lirabelle
