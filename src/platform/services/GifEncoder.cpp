/*
 * Turns RGBA frames into an animated GIF in two stages. First several threads reduce each frame to
 * a palette of its own and one index per pixel, with no output written. Then the calling thread
 * alone writes the frames in order through giflib, whose bytes go to the caller's write function.
 * An empty string means success and any other result is the message to show; cancelling is checked
 * between frames in both stages.
 */
#include "platform/services/GifEncoder.hpp"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

namespace lirabelle {

namespace {

// One frame after reduction: a byte per pixel, row by row, each an index into the palette.
struct Quantised {
    std::vector<uint8_t> indices;
    std::vector<GifColorType> palette;
};

// One frame through the quantiser; an empty string when it worked.
std::string quantise(const GifEncoder::Frame& frame, const GifEncoder::Settings& s, Quantised& out) {
    // Each call makes its own quantiser objects, so threads working on different frames share none
    // of them.
    liq_attr* attr = liq_attr_create();
    if (!attr) return "the quantiser could not start";
    // A minimum of 0 means a frame is not refused for poor quality; colorQuality sets just the
    // upper target.
    liq_set_quality(attr, 0, std::clamp(s.colorQuality, 0, 100));
    liq_set_speed(attr, 8);
    std::string error;
    liq_image* image = liq_image_create_rgba(attr, frame.data(), s.width, s.height, 0);
    // Starts null so the clean-up at the end can tell whether there is a result to destroy,
    // whichever step failed.
    liq_result* result = nullptr;
    if (!image) {
        error = "the quantiser refused a frame";
    } else if (liq_image_quantize(image, attr, &result) != LIQ_OK) {
        error = "a frame could not be quantised";
    } else {
        // The dithering level must be set before the remapping, which is the step that applies it.
        liq_set_dithering_level(result, std::clamp(s.dithering, 0.0f, 1.0f));
        out.indices.resize(static_cast<std::size_t>(s.width) * s.height);
        if (liq_write_remapped_image(result, image, out.indices.data(), out.indices.size()) != LIQ_OK) {
            error = "a frame could not be remapped";
        } else {
            // Read after the remapping, which may still adjust the colours. The alpha of an entry
            // is left out, as a GIF palette has none.
            const liq_palette* pal = liq_get_palette(result);
            out.palette.resize(pal->count);
            for (unsigned i = 0; i < pal->count; ++i) out.palette[i] = {pal->entries[i].r, pal->entries[i].g, pal->entries[i].b};
        }
    }
    if (result) liq_result_destroy(result);
    if (image) liq_image_destroy(image);
    liq_attr_destroy(attr);
    return error;
}

struct Output {
    const GifEncoder::Write* write;
    bool failed = false;
};

// giflib's output callback. A short write is noted in Output so that encode() can name the disk as
// the likely cause instead of giving giflib's general message.
int writeBytes(GifFileType* gif, const GifByteType* data, int size) {
    auto* out = static_cast<Output*>(gif->UserData);
    const std::size_t n = (*out->write)(data, static_cast<std::size_t>(size));
    if (n != static_cast<std::size_t>(size)) out->failed = true;
    return static_cast<int>(n);
}

// A null pointer means the encode cannot be cancelled. Relaxed order is enough because no other
// data depends on the flag.
bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

}  // namespace

int GifEncoder::delayCentiseconds(int index, int framesPerSecond) {
    // Each delay is the difference of two rounded times, so rounding errors do not add up. At 30
    // frames per second the frames end at 3, 7 and 10, giving delays of 3, 4 and 3; rounding each
    // alone would give 9 in all. Rates below 1 count as 1.
    const double fps = std::max(framesPerSecond, 1);
    return static_cast<int>(std::lround(100.0 * (index + 1) / fps) - std::lround(100.0 * index / fps));
}

std::string GifEncoder::encode(const std::vector<Frame>& frames, const Settings& s, const Write& write,
                               const Progress& progress, const std::atomic<bool>* cancel) {
    if (frames.empty()) return "there are no frames to save";
    // GIF stores width and height in 16 bits, hence the upper limit.
    if (s.width <= 0 || s.height <= 0 || s.width > 65535 || s.height > 65535) return "the clip has no valid size";
    // The cast comes first so that the product is computed in size_t and not in int. The quantiser
    // reads this many bytes per frame without knowing the buffer's length, so every frame is
    // checked.
    const std::size_t bytes = static_cast<std::size_t>(s.width) * s.height * 4;
    for (const Frame& f : frames)
        if (f.size() != bytes) return "a frame does not have the clip's size";

    // Quantising is most of the work: 90% of the progress, told from this thread only.
    std::vector<Quantised> quantised(frames.size());
    std::atomic<std::size_t> nextFrame{0};
    std::atomic<std::size_t> doneFrames{0};
    std::atomic<bool> failed{false};
    std::mutex errorMutex;
    std::string error;
    auto work = [&](bool tell) {
        float told = 0.0f;
        for (;;) {
            if (failed.load() || cancelled(cancel)) return;
            // The counter gives each index to one thread, so the slots of quantised need no lock.
            const std::size_t i = nextFrame.fetch_add(1);
            if (i >= frames.size()) return;
            std::string e = quantise(frames[i], s, quantised[i]);
            if (!e.empty()) {
                std::lock_guard lock(errorMutex);
                // The first error is kept; failed then stops the other threads before they take
                // another frame.
                if (error.empty()) error = std::move(e);
                failed = true;
                return;
            }
            const std::size_t done = doneFrames.fetch_add(1) + 1;
            // With 5 of 10 frames done this is 0.45. The count covers all threads, and told keeps
            // the reported value rising.
            const float fraction = 0.9f * static_cast<float>(done) / static_cast<float>(frames.size());
            if (tell && progress && fraction > told) {
                told = fraction;
                progress(fraction);
            }
        }
    };
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread works too: 4 threads means 3 helpers, and 1 or less
    // means none.
    for (int t = 1; t < std::max(s.threads, 1); ++t) helpers.emplace_back(work, false);
    work(true);
    // After the joins quantised and error can be read without a lock.
    for (std::thread& t : helpers) t.join();
    if (cancelled(cancel)) return "the save was cancelled";
    if (failed) return error;
    // A helper may have finished the last frame, so the end of this stage is told here in any
    // case.
    if (progress) progress(0.9f);

    Output out{&write};
    int gifError = 0;
    GifFileType* gif = EGifOpen(&out, writeBytes, &gifError);
    if (!gif) return std::string("the GIF writer could not start: ") + GifErrorString(gifError);
    EGifSetGifVersion(gif, true);
    // There is no global palette, since every frame brings its own.
    bool ok = EGifPutScreenDesc(gif, s.width, s.height, 8, 0, nullptr) == GIF_OK;
    if (ok) {
        // The loop count (the NETSCAPE2.0 application block).
        const unsigned char loop[3] = {1, static_cast<unsigned char>(s.repeat & 0xFF),
                                       static_cast<unsigned char>((s.repeat >> 8) & 0xFF)};
        // The count is written low byte first: 300 becomes 44 and 1. A count of 0 means looping
        // forever.
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
             EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (std::size_t i = 0; ok && i < quantised.size(); ++i) {
        // ok stays true here; the cancel is found again after the file is closed and takes
        // precedence there.
        if (cancelled(cancel)) break;
        GraphicsControlBlock gcb{};
        // Each frame covers the whole picture, so the one before it need not be cleared.
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCentiseconds(static_cast<int>(i), s.framesPerSecond);
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const std::size_t extLen = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLen), ext) == GIF_OK;
        const Quantised& q = quantised[i];
        // A GIF palette holds a power of two colours.
        std::vector<GifColorType> colours = q.palette;
        // The size is rounded up to a power of two and filled with black: 200 colours need 8 bits
        // and become 256 entries, while a single colour still gets 2. The added entries are not
        // used by any pixel.
        const int bits = std::max(1, GifBitSize(static_cast<int>(std::max<std::size_t>(colours.size(), 2))));
        colours.resize(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});
        ColorMapObject* map = ok ? GifMakeMapObject(1 << bits, colours.data()) : nullptr;
        ok = ok && map && EGifPutImageDesc(gif, 0, 0, s.width, s.height, false, map) == GIF_OK;
        for (int y = 0; ok && y < s.height; ++y)
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(q.indices.data()) + static_cast<std::size_t>(y) * s.width,
                             s.width) == GIF_OK;
        // giflib keeps its own copy of the map, so this one is freed on success and on failure.
        if (map) GifFreeMapObject(map);
        if (ok && progress) progress(0.9f + 0.1f * static_cast<float>(i + 1) / static_cast<float>(quantised.size()));
    }
    // Saved first, because closing frees gif. The close also runs after a failure or a cancel, to
    // release giflib's memory.
    const int lastError = gif->Error;
    int closeError = 0;
    const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
    // The most specific reason comes first, since a cancel or a short write can also show up as a
    // general giflib error.
    if (cancelled(cancel)) return "the save was cancelled";
    if (out.failed) return "the file could not be written whole (is the disk full?)";
    if (!ok) return std::string("the GIF writer failed: ") + GifErrorString(lastError);
    if (!closed) return std::string("the GIF writer failed: ") + GifErrorString(closeError);
    return {};
}

}  // namespace lirabelle
