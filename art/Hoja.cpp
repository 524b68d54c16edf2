/*
 * Packs the added pictures into one pixel buffer, encodes it as a PNG and writes an XML manifest
 * that says where each picture landed. The pixels stay premultiplied, as Cairo drew them, until
 * escribirPng converts them row by row to straight alpha. The PNG is written first, and the first
 * failure ends the work with its text in error, so no manifest follows a failed PNG.
 */
#include "Hoja.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace lirabelle {

namespace {

constexpr int SEPARACION = 2;  // transparent pixels between pictures, against filtering bleed
constexpr int ANCHO_MAX = 2048;

// Prints two decimals, then trims zeros and a bare point: 1.50 gives 1.5, and 100 stays 100
// because the point stops the trimming. A tiny negative such as -0.001 shrinks to -0 and becomes
// 0.
std::string numero(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string escapar(const std::string& s) {
    std::string o;
    for (char c : s) {
        if (c == '&') o += "&amp;";
        else if (c == '<') o += "&lt;";
        else if (c == '"') o += "&quot;";
        else o += c;
    }
    return o;
}

}  // namespace

bool Hoja::escribirPng(const std::string& archivo, int w, int h, const std::vector<uint32_t>& pm, std::string& error) {
    FILE* f = std::fopen(archivo.c_str(), "wb");
    if (!f) {
        error = archivo + ": cannot be written";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, so the calls below have no checks of
    // their own and share this cleanup.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        error = archivo + ": PNG encoding failed";
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, COMPRESION);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> fila(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t p = pm[static_cast<size_t>(y) * w + x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Undoes the premultiplication, rounding to nearest: alpha 128 with red 64 gives (64 *
            // 255 + 64) / 128 = 128. The cap covers a channel larger than its alpha, and alpha 0
            // is kept away from the division.
            if (a && a < 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            } else if (!a) {
                r = g = b = 0;
            }
            unsigned char* o = &fila[static_cast<size_t>(x) * 4];
            o[0] = r, o[1] = g, o[2] = b, o[3] = a;
        }
        png_write_row(png, fila.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a failed close counts as a failed write.
    if (std::fclose(f) != 0) {
        error = archivo + ": cannot be written";
        return false;
    }
    return true;
}

bool Hoja::escribir(const std::string& raiz, std::string& error) const {
    // Shelf packing in store order: left to right, a new row when the next one does not fit.
    struct Lugar { int x, y; };
    std::vector<Lugar> lugares;
    // Starting at 1 makes an empty sheet a texture of one transparent pixel, not one of zero
    // width.
    int ancho = 1, x = 0, y = 0, altoFila = 0;
    int limite = ANCHO_MAX;
    for (const Lamina& l : laminas_) limite = std::max(limite, l.ancho);
    for (const Lamina& l : laminas_) {
        // With widths 1000, 1000 and 500, the second ends at 2002 and fits; the third would end at
        // 2504 and opens a new row. The test on x keeps the first picture of a row from opening
        // another.
        if (x > 0 && x + l.ancho > limite) {
            y += altoFila + SEPARACION;
            x = 0;
            altoFila = 0;
        }
        lugares.push_back({x, y});
        x += l.ancho + SEPARACION;
        altoFila = std::max(altoFila, l.alto);
        ancho = std::max(ancho, x - SEPARACION);
    }
    int alto = std::max(1, y + altoFila);
    std::vector<uint32_t> px(static_cast<size_t>(ancho) * alto, 0);
    for (size_t i = 0; i < laminas_.size(); ++i) {
        const Lamina& l = laminas_[i];
        for (int fy = 0; fy < l.alto; ++fy)
            std::copy_n(&l.px[static_cast<size_t>(fy) * l.ancho], l.ancho,
                        &px[static_cast<size_t>(lugares[i].y + fy) * ancho + lugares[i].x]);
    }

    std::filesystem::path base = std::filesystem::path(raiz) / ruta_;
    std::error_code ec;
    // The result is not tested here: a folder that could not be made shows up when the PNG fails
    // to open.
    std::filesystem::create_directories(base.parent_path(), ec);
    if (!escribirPng(base.string() + ".png", ancho, alto, px, error)) return false;

    // The first picture sets the ppu of the whole sheet; a sprite writes its own only where it
    // differs.
    double ppuRaiz = laminas_.empty() ? 1 : laminas_.front().ppu;
    std::string xml = "<sprites ppu=\"" + numero(ppuRaiz) + "\"" + (legible_ ? " readable=\"true\"" : "") + ">\n";
    for (size_t i = 0; i < laminas_.size(); ++i) {
        const Lamina& l = laminas_[i];
        // x and y count from the top left of the texture, but the pivot counts from the bottom
        // left of the picture.
        xml += "  <sprite name=\"" + escapar(l.nombre) + "\" x=\"" + std::to_string(lugares[i].x) + "\" y=\"" +
               std::to_string(lugares[i].y) + "\" w=\"" + std::to_string(l.ancho) + "\" h=\"" +
               std::to_string(l.alto) + "\" px=\"" + numero(l.pivoteX) + "\" py=\"" + numero(l.pivoteY) + "\"";
        if (l.ppu != ppuRaiz) xml += " ppu=\"" + numero(l.ppu) + "\"";
        if (l.borde[0] || l.borde[1] || l.borde[2] || l.borde[3])
            xml += " border=\"" + std::to_string(l.borde[0]) + " " + std::to_string(l.borde[1]) + " " +
                   std::to_string(l.borde[2]) + " " + std::to_string(l.borde[3]) + "\"";
        xml += "/>\n";
    }
    xml += "</sprites>\n";
    std::ofstream out(base.string() + ".xml", std::ios::binary);
    out << xml;
    if (!out) {
        error = base.string() + ".xml: cannot be written";
        return false;
    }
    return true;
}

}  // namespace lirabelle
