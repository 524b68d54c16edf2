// Compositor, capture and codec figures, each beside a baseline measured in the same run.
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <turbojpeg.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/ImageDecoder.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/ScreenCapture.hpp"

using namespace lirabelle;

namespace {

// The capture rectangles further down are written out as 0, 499, 1080 x 1421, and 499 + 1421 =
// 1920, so they end exactly on the frame's edge. A smaller frame here means changing those numbers
// as well.
constexpr int kW = 1080, kH = 1920;
// layerTextures makes this many pictures and figureList indexes them by layer, so both loops must
// share the one count.
constexpr int kLayers = 40;

// A typical layer: an opaque blob with a soft edge in a transparent 600 x 800 picture.
std::shared_ptr<Texture> layerTexture(int seed) {
    const int w = 600, h = 800;
    std::vector<uint32_t> px(static_cast<std::size_t>(w) * h, 0);
    // The remainders by 7, 5, 3 and 4 share no factor, so the blob's centre and radii only repeat
    // together after 420 seeds. The 40 layers therefore all have different outlines.
    const double cx = w / 2.0 + (seed % 7) * 10, cy = h / 2.0 + (seed % 5) * 12;
    const double rx = 220 + (seed % 3) * 30, ry = 300 + (seed % 4) * 25;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance scaled by the radii: 0 at the centre, 1 on the ellipse's edge, more outside
            // it.
            const double d = std::hypot((x - cx) / rx, (y - cy) / ry);
            // Full cover up to d = 0.975, then a straight fall to 0 at d = 1. With rx = 220 the
            // soft edge is about 5.5 pixels wide along x; at d = 0.9875 the cover is 0.5.
            const double cover = std::clamp((1.0 - d) * 40.0, 0.0, 1.0);
            const uint32_t a = static_cast<uint32_t>(cover * 255.0);
            // Colour is stored premultiplied, as pixman's OVER expects, so no channel may exceed
            // alpha. With a = 127 a base value of 200 becomes 200 * 127 / 255 = 99, and blue, at
            // three quarters of that, 74.
            const uint32_t g = static_cast<uint32_t>(((x * 3 + y + seed * 17) % 200 + 40) * a / 255);
            px[static_cast<std::size_t>(y) * w + x] = (a << 24) | (g << 16) | (g << 8) | (g * 3 / 4);
        }
    return std::make_shared<Texture>(w, h, std::move(px));
}

const std::vector<std::shared_ptr<Texture>>& layerTextures() {
    // Made on the first call and kept for the whole program. Each benchmark reaches it while
    // preparing its lists, before the timed loop, so making the pictures is never part of a
    // figure.
    static const auto textures = [] {
        std::vector<std::shared_ptr<Texture>> t;
        for (int i = 0; i < kLayers; ++i) t.push_back(layerTexture(i));
        return t;
    }();
    return textures;
}

// 40 tinted layers at scale 0.75, every fourth mirrored, spread around the middle.
DrawList figureList(double offsetX = 0.0, uint64_t firstId = 1) {
    DrawList list;
    const auto& tex = layerTextures();
    for (int i = 0; i < kLayers; ++i) {
        // 315 is (1080 - 600 * 0.75) / 2, which centres a scaled layer across the frame before the
        // small per-layer shifts.
        const double x = 315 + (i % 5) * 20 + offsetX, y = 500 + (i % 8) * 15;
        Affine2D t = Affine2D::translate(x, y) * Affine2D::scale(0.75, 0.75);
        // A negative x scale makes the picture extend to the left of its origin, so the origin
        // moves right by the scaled width, 600 * 0.75 = 450. Layer 0 then starts at 765 and covers
        // 315 to 765, the same box as unmirrored.
        if (i % 4 == 0) t = Affine2D::translate(x + 450, y) * Affine2D::scale(-0.75, 0.75);
        DrawCommand c = DrawCommand::sprite(firstId + i, tex[i], {0, 0, 600, 800}, t);
        // Every layer gets its own tint, and none is white, so the tinting work can't be skipped
        // for any of them. All channels stay within 0 to 1 for 40 layers: red ends at 0.99, green
        // at 0.51.
        c.tint = {0.6f + 0.01f * i, 0.9f - 0.01f * i, 0.5f + 0.005f * i, 1.0f};
        list.push_back(c);
    }
    return list;
}

