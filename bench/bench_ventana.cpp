// The desktop window on a real X display: one frame of a sticker drag (a 240 x 240 box
// moved by 12 pixels, so two boxes of damage) shown by the window's partial present, beside
// the same frame shown whole through the window and beside the present it replaced (the
// whole texture copied by an SDL renderer and presented), in the same run, with the memory
// each holds. Run it under a virtual display with software OpenGL:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x2000x24" build/release/bench/bench_ventana
// Without a display the window's benchmarks are skipped with a note. Also the start-up's
// first sound, which no longer waits for the sound device to open, beside waiting for it,
// and the memory the GIF recorder keeps over three recordings (the last one's figures).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/host/SdlWindow.hpp"
#include "platform/media/Audio.hpp"
#include "platform/services/GifRecorder.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/DrawCommand.hpp"

using namespace lirabelle;

namespace {

constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
constexpr int kBox = 240;
constexpr int kStep = 12;

// Resident memory of the process, in MB, from /proc/self/statm.
double residentMb() {
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = 0;
    f >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Why there is no display to measure on, or empty when there is one. main() keeps the
// video subsystem up for the whole run, so that the windows of one benchmark closing does
// not start SDL afresh for the next.
std::string noDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::string("no display: ") + SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)
        return std::string("no real display (video driver ") + (driver ? driver : "none") + ")";
    return {};
}

// The screen the drag draws on: a striped ground with the sticker's box at `x`.
class DragFrames {
public:
    DragFrames() : frame_(kScreenW, kScreenH) {
        for (int y = 0; y < kScreenH; ++y)
            for (int x = 0; x < kScreenW; ++x)
                frame_.pixels()[static_cast<std::size_t>(y) * kScreenW + x] = 0xFF000000u | ((y / 40) % 2 ? 0x406080u : 0x304050u);
        paint(x_, 0xFFE04080u);
    }
    const Texture& frame() const { return frame_; }
    // Moves the sticker one step (back and forth across the screen); the damage is where it
    // was and where it is.
    std::vector<ClipRect> step() {
        const int from = x_;
        if (x_ + dir_ * kStep < 0 || x_ + dir_ * kStep + kBox > kScreenW) dir_ = -dir_;
        x_ += dir_ * kStep;
        paint(from, 0);
        paint(x_, 0xFFE04080u);
        return {ClipRect{from, kY, kBox, kBox}, ClipRect{x_, kY, kBox, kBox}};
    }

private:
    static constexpr int kY = 800;
    void paint(int bx, uint32_t colour) {
        for (int y = kY; y < kY + kBox; ++y)
            for (int x = bx; x < bx + kBox; ++x) {
                const uint32_t ground = 0xFF000000u | ((y / 40) % 2 ? 0x406080u : 0x304050u);
                frame_.pixels()[static_cast<std::size_t>(y) * kScreenW + x] = colour ? colour : ground;
            }
    }
    Texture frame_;
    int x_ = 100;
    int dir_ = 1;
};

void labelWindow(benchmark::State& state, SDL_Window* w, const char* how) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    state.SetLabel(std::string(how) + ", window " + std::to_string(ww) + "x" + std::to_string(wh));
}

