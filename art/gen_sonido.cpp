// The sounds: a soft click, a reward jingle and a looping music track, synthesised as
// 16-bit mono PCM WAV at 44.1 kHz. Written once per generation into Sounds/.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

constexpr int TASA = 44100;

bool escribirWav(const std::string& archivo, const std::vector<float>& m, std::string& error) {
    std::ofstream f(archivo, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.put(v & 255), f.put((v >> 8) & 255), f.put((v >> 16) & 255), f.put((v >> 24) & 255); };
    auto u16 = [&](uint16_t v) { f.put(v & 255), f.put((v >> 8) & 255); };
    uint32_t datos = static_cast<uint32_t>(m.size() * 2);
    f.write("RIFF", 4), u32(36 + datos), f.write("WAVE", 4);
    f.write("fmt ", 4), u32(16), u16(1), u16(1), u32(TASA), u32(TASA * 2), u16(2), u16(16);
    f.write("data", 4), u32(datos);
    for (float s : m) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000))));
    if (!f) {
        error = archivo + ": cannot be written";
        return false;
    }
    return true;
}

double nota(int semitono) { return 440.0 * std::pow(2.0, (semitono - 9) / 12.0); }  // 0 = C4

// A bell-like tone: a sine with a softer octave, a quick attack and an exponential fade.
void campana(std::vector<float>& m, double t0, double dur, double f, double vol) {
    size_t a = static_cast<size_t>(t0 * TASA), n = static_cast<size_t>(dur * TASA);
    for (size_t i = 0; i < n && a + i < m.size(); ++i) {
        double t = double(i) / TASA;
        double env = std::min(1.0, t * 200) * std::exp(-t * 5 / dur) * (1 - double(i) / n);
        m[a + i] += static_cast<float>(vol * env * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t)));
    }
}

}  // namespace

bool generarSonidos(const std::string& raiz, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(raiz + "/Sounds", ec);

    std::vector<float> click(static_cast<size_t>(0.06 * TASA));
    for (size_t i = 0; i < click.size(); ++i) {
        double t = double(i) / TASA;
        click[i] = static_cast<float>(0.5 * std::exp(-t * 90) * std::sin(2 * M_PI * (1400 - t * 6000) * t));
    }
    if (!escribirWav(raiz + "/Sounds/click.wav", click, error)) return false;

    std::vector<float> premio(static_cast<size_t>(1.3 * TASA));
    const int arpegio[] = {0, 4, 7, 12, 16};
    for (int k = 0; k < 5; ++k) campana(premio, k * 0.1, 0.9, nota(arpegio[k] + 12), 0.22);
    campana(premio, 0.5, 0.8, nota(24), 0.12);
    if (!escribirWav(raiz + "/Sounds/recompensa.wav", premio, error)) return false;

    // Music: 8 bars at 96 beats a minute over I-vi-IV-V; every note fades out inside the
    // loop, so the end joins the start without a click.
    const double negra = 60.0 / 96;
    const double total = 8 * 4 * negra;
    std::vector<float> musica(static_cast<size_t>(total * TASA));
    const int acordes[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
    const int melodia[32] = {7, 9, 7, 4, 5, 4, 2, 0, 4, 5, 7, 12, 11, 9, 7, -1, 7, 9, 7, 4, 5, 7, 9, 12, 11, 9, 7, 5, 4, 2, 0, -1};
    for (int b = 0; b < 8; ++b) {
        const int* a = acordes[b % 4];
        for (int beat = 0; beat < 4; ++beat) {
            double t = (b * 4 + beat) * negra;
            campana(musica, t, negra * 0.95, nota(a[0] - 12), 0.10);
            campana(musica, t + negra / 2, negra * 0.45, nota(a[(beat % 2) + 1]), 0.06);
            int m = melodia[b * 4 + beat];
            if (m >= 0) campana(musica, t, negra * 0.95, nota(m + 12), 0.12);
        }
    }
    return escribirWav(raiz + "/Sounds/musica.wav", musica, error);
}

}  // namespace lirabelle
