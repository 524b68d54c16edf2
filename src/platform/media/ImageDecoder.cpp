/*
 * Decodes PNG and JPEG pictures from memory or a file into textures of premultiplied 0xAARRGGBB
 * pixels, shrunk to a maximum side when one is given. decode chooses the decoder by the leading
 * bytes; each decoder checks the declared size against the limits before it allocates pixels, and
 * passes them to finish, which makes the texture and resamples it if needed. Resampling halves by
 * averages and ends with a bilinear pass, which is why premultiply runs before it. Failures are
 * logged and returned as a result with an error text.
 */
#include "platform/media/ImageDecoder.hpp"

#include <png.h>
#include <turbojpeg.h>
#include <pixman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// Nothing the game reads legitimately comes close; refuse before reading it all.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

DecodeResult failure(std::string_view name, std::string message) {
    DecodeResult r;
    r.error = std::string(name.empty() ? "picture" : name) + ": " + message;
    Log::error("image decoder: " + r.error);
    return r;
}

std::string dims(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Empty when the declared size is acceptable, else why not.
std::string checkDeclared(int w, int h, const DecodeLimits& limits) {
    // Tested first, because the casts to unsigned in the pixel count below would turn a negative
    // side into a huge one.
    if (w <= 0 || h <= 0) {
        return "declares an empty size " + dims(w, h);
    }
    if (w > limits.maxDeclaredSide || h > limits.maxDeclaredSide) {
        return "declared size " + dims(w, h) + " exceeds the limit of " +
               std::to_string(limits.maxDeclaredSide) + " pixels a side";
    }
    // The product is taken in 64 bits: 65536 x 65536 is 2^32, which does not fit in 32.
    if (static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > limits.maxDeclaredPixels) {
        return "declared size " + dims(w, h) + " exceeds the limit of " +
               std::to_string(limits.maxDeclaredPixels) + " pixels";
    }
    return {};
}

DecodeResult finish(std::string_view name, int srcW, int srcH, int w, int h,
                    std::vector<uint32_t> pixels, int maxSide) {
    auto tex = std::make_shared<Texture>(w, h, std::move(pixels));
    // The fitted size follows the declared size: a JPEG read at a reduced scale has sides
    // rounded up by the scaling, which would round the fitted side differently.
    int fw = w, fh = h;
    ImageDecoder::fittedSize(srcW, srcH, maxSide, fw, fh);
    if (fw != w || fh != h) {
        tex = ImageDecoder::resample(*tex, fw, fh);
    }
    tex->setSource(std::string(name));
    DecodeResult r;
    r.texture = std::move(tex);
    r.sourceWidth = srcW;
    r.sourceHeight = srcH;
    return r;
}

DecodeResult decodePng(std::span<const uint8_t> bytes, int maxSide, std::string_view name,
                       const DecodeLimits& limits) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified interface requires a zeroed structure with the version set before
    // reading begins, and rejects another version.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string msg = image.message;
        png_image_free(&image);
        return failure(name, "not a readable PNG (" + msg + ")");
    }
    // Capped at the largest int, so that a huge unsigned side cannot turn negative in the cast.
    const int w = static_cast<int>(std::min<png_uint_32>(image.width, 0x7fffffff));
    const int h = static_cast<int>(std::min<png_uint_32>(image.height, 0x7fffffff));
    std::string bad = checkDeclared(w, h, limits);
    // A PNG is decoded at its full size whatever maxSide is, so the limit on decoded pixels
    // applies to the declared size.
    if (bad.empty() && static_cast<uint64_t>(w) * static_cast<uint64_t>(h) > limits.maxFullPixels) {
        bad = "declared size " + dims(w, h) + " is too large to decode";
    }
    if (!bad.empty()) {
        png_image_free(&image);
        return failure(name, bad);
    }
    // The byte order is chosen so that each pixel, read as a native uint32_t, is 0xAARRGGBB on
    // either kind of machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    std::vector<uint32_t> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    } catch (const std::bad_alloc&) {
        // The read has begun but not finished, so libpng's state must be freed on this way out
        // too.
        png_image_free(&image);
        return failure(name, "out of memory for " + dims(w, h));
    }
    if (!png_image_finish_read(&image, nullptr, pixels.data(), w * 4, nullptr)) {
        std::string msg = image.message;
        png_image_free(&image);
        return failure(name, "broken PNG data (" + msg + ")");
    }
    png_image_free(&image);
    // PNG stores colour not multiplied by alpha. Averaging such pixels in finish would let the
    // hidden colour of transparent ones bleed into the edges.
    ImageDecoder::premultiply(pixels.data(), pixels.size());
    return finish(name, w, h, w, h, std::move(pixels), maxSide);
}

