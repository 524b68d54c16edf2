// The GIF recorder's clip: 4 s at 15 frames per second of 540 x 960 frames (the store's
// background picture with moving shapes over it, as a character being arranged would
// look), quantised and encoded by the encoder on two threads and on one, beside the 4 s the
// clip took to record (aim: under half of it) and beside ImageMagick's `convert` on the
// same frames as PNG files, measured in the same run. Also a screen taken into the ring,
// and the memory the ring holds at the default settings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ChildProcess.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/PngWriter.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/Texture.hpp"
#include "platform/services/GifEncoder.hpp"
#include "platform/services/GifRecorder.hpp"

using namespace lirabelle;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFps = 15;
constexpr int kFrames = 4 * kFps;
constexpr double kRecordedSeconds = 4.0;

// The store's background picture at w x h, as premultiplied opaque ARGB.
std::vector<uint32_t> background(int w, int h) {
    Log::setQuiet(true);
    Engine engine(EngineConfig{LIRABELLE_ASSETS_DIR});
    SpritePtr s = engine.resources().loadSprite("fondo1");
    if (!s || !s->texture) {
        std::fprintf(stderr, "bench_gif: no picture \"fondo1\" in %s\n", LIRABELLE_ASSETS_DIR);
        std::exit(1);
    }
    std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y) * w + x] =
                s->texture->pixel(s->rect.x + x * s->rect.w / w, s->rect.y + y * s->rect.h / h) | 0xFF000000u;
    return px;
}

// Frame i: the background with a soft disc and a hard-edged block moving over it.
std::vector<uint32_t> frameArgb(const std::vector<uint32_t>& bg, int w, int h, int i) {
    std::vector<uint32_t> px = bg;
    const int cx = w / 4 + (w / 2) * i / kFrames, cy = h / 2 + static_cast<int>(h / 6 * std::sin(i * 0.3));
    const int r = w / 6;
    for (int y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
        for (int x = std::max(0, cx - r); x < std::min(w, cx + r); ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d2 >= r * r) continue;
            const uint32_t shade = static_cast<uint32_t>(255 - 160 * d2 / (r * r));
            px[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | (shade << 16) | ((shade * 3 / 5) << 8) | (shade * 4 / 5);
        }
    const int bx = (w - w / 5) * (kFrames - i) / kFrames, by = h / 8;
    for (int y = by; y < by + h / 10; ++y)
        for (int x = bx; x < bx + w / 5; ++x) px[static_cast<std::size_t>(y) * w + x] = 0xFF2A6FDBu;
    return px;
}

const std::vector<GifEncoder::Frame>& clip() {
    static const std::vector<GifEncoder::Frame> frames = [] {
        const auto bg = background(kWidth, kHeight);
        std::vector<GifEncoder::Frame> out;
        for (int i = 0; i < kFrames; ++i) {
            const auto px = frameArgb(bg, kWidth, kHeight, i);
            GifEncoder::Frame f;
            f.reserve(px.size() * 4);
            for (uint32_t p : px) f.insert(f.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255});
            out.push_back(std::move(f));
        }
        return out;
    }();
    return frames;
}

void encodeClip(benchmark::State& state, int threads) {
    const auto& frames = clip();
    GifEncoder::Settings s;
    s.width = kWidth;
    s.height = kHeight;
    s.framesPerSecond = kFps;
    s.threads = threads;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out;
        const std::string error = GifEncoder::encode(frames, s, [&](const uint8_t* d, std::size_t n) {
            out.insert(out.end(), d, d + n);
            return n;
        });
        if (!error.empty()) state.SkipWithError(error.c_str());
        bytes = out.size();
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["recorded_s"] = kRecordedSeconds;
}

void BM_Gif_Encode4s_TwoThreads(benchmark::State& state) { encodeClip(state, 2); }
void BM_Gif_Encode4s_OneThread(benchmark::State& state) { encodeClip(state, 1); }

// ImageMagick on the same frames as PNG files (writing them is not timed).
void BM_GifBase_ImageMagickConvert(benchmark::State& state) {
    if (!ChildProcess::onPath("convert")) {
        state.SkipWithError("ImageMagick's convert is not installed: no baseline");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / "lirabelle_bench_gif";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto bg = background(kWidth, kHeight);
    for (int i = 0; i < kFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%03d.png", i);
        Texture t(kWidth, kHeight, frameArgb(bg, kWidth, kHeight, i));
        PngWriter::write(t, (folder / name).string());
    }
    const std::string command = "cd '" + folder.string() + "' && convert -delay 7 -loop 0 *.png out.gif";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("convert failed");
    }
    std::error_code ec;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(folder / "out.gif", ec)) / 1e6;
    state.counters["recorded_s"] = kRecordedSeconds;
    std::filesystem::remove_all(folder, ec);
}

// A drawn 1080 x 1920 screen scaled into the ring (the recorder's work on a frame it keeps),
// and what the full ring holds at the default settings.
void BM_Gif_TakeScreenIntoRing(benchmark::State& state) {
    const auto bg = background(1080, 1920);
    const Texture screen(1080, 1920, std::vector<uint32_t>(bg));
    GifRecorder r;
    r.Record();
    double t = 0;
    for (auto _ : state) {
        r.offerFrame(screen, t);
        t += 1.0 / r.framesPerSecond;
    }
    for (int i = 0; i < r.framesCapacity(); ++i, t += 1.0 / r.framesPerSecond) r.offerFrame(screen, t);
    state.counters["ring_frames"] = r.framesKept();
    state.counters["ring_MB"] = static_cast<double>(r.bufferBytes()) / 1e6;
}

}  // namespace

BENCHMARK(BM_Gif_Encode4s_TwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Gif_Encode4s_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_GifBase_ImageMagickConvert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Gif_TakeScreenIntoRing)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