// The window's own present: only the two boxes are copied and put on the screen.
void BM_DragFramePartialPresent(benchmark::State& state) {
    if (std::string why = noDisplay(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const double before = residentMb();
    SdlWindow window;
    if (!window.open("bench_ventana", kScreenW, kScreenH)) {
        state.SkipWithError("the window did not open");
        return;
    }
    DragFrames drag;
    window.present(drag.frame());
    for (auto _ : state) window.presentDamage(drag.frame(), drag.step());
    state.counters["window_mb"] = residentMb() - before;
    labelWindow(state, window.window(), "partial");
}
BENCHMARK(BM_DragFramePartialPresent)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same window showing the whole frame each time (what a resize or expose costs).
void BM_DragFrameWholeWindow(benchmark::State& state) {
    if (std::string why = noDisplay(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const double before = residentMb();
    SdlWindow window;
    if (!window.open("bench_ventana", kScreenW, kScreenH)) {
        state.SkipWithError("the window did not open");
        return;
    }
    DragFrames drag;
    for (auto _ : state) {
        drag.step();
        window.present(drag.frame());
    }
    state.counters["window_mb"] = residentMb() - before;
    labelWindow(state, window.window(), "whole window");
}
BENCHMARK(BM_DragFrameWholeWindow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The baseline: an SDL renderer (with vertical sync, as the window had it, or without) and
// a streaming texture of the screen; the boxes are uploaded, then the whole texture is
// copied and presented.
void baselineRenderer(benchmark::State& state, Uint32 flags) {
    if (std::string why = noDisplay(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const double before = residentMb();
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* w = SDL_CreateWindow("bench_ventana baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1068,
                                     1900, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, flags) : nullptr;
    if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH)
                       : nullptr;
    if (!t) {
        state.SkipWithError((std::string("no renderer: ") + SDL_GetError()).c_str());
    } else {
        SDL_RenderSetLogicalSize(r, kScreenW, kScreenH);
        DragFrames drag;
        SDL_UpdateTexture(t, nullptr, drag.frame().pixels().data(), kScreenW * 4);
        for (auto _ : state) {
            for (const ClipRect& c : drag.step()) {
                const SDL_Rect rect{c.x, c.y, c.w, c.h};
                SDL_UpdateTexture(t, &rect, drag.frame().pixels().data() + static_cast<std::size_t>(c.y) * kScreenW + c.x,
                                  kScreenW * 4);
            }
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderCopy(r, t, nullptr, nullptr);
            SDL_RenderPresent(r);
        }
        state.counters["window_mb"] = residentMb() - before;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        labelWindow(state, w, (std::string("renderer ") + (info.name ? info.name : "?") +
                               ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync")).c_str());
    }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
void BM_BaselineRendererWholePresent(benchmark::State& state) { baselineRenderer(state, SDL_RENDERER_PRESENTVSYNC); }
BENCHMARK(BM_BaselineRendererWholePresent)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same without waiting for vertical sync: the copying and presenting alone.
void BM_BaselineRendererWholePresentNoVsync(benchmark::State& state) { baselineRenderer(state, 0); }
BENCHMARK(BM_BaselineRendererWholePresentNoVsync)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- The sound device at start-up --------------------------------------------------------

// The first sound the game loads (the scene loader's first clip): it starts the device's
// opening and returns; the opening ends on its own thread (not timed here).
void BM_StartAudioFirstClip(benchmark::State& state) {
    for (auto _ : state) {
        auto audio = std::make_unique<Audio>(LIRABELLE_ASSETS_DIR);
        AudioClipPtr clip = audio->loadClip("Sounds/click");
        benchmark::DoNotOptimize(clip);
        state.PauseTiming();
        state.counters["opened"] = audio->waitUntilReady() ? 1 : 0;
        clip.reset();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartAudioFirstClip)->Unit(benchmark::kMillisecond)->Iterations(5);

// The baseline: the same first clip with the device opened before it returns, as the
// start-up did; whatever SDL waits for (a sound server, a missing device) is in it.
void BM_BaselineStartAudioBlocking(benchmark::State& state) {
    for (auto _ : state) {
        auto audio = std::make_unique<Audio>(LIRABELLE_ASSETS_DIR);
        AudioClipPtr clip = audio->loadClip("Sounds/click");
        state.counters["opened"] = audio->waitUntilReady() ? 1 : 0;
        benchmark::DoNotOptimize(clip);
        state.PauseTiming();
        clip.reset();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BaselineStartAudioBlocking)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- What the GIF recorder keeps ----------------------------------------------------------

// The recorder at its defaults on a 1080 x 1920 screen: the resident memory before
// recording, with its ring full, and once the clip was saved and encoded (the frames go
// with the encoding job), beside the ring's own count of its bytes.
void BM_RecorderMemory(benchmark::State& state) {
    Log::setQuiet(true);
    const Texture screen(kScreenW, kScreenH, std::vector<uint32_t>(static_cast<std::size_t>(kScreenW) * kScreenH, 0xFF8050A0u));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("lirabelle-bench-ventana-" + std::to_string(::getpid()));
    double idle = 0, full = 0, saved = 0, ring = 0, ringSaved = 0;
    for (auto _ : state) {
        GifRecorder r;
        r.folder = folder.string();
        idle = residentMb();
        r.Record();
        double t = 0;
        for (int i = 0; i < r.framesCapacity() + 5; ++i, t += 1.0 / r.framesPerSecond) r.offerFrame(screen, t);
        full = residentMb();
        ring = static_cast<double>(r.bufferBytes()) / (1024.0 * 1024.0);
        r.Save("bench.gif");
        r.waitForEncoding();
        saved = residentMb();
        ringSaved = static_cast<double>(r.bufferBytes()) / (1024.0 * 1024.0);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["rss_recording_mb"] = full - idle;   // over the resident memory before it
    state.counters["rss_after_save_mb"] = saved - idle;
    state.counters["ring_mb"] = ring;
    state.counters["ring_after_save_mb"] = ringSaved;
}
BENCHMARK(BM_RecorderMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each benchmark's time (the median under repetitions) for the closing lines.
class Registro : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tiempos;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration && !tiempos.contains(r.run_name.function_name)) {
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                tiempos[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    Log::setQuiet(true);
    benchmark::Initialize(&argc, argv);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    auto t = [&](const char* n) {
        auto it = registro.tiempos.find(n);
        return it == registro.tiempos.end() ? -1.0 : it->second;
    };
    const double partial = t("BM_DragFramePartialPresent"), whole = t("BM_DragFrameWholeWindow"),
                 base = t("BM_BaselineRendererWholePresent"), noVsync = t("BM_BaselineRendererWholePresentNoVsync");
    if (partial > 0 && base > 0) {
        std::printf("drag frame: partial present %.3f ms, whole window %.3f ms; renderer baseline %.3f ms "
                    "(%.3f ms without vsync); partial / baseline %.3f (%.3f without vsync)\n",
                    partial, whole, base, noVsync, partial / base, noVsync > 0 ? partial / noVsync : 0.0);
    } else {
        std::printf("drag frame: not measured (no display; run under xvfb-run)\n");
    }
    const double audio = t("BM_StartAudioFirstClip"), audioBase = t("BM_BaselineStartAudioBlocking");
    if (audio >= 0 && audioBase > 0) {
        std::printf("first sound at start-up: %.3f ms, opening the device before going on: %.3f ms\n", audio, audioBase);
    }
    benchmark::Shutdown();
    return 0;
}
