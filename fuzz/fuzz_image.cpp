// Feeds arbitrary bytes to the picture decoder, with and without scaling.
// A JPEG's pixel limit counts what is decoded, so a file over the limit is refused at
// full size yet accepted when fitted (read at a reduced scale); apart from that the two
// decodes must agree, and a fitted picture follows the fitted-size rule exactly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/Log.hpp"
#include "platform/media/ImageDecoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        lirabelle::Log::setQuiet(true);
        return true;
    }();
    (void)quiet;
    lirabelle::Log::clearLines();
    lirabelle::DecodeLimits limits;
    limits.maxDeclaredPixels = 4'000'000;  // keeps each run quick; the checks are the same
    limits.maxFullPixels = 4'000'000;
    constexpr int kSide = 37;
    const std::span<const uint8_t> bytes(data, size);
    auto full = lirabelle::ImageDecoder::decode(bytes, 0, "fuzz", limits);
    auto fitted = lirabelle::ImageDecoder::decode(bytes, kSide, "fuzz", limits);
    // Whatever decodes whole also decodes fitted.
    if (full.ok() && !fitted.ok()) __builtin_trap();
    if (fitted.ok() && !full.ok()) {
        // Only a JPEG over the pixel limit at its declared size may pass fitted alone.
        const uint64_t declared = static_cast<uint64_t>(fitted.sourceWidth) * static_cast<uint64_t>(fitted.sourceHeight);
        const bool overLimit = declared > std::min(limits.maxDeclaredPixels, limits.maxFullPixels);
        if (lirabelle::ImageDecoder::sniff(bytes) != lirabelle::ImageDecoder::Format::Jpeg || !overLimit) {
            __builtin_trap();
        }
    }
    if (full.ok()) {
        if (full.texture->width() != full.sourceWidth || full.texture->height() != full.sourceHeight) __builtin_trap();
        if (fitted.sourceWidth != full.sourceWidth || fitted.sourceHeight != full.sourceHeight) __builtin_trap();
    }
    if (fitted.ok()) {
        int w = 0, h = 0;
        lirabelle::ImageDecoder::fittedSize(fitted.sourceWidth, fitted.sourceHeight, kSide, w, h);
        if (fitted.texture->width() != w || fitted.texture->height() != h) __builtin_trap();
        if (w > kSide || h > kSide) __builtin_trap();
    }
    return 0;
}