// pixman's transform leads from destination pixels back to source pixels, the reverse of a draw
// command's, hence the inverse. For scale 0.75 at x = 315 the first row becomes 1.333, 0, -420.
// The last row stays 0, 0, 1 from the identity, which keeps the mapping affine.
pixman_transform_t pixmanTransform(const Affine2D& m) {
    const Affine2D inv = m.inverse();
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(inv.a);
    t.matrix[0][1] = pixman_double_to_fixed(inv.c);
    t.matrix[0][2] = pixman_double_to_fixed(inv.tx);
    t.matrix[1][0] = pixman_double_to_fixed(inv.b);
    t.matrix[1][1] = pixman_double_to_fixed(inv.d);
    t.matrix[1][2] = pixman_double_to_fixed(inv.ty);
    return t;
}

// The same draw list straight to pixman: per layer, the tinted source into a scratch
// picture of its box, then laid over the frame (the exact result of a colour tint).
enum class TintMode { TwoPass, SinglePass, None };

// Takes lists of sprites only, since each command's texture is read without a check, and the frame
// must be kW x kH because the boxes are clipped to that size. It sets the transform and filter on
// the texture's own pixman image, which other lists share.
void pixmanDirect(const DrawList& list, pixman_image_t* frame, std::vector<uint32_t>& scratch, TintMode mode) {
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    pixman_box32_t all{0, 0, kW, kH};
    // SRC replaces what the previous iteration left, so each run starts from the same opaque black
    // frame.
    pixman_image_fill_boxes(PIXMAN_OP_SRC, frame, &black, 1, &all);
    for (const auto& c : list) {
        pixman_image_t* src = c.texture->pixmanImage();
        const pixman_transform_t t = pixmanTransform(c.transform);
        pixman_image_set_transform(src, &t);
        pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // All four corners are mapped because a mirrored layer has its left edge at the
        // transformed right corner; taking the smallest and largest gives the box whatever the
        // transform.
        double xs[4], ys[4];
        c.transform.apply(0, 0, xs[0], ys[0]);
        c.transform.apply(c.width, 0, xs[1], ys[1]);
        c.transform.apply(0, c.height, xs[2], ys[2]);
        c.transform.apply(c.width, c.height, xs[3], ys[3]);
        // One pixel is added on each side for the bilinear filter's blend at the edges, then the
        // box is cut to the frame. Layer 0 covers 315 to 765 by 500 to 1100, so its box is 314 to
        // 766 by 499 to 1101, or 452 x 602.
        const int x0 = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - 1);
        const int x1 = std::min(kW, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) + 1);
        const int y1 = std::min(kH, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + 1);
        const int w = x1 - x0, h = y1 - y0;
        // pixman colours have 16 bits a channel, so 0.6 becomes 39321. Alpha is fixed at opaque
        // and the command's own tint alpha is not read; figureList sets it to 1.
        const pixman_color_t tint{static_cast<uint16_t>(c.tint.r * 65535), static_cast<uint16_t>(c.tint.g * 65535),
                                  static_cast<uint16_t>(c.tint.b * 65535), 0xFFFF};
        pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
        // With component alpha each mask channel multiplies its own source channel. Without it
        // only the mask's alpha would count, and as that is opaque the tint would have no effect.
        pixman_image_set_component_alpha(mask, 1);
        if (mode == TintMode::None) {
            // The source offset equals the destination offset, x0 and y0, because the transform
            // already leads from frame coordinates into the texture.
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, frame, x0, y0, 0, 0, x0, y0, w, h);
        } else if (mode == TintMode::SinglePass) {
            // The mask also weights how much of the frame is kept: under an opaque source pixel, a
            // red tint of 0.6 leaves 40% of the red that was there before.
            pixman_image_composite32(PIXMAN_OP_OVER, src, mask, frame, x0, y0, 0, 0, x0, y0, w, h);
        } else {
            // Must come before the image below is made, because growing the vector can move its
            // storage and pixman keeps the raw pointer it is given.
            scratch.resize(static_cast<std::size_t>(w) * h);
            pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratch.data(), w * 4);
            // SRC writes every pixel of the box, the transparent ones too, so nothing of the
            // previous layer remains in scratch. The tint is settled here, and the OVER that
            // follows blends with the layer's true alpha.
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, x0, y0, 0, 0, 0, 0, w, h);
            pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, frame, 0, 0, 0, 0, x0, y0, w, h);
            // Frees only pixman's wrapper; the pixels belong to scratch and are used again for the
            // next layer.
            pixman_image_unref(tmp);
        }
        pixman_image_unref(mask);
        // The texture outlives this call and is also drawn by the compositor under test, so the
        // transform goes back to none.
        pixman_image_set_transform(src, nullptr);
    }
}

