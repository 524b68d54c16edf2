// Decodes PNG and JPEG pictures (from bytes or a file) into premultiplied textures,
// optionally scaled down so the longest side fits a maximum. Stateless; the resource
// store, the photo gallery and the background picker call it.
// Failures are reported as an error result (never thrown): the texture is null and
// error() says why. Every failure is also written to the platform log.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/media/Texture.hpp"

namespace lirabelle {

// Guards checked against the dimensions a file declares, before any pixel buffer is
// allocated. The defaults accept 48-megapixel camera photos and refuse anything larger.
// A JPEG asked for with a maximum side is read at a reduced scale, and its pixel limits
// count the pixels of that scale: such a file can be refused whole yet accepted fitted.
struct DecodeLimits {
    int maxDeclaredSide = 16384;
    uint64_t maxDeclaredPixels = 50'000'000;
    // PNG has no decode-time scaling, so its full picture is in memory at once.
    uint64_t maxFullPixels = 50'000'000;
};

struct DecodeResult {
    std::shared_ptr<Texture> texture;  // null on failure
    std::string error;                 // empty on success
    int sourceWidth = 0;               // as declared by the file
    int sourceHeight = 0;

    bool ok() const { return texture != nullptr; }
    explicit operator bool() const { return ok(); }
};

class ImageDecoder {
public:
    enum class Format { Unknown, Png, Jpeg };

    static Format sniff(std::span<const uint8_t> bytes);

    // maxSide <= 0 keeps the picture's own size; otherwise the longest side of the
    // result is exactly maxSide when the picture is larger (never scaled up).
    // `name` only labels error messages and becomes the texture's source().
    static DecodeResult decode(std::span<const uint8_t> bytes, int maxSide = 0,
                               std::string_view name = {}, const DecodeLimits& limits = {});
    static DecodeResult decodeFile(const std::string& path, int maxSide = 0,
                                   const DecodeLimits& limits = {});

    // The size a w x h picture gets when fitted to maxSide (unchanged when it fits).
    static void fittedSize(int w, int h, int maxSide, int& outW, int& outH);

    // A copy of `source` resampled to w x h; shrinking averages every source pixel.
    static std::shared_ptr<Texture> resample(const Texture& source, int w, int h);

    // Straight (non-premultiplied) 8-bit alpha to premultiplied, in place, for a buffer
    // whose uint32 values are 0xAARRGGBB.
    static void premultiply(uint32_t* pixels, std::size_t count);
};

}  // namespace lirabelle
