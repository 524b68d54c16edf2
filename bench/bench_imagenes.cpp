// Taking pictures from a drawn 1080 x 1920 screen (a full background picture of the store,
// so the JPEG encoder sees real content): the character thumbnail read, encoded and
// written to the data folder (part of saving a character, aim: saving end to end under
// 10 ms besides the frame wait), and the 1080 x 1421 scene picture; each beside the bare
// JPEG encode of the same pixels already in memory, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "pictures/PNGUploader.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/ScreenCapture.hpp"

using namespace lirabelle;

namespace {

constexpr float kProporcion = 1920.0f / 1080.0f;

// The screen: the store's background picture drawn over the whole 1080 x 1920 frame.
const Texture& pantalla() {
    static std::unique_ptr<Texture> t = [] {
        Log::setQuiet(true);
        Engine engine(EngineConfig{LIRABELLE_ASSETS_DIR});
        auto p = std::make_unique<Texture>(1080, 1920);
        SpritePtr s = engine.resources().loadSprite("fondo1");
        if (!s || !s->texture) {
            std::fprintf(stderr, "bench_imagenes: no picture \"fondo1\" in %s\n", LIRABELLE_ASSETS_DIR);
            std::exit(1);
        }
        const Texture& f = *s->texture;
        for (int y = 0; y < 1920; ++y) {
            for (int x = 0; x < 1080; ++x) {
                const int sx = s->rect.x + x * s->rect.w / 1080, sy = s->rect.y + y * s->rect.h / 1920;
                p->pixels()[static_cast<std::size_t>(y) * 1080 + x] = f.pixel(sx, sy) | 0xFF000000u;
            }
        }
        return p;
    }();
    return *t;
}

RgbImage region(const char* tipo) {
    const auto r = PNGUploader::rectanguloCaptura(tipo, 1080, 1920, kProporcion);
    return ScreenCapture::readRect(pantalla(), r.xPixel(), r.y, r.ancho, r.alto);
}

std::filesystem::path carpeta() {
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::temp_directory_path() / "lirabelle_bench_imagenes";
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }();
    return d;
}

void BM_Miniatura_LeerCodificarEscribir(benchmark::State& state) {
    const Texture& t = pantalla();
    DataFolder datos(carpeta());
    for (auto _ : state) {
        auto jpeg = PNGUploader::capturar(t, "icon", kProporcion);
        datos.write(PNGUploader::archivoMiniatura("Aurora"), jpeg);
        benchmark::DoNotOptimize(jpeg.data());
    }
}

void BM_MiniaturaBase_SoloCodificar(benchmark::State& state) {
    const RgbImage img = region("icon");
    for (auto _ : state) {
        auto jpeg = ImageEncoder::encodeJpeg(img, PNGUploader::CALIDAD_JPEG);
        benchmark::DoNotOptimize(jpeg.data());
    }
}

void BM_ImagenEscena_LeerCodificar(benchmark::State& state) {
    const Texture& t = pantalla();
    for (auto _ : state) {
        auto jpeg = PNGUploader::capturar(t, "capture", kProporcion);
        benchmark::DoNotOptimize(jpeg.data());
    }
}

void BM_ImagenEscenaBase_SoloCodificar(benchmark::State& state) {
    const RgbImage img = region("capture");
    for (auto _ : state) {
        auto jpeg = ImageEncoder::encodeJpeg(img, PNGUploader::CALIDAD_JPEG);
        benchmark::DoNotOptimize(jpeg.data());
    }
}

void BM_FondoGaleria_Guardar(benchmark::State& state) {
    // The picked photo at 1080 x 810 written as the background file.
    const RgbImage img = ScreenCapture::readRect(pantalla(), 0, 0, 1080, 810);
    DataFolder datos(carpeta());
    for (auto _ : state) {
        auto jpeg = ImageEncoder::encodeJpeg(img, PNGUploader::CALIDAD_JPEG);
        datos.write(PNGUploader::ARCHIVO_FONDO, jpeg);
    }
}

}  // namespace

BENCHMARK(BM_Miniatura_LeerCodificarEscribir)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniaturaBase_SoloCodificar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagenEscena_LeerCodificar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagenEscenaBase_SoloCodificar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FondoGaleria_Guardar)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
