// One drawn picture in memory: premultiplied ARGB32 pixels as Cairo draws them, with
// the sprite's name, pivot, pixels per unit and nine-slice border. Made by the item
// drawing code (dibujar), cropped to its opaque bounds, then handed to the sheet writer
// and to the review compositor.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Figura.hpp"
#include "Pincel.hpp"

namespace lirabelle {

struct Lamina {
    std::string nombre;
    int ancho = 0, alto = 0;
    std::vector<uint32_t> px;     // premultiplied ARGB32, rows from the top
    double pivoteX = 0, pivoteY = 0;  // pixels from the bottom-left corner, y upwards
    double ppu = 1;
    int borde[4] = {0, 0, 0, 0};  // left, bottom, right, top

    bool vacia() const;
    // Cuts the picture down to its opaque bounds (one transparent pixel when empty),
    // moving the pivot so the picture still sits where it was drawn.
    void recortar();
    // A Cairo surface over the pixels (valid while the picture lives and is not resized).
    cairo_surface_t* superficie();

    // A picture of w x h pixels whose pivot is at (pivoteX, pivoteY); `dibujo` draws in
    // pixel coordinates (y downwards) on a cleared surface.
    static Lamina lienzo(const std::string& nombre, int w, int h, const std::function<void(cairo_t*)>& dibujo);

    // Draws one layer of a part in an object's frame: the context maps the character's
    // units (y upwards) onto the frame placed at `origen`; the result is cropped.
    static Lamina enMarco(const std::string& nombre, const Marco& m, Punto origen, int capa,
                          const std::function<void(Pincel&)>& dibujo);

    // A copy whose colour channels are multiplied by the tint (as the game tints).
    Lamina tenida(const Tono& t) const;
};

}  // namespace lirabelle
