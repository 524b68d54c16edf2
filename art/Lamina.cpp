/*
 * Draws pictures through Cairo into plain pixel vectors, crops them and makes tinted copies.
 * enMarco draws through lienzo, sets the pivot for the uncropped frame and only then calls
 * recortar, which moves that pivot by what it cuts off. Throughout, px must hold ancho * alto
 * pixels.
 */
#include "Lamina.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

bool Lamina::vacia() const {
    for (uint32_t p : px)
        if (p >> 24) return false;
    return true;
}

void Lamina::recortar() {
    int x0 = ancho, y0 = alto, x1 = -1, y1 = -1;
    for (int y = 0; y < alto; ++y) {
        const uint32_t* fila = &px[static_cast<size_t>(y) * ancho];
        for (int x = 0; x < ancho; ++x) {
            if (fila[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        // Nothing drawn: one transparent pixel that keeps the pivot.
        double bx = 0, by = 0;
        pivoteX -= bx;
        pivoteY -= by;
        ancho = alto = 1;
        px.assign(1, 0);
        return;
    }
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<uint32_t> nuevo(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(&px[static_cast<size_t>(y0 + y) * ancho + x0], w, &nuevo[static_cast<size_t>(y) * w]);
    // The old bottom-left corner was at row alto; the new one at row y1 + 1.
    pivoteX -= x0;
    // Rows count from the top but the pivot from the bottom: with alto 100 and y1 69, 30 rows go
    // from below, so a pivot at 50 moves to 20.
    pivoteY -= (alto - 1 - y1);
    ancho = w;
    alto = h;
    px = std::move(nuevo);
}

// The surface borrows px without copying it, and the caller must destroy it.
cairo_surface_t* Lamina::superficie() {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                               CAIRO_FORMAT_ARGB32, ancho, alto, ancho * 4);
}

Lamina Lamina::lienzo(const std::string& nombre, int w, int h, const std::function<void(cairo_t*)>& dibujo) {
    Lamina l;
    l.nombre = nombre;
    l.ancho = std::max(1, w);
    l.alto = std::max(1, h);
    l.px.assign(static_cast<size_t>(l.ancho) * l.alto, 0);
    l.pivoteX = l.ancho / 2.0;
    l.pivoteY = l.alto / 2.0;
    cairo_surface_t* s = l.superficie();
    cairo_t* cr = cairo_create(s);
    dibujo(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return l;
}

Lamina Lamina::enMarco(const std::string& nombre, const Marco& m, Punto origen, int capa,
                       const std::function<void(Pincel&)>& dibujo) {
    int w = static_cast<int>(std::ceil(m.ancho() * m.ppu));
    int h = static_cast<int>(std::ceil(m.alto() * m.ppu));
    Lamina l = lienzo(nombre, w, h, [&](cairo_t* cr) {
        // Turns y upwards and puts the frame's lower-left corner on the picture's. With origen.x
        // 100, m.x0 -10 and m.ppu 2, x = 90 lands on column 0 and the origin 20 pixels in, which
        // is the pivot set below.
        cairo_translate(cr, 0, h);
        cairo_scale(cr, m.ppu, -m.ppu);
        cairo_translate(cr, -(origen.x + m.x0), -(origen.y + m.y0));
        Pincel p(cr, capa);
        dibujo(p);
    });
    l.ppu = m.ppu;
    l.pivoteX = -m.x0 * m.ppu;
    l.pivoteY = -m.y0 * m.ppu;
    l.recortar();
    return l;
}

Lamina Lamina::tenida(const Tono& t) const {
    Lamina c = *this;
    const uint32_t kr = static_cast<uint32_t>(std::lround(std::clamp(t.r, 0.0, 1.0) * 256));
    const uint32_t kg = static_cast<uint32_t>(std::lround(std::clamp(t.g, 0.0, 1.0) * 256));
    const uint32_t kb = static_cast<uint32_t>(std::lround(std::clamp(t.b, 0.0, 1.0) * 256));
    const uint32_t ka = static_cast<uint32_t>(std::lround(std::clamp(t.a, 0.0, 1.0) * 256));
    for (uint32_t& p : c.px) {
        // Colours take the alpha factor too because they are premultiplied: red 200 with t.r 0.5
        // and t.a 1 gives (200 * 128 * 256) >> 16 = 100. Factors out of 256 let a tint of 1 leave
        // 255 at 255.
        uint32_t a = ((p >> 24) * ka) >> 8, r = (((p >> 16) & 255) * kr * ka) >> 16,
                 g = (((p >> 8) & 255) * kg * ka) >> 16, b = ((p & 255) * kb * ka) >> 16;
        // No channel may exceed its alpha in premultiplied pixels.
        p = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
    }
    return c;
}

}  // namespace lirabelle