// Each figure runs its own code and its baseline in alternation inside one benchmark, so
// both see the same machine load; the reported time is ours, the counters hold the
// baseline's and the ratio.
template <typename Ours, typename Base>
void paired(benchmark::State& state, Ours&& ours, Base&& base) {
    using clock = std::chrono::steady_clock;
    double oursTotal = 0.0, baseTotal = 0.0;
    long n = 0;
    for (auto _ : state) {
        // Odd iterations start with the baseline, so neither side always gains from caches the
        // other has just warmed.
        const bool baseFirst = n % 2 == 1;
        double tOurs = 0.0, tBase = 0.0;
        for (int k = 0; k < 2; ++k) {
            // Each side runs exactly once per iteration. For n = 0 the order is ours, base; for n
            // = 1, k = 0 gives true == true, so base runs first.
            const bool runBase = (k == 0) == baseFirst;
            const auto t0 = clock::now();
            if (runBase) base();
            else ours();
            const double dt = std::chrono::duration<double>(clock::now() - t0).count();
            (runBase ? tBase : tOurs) = dt;
        }
        oursTotal += tOurs;
        baseTotal += tBase;
        ++n;
        // Only our time counts towards MinTime, so the wall time of a benchmark is longer by all
        // the baseline's runs.
        state.SetIterationTime(tOurs);
    }
    if (n > 0) {
        // Seconds summed over the loop, turned into mean milliseconds to match the unit the
        // benchmarks are registered with.
        state.counters["baseline_ms"] = baseTotal / n * 1e3;
        // A ratio of totals, not a mean of per-iteration ratios, so one odd iteration weighs only
        // by its duration. Above 1 means ours is slower: 12 ms against 10 ms gives 1.2.
        state.counters["ratio"] = baseTotal > 0 ? oursTotal / baseTotal : 0.0;
    }
}

// The same layers sent straight to pixman with the given tinting.
void frame40Layers(benchmark::State& state, TintMode baseline) {
    Compositor comp(kW, kH);
    Frame frame(kW, kH);
    const DrawList list = figureList();
    std::vector<uint32_t> scratch;
    paired(
        state,
        [&] {
            // The list is the same in every iteration, so without this the compositor would find
            // nothing changed to repaint while the baseline draws the whole frame.
            comp.invalidate();
            comp.render(list);
            benchmark::DoNotOptimize(comp.frame().pixels().data());
        },
        [&] {
            pixmanDirect(list, frame.pixmanImage(), scratch, baseline);
            benchmark::DoNotOptimize(frame.pixels().data());
        });
}

void BM_Frame40Layers(benchmark::State& state) { frame40Layers(state, TintMode::TwoPass); }

// For reference only: one OVER with a component-alpha tint, which lets the background
// show through coloured tints, so it is not the same picture.
void BM_Frame40Layers_AgainstSinglePassTint(benchmark::State& state) { frame40Layers(state, TintMode::SinglePass); }

// For reference only: the same layers untinted, pixman's fastest path for them.
void BM_Frame40Layers_AgainstUntinted(benchmark::State& state) { frame40Layers(state, TintMode::None); }

// Three dressed characters (cached groups) and one sticker dragged 5 px a frame.
DrawList dragScene(int step) {
    DrawList list;
    list.push_back(DrawCommand::solid(1, kW, kH, {0.8f, 0.85f, 0.9f, 1.0f}, Affine2D::identity()));
    for (int k = 0; k < 3; ++k) {
        DrawList figure = figureList(0, 1000 * (k + 1));
        list.push_back(DrawCommand::group(10 + k, std::move(figure),
                                          Affine2D::translate(-330 + k * 330, 200 + k * 120) * Affine2D::scale(0.8, 0.8)));
    }
    // x goes from 100 to 595 and jumps back at step 100, so 100 lists cover the whole cycle. At
    // scale 0.3 the sticker is 180 x 240.
    DrawCommand sticker = DrawCommand::sprite(99, layerTextures()[3], {0, 0, 600, 800},
                                              Affine2D::translate(100 + (step % 100) * 5, 900) * Affine2D::scale(0.3, 0.3));
    list.push_back(sticker);
    return list;
}