// Owns the decompressor, so that each early return in decodeJpeg releases it. The handle is null
// when it could not be made, which the caller has to test.
struct TjHandle {
    tjhandle h = tjInitDecompress();
    ~TjHandle() {
        if (h) tjDestroy(h);
    }
};

DecodeResult decodeJpeg(std::span<const uint8_t> bytes, int maxSide, std::string_view name,
                        const DecodeLimits& limits) {
    TjHandle tj;
    if (!tj.h) {
        return failure(name, "cannot start the JPEG decoder");
    }
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(tj.h, data, size, &w, &h, &subsamp, &colorspace) != 0) {
        return failure(name, std::string("not a readable JPEG (") + tjGetErrorStr2(tj.h) + ")");
    }
    // A JPEG is decoded at a reduced DCT scale when a maximum side is asked for, so its
    // pixel limit applies to what is decoded, not to what the file declares: a camera's
    // 8000 x 8000 photo becomes a 2000 x 2000 picture in memory. The side limit stays.
    DecodeLimits sideOnly = limits;
    // Lifts only the pixel limit for this check; the original limit is applied below to the scaled
    // size.
    sideOnly.maxDeclaredPixels = UINT64_MAX;
    if (std::string bad = checkDeclared(w, h, sideOnly); !bad.empty()) {
        return failure(name, bad);
    }
    // The smallest DCT scaling of 1/2, 1/4 or 1/8 (the ones with fast code) whose result
    // still covers maxSide; the exact size comes from the final resample.
    int scaledW = w, scaledH = h;
    if (maxSide > 0 && std::max(w, h) > maxSide) {
        int n = 0;
        tjscalingfactor* factors = tjGetScalingFactors(&n);
        for (int i = 0; i < n; ++i) {
            const int sw = TJSCALED(w, factors[i]);
            const int sh = TJSCALED(h, factors[i]);
            if (factors[i].num != 1) continue;
            // Keeps the smallest area whose longer side still reaches maxSide, so the later
            // resample only shrinks. For 4000 x 3000 and maxSide 900, 1/2 gives 2000 x 1500, 1/4
            // gives 1000 x 750 and 1/8, at 500 x 375, is too small; 1000 x 750 is decoded and
            // finish brings it to 900 x 675.
            if (std::max(sw, sh) >= maxSide && static_cast<int64_t>(sw) * sh < static_cast<int64_t>(scaledW) * scaledH) {
                scaledW = sw;
                scaledH = sh;
            }
        }
    }
    const uint64_t decodedPixels = static_cast<uint64_t>(scaledW) * static_cast<uint64_t>(scaledH);
    if (decodedPixels > limits.maxDeclaredPixels) {
        return failure(name, "declared size " + dims(w, h) + " exceeds the limit of " +
                                 std::to_string(limits.maxDeclaredPixels) + " pixels");
    }
    if (decodedPixels > limits.maxFullPixels) {
        return failure(name, "declared size " + dims(w, h) + " is too large to decode");
    }
    std::vector<uint32_t> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(scaledW) * static_cast<std::size_t>(scaledH));
    } catch (const std::bad_alloc&) {
        return failure(name, "out of memory for " + dims(scaledW, scaledH));
    }
    // The same native 0xAARRGGBB layout as for PNG. The decoder fills alpha with 255, so the
    // pixels need no premultiplying.
    const int pf = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;
    if (tjDecompress2(tj.h, data, size, reinterpret_cast<unsigned char*>(pixels.data()), scaledW,
                      scaledW * 4, scaledH, pf, 0) != 0) {
        const std::string msg = tjGetErrorStr2(tj.h);
        // Minor damage (stray bytes between markers) still yields the whole picture;
        // missing data does not.
        const bool warningOnly = tjGetErrorCode(tj.h) == TJERR_WARNING &&
                                 msg.find("Premature end") == std::string::npos;
        if (!warningOnly) {
            return failure(name, "broken JPEG data (" + msg + ")");
        }
        Log::warning("image decoder: " + std::string(name) + ": " + msg);
    }
    // Passes the declared size beside the decoded one: the first sets the fitted size and is
    // reported as the source size, the second describes the pixel buffer.
    return finish(name, w, h, scaledW, scaledH, std::move(pixels), maxSide);
}

}  // namespace

