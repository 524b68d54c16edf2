// Feeds arbitrary bytes to the picture decoder, with and without scaling.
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
    const std::span<const uint8_t> bytes(data, size);
    auto full = lirabelle::ImageDecoder::decode(bytes, 0, "fuzz", limits);
    auto fitted = lirabelle::ImageDecoder::decode(bytes, 37, "fuzz", limits);
    if (full.ok() != fitted.ok()) __builtin_trap();
    if (fitted.ok() && (fitted.texture->width() > 37 || fitted.texture->height() > 37)) __builtin_trap();
    return 0;
}