void BM_DragSticker(benchmark::State& state) {
    // Each side has its own compositor, since one that had just drawn the step for the other would
    // have nothing left to do.
    Compositor comp(kW, kH), full(kW, kH);
    std::vector<DrawList> lists;
    // All lists are made ahead, so the figure holds rendering alone and not list building.
    for (int i = 0; i < 100; ++i) lists.push_back(dragScene(i));
    // Both first draw step 0 untimed, so the first timed frame is already a move within a drawn
    // scene.
    comp.render(lists[0]);
    full.render(lists[0]);
    // Each lambda advances its own counter, so both sides draw the same step in an iteration
    // whichever runs first.
    int step = 1, fullStep = 1;
    paired(
        state,
        [&] {
            comp.render(lists[step++ % 100]);
            benchmark::DoNotOptimize(comp.frame().pixels().data());
        },
        [&] {
            full.invalidate();
            full.render(lists[fullStep++ % 100]);
            benchmark::DoNotOptimize(full.frame().pixels().data());
        });
}

const Frame& sceneFrame() {
    // Static because the returned frame belongs to it. It is drawn once, and both capture
    // benchmarks then read the same pixels.
    static Compositor comp(kW, kH);
    static bool drawn = false;
    if (!drawn) {
        comp.render(dragScene(0));
        drawn = true;
    }
    return comp.frame();
}

// With a null buffer the library allocates the output, so each call ends with tjFree and the
// baseline includes that allocation. Quality 75 has to match the value given to the encoder on our
// side, or the ratio would compare different work.
void turboJpegAlone(tjhandle tj, const RgbImage& img) {
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // The pitch of width * 3 takes rows as packed without padding, 3240 bytes at 1080 pixels;
    // TJFLAG_BOTTOMUP reads the first row in memory as the lowest of the picture.
    tjCompress2(tj, img.bytes().data(), img.width(), img.width() * 3, img.height(), TJPF_RGB, &buf, &size, TJSAMP_420,
                75, TJFLAG_BOTTOMUP);
    benchmark::DoNotOptimize(buf);
    tjFree(buf);
}

void BM_CaptureEncode1080x1421(benchmark::State& state) {
    const Frame& frame = sceneFrame();
    // Read once outside the loop: the baseline only compresses, while our side also has to fetch
    // the pixels from the frame each time.
    const RgbImage img = ScreenCapture::readRect(frame, 0, 499, 1080, 1421);
    tjhandle tj = tjInitCompress();
    paired(
        state,
        [&] {
            auto jpg = ScreenCapture::encodeJpeg(frame, 0, 499, 1080, 1421, 75);
            benchmark::DoNotOptimize(jpg.data());
        },
        [&] { turboJpegAlone(tj, img); });
    tjDestroy(tj);
}

// Reading the rectangle into a 24-bit picture first, then encoding it.
void BM_CaptureEncode1080x1421_ThroughRgbPicture(benchmark::State& state) {
    const Frame& frame = sceneFrame();
    const RgbImage img = ScreenCapture::readRect(frame, 0, 499, 1080, 1421);
    tjhandle tj = tjInitCompress();
    paired(
        state,
        [&] {
            // Here the read is inside the timed part, so compared with the benchmark above the
            // difference is the cost of the intermediate picture.
            RgbImage captured = ScreenCapture::readRect(frame, 0, 499, 1080, 1421);
            auto jpg = ImageEncoder::encodeJpeg(captured, 75);
            benchmark::DoNotOptimize(jpg.data());
        },
        [&] { turboJpegAlone(tj, img); });
    tjDestroy(tj);
}

const std::vector<uint8_t>& photo4000x3000() {
    static const std::vector<uint8_t> jpg = [] {
        const int w = 4000, h = 3000;
        RgbImage img(w, h);
        // A fixed start value gives the same picture, and so the same JPEG, in every run.
        uint32_t noise = 12345;
        for (int y = 0; y < h; ++y) {
            uint8_t* row = img.row(y);
            for (int x = 0; x < w; ++x) {
                // The unsigned product wraps modulo 2^32 on purpose. The top two bits are used
                // because the low bits of such a generator repeat after very few steps; n is 0 to
                // 3.
                noise = noise * 1664525u + 1013904223u;
                const int n = static_cast<int>(noise >> 30);  // mild sensor noise
                row[x * 3] = static_cast<uint8_t>((x * 255 / w + n) & 0xFF);
                row[x * 3 + 1] = static_cast<uint8_t>((y * 255 / h + n) & 0xFF);
                const double d = std::hypot(x - 2000.0, y - 1500.0);
                // Rings around the centre, one about every 565 pixels (2 * pi * 90). The value
                // stays between 20 and 223, so it fits a byte without a mask.
                row[x * 3 + 2] = static_cast<uint8_t>(120 + 100 * std::sin(d / 90.0) + n);
            }
        }
        return ImageEncoder::encodeJpeg(img, 90);
    }();
    return jpg;
}