// Looks only at the signature, so a match does not mean that the rest can be decoded. The length
// is tested before the bytes, which makes short or empty input Unknown.
ImageDecoder::Format ImageDecoder::sniff(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) {
        return Format::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

DecodeResult ImageDecoder::decode(std::span<const uint8_t> bytes, int maxSide, std::string_view name,
                                  const DecodeLimits& limits) {
    switch (sniff(bytes)) {
        case Format::Png: return decodePng(bytes, maxSide, name, limits);
        case Format::Jpeg: return decodeJpeg(bytes, maxSide, name, limits);
        case Format::Unknown: break;
    }
    return failure(name, bytes.empty() ? "no data" : "not a PNG or JPEG picture");
}

DecodeResult ImageDecoder::decodeFile(const std::string& path, int maxSide, const DecodeLimits& limits) {
    // Opened at the end, so that tellg gives the file's size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return failure(path, "cannot open the file");
    }
    const std::streamoff end = in.tellg();
    // tellg gives -1 on failure; that is caught before the cast, which would make it an enormous
    // size.
    if (end < 0 || static_cast<std::uintmax_t>(end) > kMaxFileBytes) {
        return failure(path, "file is unreadable or larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }
    std::vector<uint8_t> bytes(static_cast<std::size_t>(end));
    in.seekg(0);
    // An empty file passes here with zero bytes read, and decode then reports "no data".
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return failure(path, "cannot read the file");
    }
    return decode(bytes, maxSide, path, limits);
}

void ImageDecoder::fittedSize(int w, int h, int maxSide, int& outW, int& outH) {
    outW = w;
    outH = h;
    // Pictures that already fit are never enlarged, and a maxSide of 0 or less means no limit.
    if (maxSide <= 0 || w <= 0 || h <= 0 || std::max(w, h) <= maxSide) {
        return;
    }
    if (w >= h) {
        outW = maxSide;
        // Doubling, adding 1 and halving rounds to the nearest: 1000 x 336 for maxSide 100 gives
        // 67, then 68, then 34, where the exact side is 33.6. The max keeps a very flat picture,
        // such as 5000 x 10, at 1 pixel instead of 0.
        outH = std::max(1, static_cast<int>(static_cast<int64_t>(h) * maxSide * 2 / w + 1) / 2);
    } else {
        outH = maxSide;
        outW = std::max(1, static_cast<int>(static_cast<int64_t>(w) * maxSide * 2 / h + 1) / 2);
    }
}

namespace {

// Half the size, each pixel the average of a 2 x 2 block (an odd last row or column is
// dropped).
std::vector<uint32_t> halve(const uint32_t* src, int w, int h, int& outW, int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<uint32_t> out(static_cast<std::size_t>(outW) * outH);
    for (int y = 0; y < outH; ++y) {
        const uint32_t* r0 = src + static_cast<std::size_t>(std::min(2 * y, h - 1)) * w;
        // The clamp matters when the source is a single row high: both rows of the block are then
        // row 0. The columns below are treated alike.
        const uint32_t* r1 = src + static_cast<std::size_t>(std::min(2 * y + 1, h - 1)) * w;
        uint32_t* o = out.data() + static_cast<std::size_t>(y) * outW;
        for (int x = 0; x < outW; ++x) {
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            // Two channels per 32-bit lane: 0x00AA00GG and 0x00RR00BB, sums fit in 10 bits.
            const uint32_t hi = ((a >> 8) & 0x00FF00FFu) + ((b >> 8) & 0x00FF00FFu) + ((c >> 8) & 0x00FF00FFu) +
                                ((d >> 8) & 0x00FF00FFu) + 0x00020002u;
            // The 2 added to each lane makes the division by 4 round to the nearest: values 1, 1,
            // 1 and 0 sum to 3, and (3 + 2) >> 2 is 1.
            const uint32_t lo = (a & 0x00FF00FFu) + (b & 0x00FF00FFu) + (c & 0x00FF00FFu) + (d & 0x00FF00FFu) +
                                0x00020002u;
            // The shift by 2 moves low bits of the upper lane into the top of the lower one; the
            // masks remove them before the lanes are joined.
            o[x] = (((hi >> 2) & 0x00FF00FFu) << 8) | ((lo >> 2) & 0x00FF00FFu);
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::resample(const Texture& source, int w, int h) {
    auto out = std::make_shared<Texture>(w, h);
    if (source.empty() || w <= 0 || h <= 0) {
        return out;
    }
    out->setSource(source.source());
    out->setReadable(source.readable());
    // Halving by box averages until the rest is less than a factor of two, which a
    // bilinear pass then covers without skipping source pixels.
    std::vector<uint32_t> reduced;
    const uint32_t* px = source.pixels().data();
    int sw = source.width(), sh = source.height();
    // Goes on only while both sides can be halved without falling below the target. From 1000 x
    // 800 to 200 x 160 it makes 500 x 400, then 250 x 200, and leaves a factor of 1.25 to the
    // bilinear pass.
    while (sw >= 2 * w && sh >= 2 * h) {
        int nw = 0, nh = 0;
        // px may point into reduced itself: halve fills a new vector before the assignment lets
        // the old one go, and px must then be set to the new data.
        reduced = halve(px, sw, sh, nw, nh);
        px = reduced.data();
        sw = nw;
        sh = nh;
    }
    // An exact power of two needs no filtering; 400 x 400 to 200 x 200 ends here after one
    // halving.
    if (sw == w && sh == h) {
        std::copy(px, px + static_cast<std::size_t>(w) * h, out->pixels().begin());
        return out;
    }
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, sh, const_cast<uint32_t*>(px), sw * 4);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, out->pixels().data(), w * 4);
    pixman_transform_t t;
    // pixman's transform maps destination to source coordinates, so the scale is source over
    // target: 1.25 for 250 to 200.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(sw) / w),
                                pixman_double_to_fixed(static_cast<double>(sh) / h));
    pixman_image_set_transform(src, &t);
    // Repeats the edge pixels for samples that fall outside the source; without it they would be
    // transparent and fade the picture's border.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, w, h);
    // Releases only pixman's wrappers; the pixels still belong to the vectors and textures they
    // were made over.
    pixman_image_unref(src);
    pixman_image_unref(dst);
    return out;
}

void ImageDecoder::premultiply(uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        // Opaque pixels are unchanged by the multiplication, so they are skipped.
        if (a == 255) continue;
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        auto mul = [a](uint32_t c) {
            // Divides by 255 with rounding, using only shifts: for c 200 and a 128, t is 25728,
            // and (25728 + 100) >> 8 is 100, where the exact value is 100.39.
            const uint32_t t = c * a + 128;
            return (t + (t >> 8)) >> 8;
        };
        pixels[i] = (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
    }
}

}  // namespace lirabelle