// Baseline: decoding at full size, the work without DCT scaling (before any resample).
void BM_DecodeJpeg4000x3000To1080(benchmark::State& state) {
    const auto& jpg = photo4000x3000();
    tjhandle tj = tjInitDecompress();
    // Allocated once outside the timing. Its size must cover the 4000 x 3000 photo, because the
    // decoder is told the pitch but never the buffer's length.
    std::vector<uint32_t> px(4000u * 3000u);
    paired(
        state,
        [&] {
            auto r = ImageDecoder::decode(jpg, 1080);
            benchmark::DoNotOptimize(r.texture.get());
        },
        [&] {
            // The pitch is in bytes, 4000 * 4 = 16000.
            tjDecompress2(tj, jpg.data(), jpg.size(), reinterpret_cast<unsigned char*>(px.data()), 4000, 16000, 3000,
                          TJPF_BGRA, 0);
            benchmark::DoNotOptimize(px.data());
        });
    tjDestroy(tj);
}

// The headline figure runs for at least two seconds of our own time, the others for one.
BENCHMARK(BM_Frame40Layers)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Frame40Layers_AgainstSinglePassTint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Frame40Layers_AgainstUntinted)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DragSticker)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CaptureEncode1080x1421)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CaptureEncode1080x1421_ThroughRgbPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DecodeJpeg4000x3000To1080)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps each figure's time and counters to print them beside their baselines at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double ours = 0, baseline = 0, ratio = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keeps the usual console table; the figures are gathered in addition to it.
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            // Under --benchmark_repetitions the runs are followed by their mean, median,
            // spread and coefficient of variation: the figure is the median; a single run
            // stands for itself until an aggregate of its repetitions comes.
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median") continue;
            // The bare function name, without the suffixes that MinTime and manual time add to the
            // full run name, because main looks figures up by it.
            std::string name = r.run_name.function_name;
            if (!aggregate && medians.count(name)) continue;
            if (aggregate) medians.insert(name);
            Figure f;
            // Given in the unit the benchmark was registered with. printFigure prints it as
            // milliseconds, so every benchmark here has to keep kMillisecond.
            f.ours = r.GetAdjustedRealTime();
            // In a median aggregate each counter is its own median, so the ratio printed need not
            // be exactly ours divided by baseline.
            if (auto it = r.counters.find("baseline_ms"); it != r.counters.end()) f.baseline = it->second.value;
            if (auto it = r.counters.find("ratio"); it != r.counters.end()) f.ratio = it->second.value;
            figures[name] = f;
        }
    }
    std::map<std::string, Figure> figures;
    std::set<std::string> medians;
};

void printFigure(const RatioReporter& rep, const char* what, const std::string& name, const char* aim) {
    const auto it = rep.figures.find(name);
    // A benchmark left out by --benchmark_filter has no entry, and its row is simply not printed.
    if (it == rep.figures.end()) return;
    std::printf("%-44s %9.2f ms  baseline %9.2f ms  ratio %5.2fx  (%s)\n", what, it->second.ours,
                it->second.baseline, it->second.ratio, aim);
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so it has to run before the benchmarks do.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // The name must be spelled exactly like the registered function; a renamed benchmark would
    // silently lose its row.
    printFigure(reporter, "40 tinted layers, full 1080 x 1920 frame", "BM_Frame40Layers",
                "baseline: the list straight to pixman; aim at most 1.15x");
    printFigure(reporter, "  against a single-pass tint (not the same)", "BM_Frame40Layers_AgainstSinglePassTint",
                "reference only");
    printFigure(reporter, "  against the layers untinted (not the same)", "BM_Frame40Layers_AgainstUntinted",
                "reference only");
    printFigure(reporter, "drag a sticker over three characters", "BM_DragSticker",
                "baseline: full redraw; aim under 8 ms a frame");
    printFigure(reporter, "capture and encode 1080 x 1421", "BM_CaptureEncode1080x1421",
                "baseline: libjpeg-turbo alone; aim at most 1.1x");
    printFigure(reporter, "  through a 24-bit picture", "BM_CaptureEncode1080x1421_ThroughRgbPicture", "reference");
    printFigure(reporter, "decode 4000 x 3000 JPEG to 1080", "BM_DecodeJpeg4000x3000To1080",
                "baseline: full-size decode");
    benchmark::Shutdown();
    return 0;
}
