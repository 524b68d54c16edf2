// The UI set: category button pictures (normal and selected, in the browser's index
// order), the buttons sheet, pack pictures, the coin, the colour picker's gradient
// (readable), the selection frame, the trash can, the chest, the logo, the settings'
// switches and link symbols, the tap effect, and one skin for panels, dialogs, buttons,
// sliders, toggles and item buttons with nine-slice borders; and the desktop icon, written
// outside the store (the desktop shows it, the game never loads it).
#include <cmath>
#include <filesystem>

#include "Hoja.hpp"
#include "gen_ui.hpp"

namespace lirabelle {

// Builds the shared look of the interface art and turns it into sheets. relleno gives a shape its
// fill, outline width, downward shadow and shine, and dibujo supplies the centred canvas on which
// shapes, glyphs and panels are painted. generarUI gathers the resulting pictures into sheets,
// where the order of adding decides a picture's place, and returns them all without writing a
// file. generarIconos takes a separate path: it redraws one design at several sizes and writes
// each PNG itself. The tutorial pictures also use relleno, dibujo and glifo, so a change to these
// three shows there too.
Pincel::Estilo relleno(Tono t, double g) {
    Pincel::Estilo e;
    e.relleno = t;
    e.grosor = g;
    e.sombraX = 0;
    e.sombraY = -6;
    e.brillo = 0.5;
    return e;
}

// Moves the origin to the middle of the canvas and turns y upwards before calling f, so drawings
// are symmetric around 0. On a 150 by 150 canvas the point (0, 30) lands on pixel (75, 45). f, w
// and h are captured by reference, so the callback must run before this method returns.
Lamina dibujo(const std::string& nombre, int w, int h, const std::function<void(Pincel&)>& f) {
    Lamina l = Lamina::lienzo(nombre, w, h, [&](cairo_t* cr) {
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, 1, -1);
        Pincel p(cr, Pincel::TODAS);
        f(p);
    });
    return l;
}

// Draws symbol g around the current origin, in a design space reaching about 24 units each way,
// multiplied by s. Callers place it by translating the context first. Strokes made through linea
// are scaled there, but coordinates handed directly to Pincel must be multiplied by s in each
// case.
void glifo(Pincel& p, int g, double s) {
    const Tono tinta = Pincel::TINTA;
    auto linea = [&](std::vector<Punto> q, double w = 9) {
        // q is a copy, so scaling its points in place leaves the caller's list alone.
        for (Punto& a : q) a.x *= s, a.y *= s;
        // The stroke scales with the symbol but never gets thinner than 2: a width of 9 gives 10.8
        // at s = 1.2, and at s = 0.2 it would be 1.8 and is raised to 2.
        p.trazar(Pincel::abierta(q), w * s / 1.0 > 2 ? w * s : 2, Pincel::TODAS, tinta);
    };
    Pincel::Estilo e = relleno(Tono::hex(0xffffff), 3.5 * s);
    // Numbers from 26 up wrap round at 24, so 26 draws the check of 2 and 48 the plus of 0. A
    // wrapped number never reaches 24 or 25, which are drawn only when asked for directly. 23 has
    // no case and falls to the star.
    switch (g < 26 ? g : g % 24) {
        case 0: linea({{-18, 0}, {18, 0}}); linea({{0, -18}, {0, 18}}); break;                       // plus
        case 1: linea({{-18, 0}, {18, 0}}); break;                                                  // minus
        case 2: linea({{-18, 0}, {-4, -14}, {20, 14}}); break;                                      // check
        case 3: linea({{-14, -14}, {14, 14}}); linea({{-14, 14}, {14, -14}}); break;                 // close
        case 4: linea({{-16, 0}, {16, 0}}); linea({{-4, 12}, {-16, 0}, {-4, -12}}); break;           // left
        case 5: linea({{-16, 0}, {16, 0}}); linea({{4, 12}, {16, 0}, {4, -12}}); break;              // right
        case 6: linea({{0, -16}, {0, 16}}); linea({{-12, 4}, {0, 16}, {12, 4}}); break;              // up
        case 7: linea({{0, -16}, {0, 16}}); linea({{-12, -4}, {0, -16}, {12, -4}}); break;           // down
        case 8: p.forma(Pincel::estrella(0, 0, 22 * s, 14 * s, 8), e); p.forma(Pincel::circulo(0, 0, 7 * s), e); break;  // gear
        case 9: p.forma(Pincel::poligono({{-18 * s, -16 * s}, {18 * s, -16 * s}, {18 * s, 4 * s}, {0, 20 * s}, {-18 * s, 4 * s}}), e); break;  // home
        case 10: p.forma(Pincel::rect(-18 * s, -18 * s, 36 * s, 36 * s, 4 * s), e); p.forma(Pincel::rect(-10 * s, 4 * s, 20 * s, 14 * s), e); break;  // save
        case 11: for (Punto q : {Punto{-14, 0}, Punto{14, 12}, Punto{14, -12}}) p.forma(Pincel::circulo(q.x * s, q.y * s, 6 * s), e); linea({{-14, 0}, {14, 12}}, 4); linea({{-14, 0}, {14, -12}}, 4); break;  // share
        // The three points are kept unscaled: the circles multiply them by s here, while the
        // joining lines pass raw numbers because linea scales them. The lines are drawn over the
        // circles.
        case 12: p.forma(Pincel::rect(-20 * s, -14 * s, 40 * s, 28 * s, 6 * s), e); p.forma(Pincel::circulo(0, 0, 8 * s), e); break;  // camera
        case 13: p.forma(Pincel::rect(-13 * s, -18 * s, 26 * s, 30 * s, 3 * s), e); linea({{-18, 15}, {18, 15}}, 5); break;  // trash
        case 14: p.forma(Pincel::curva({{-20 * s, 0}, {-10 * s, 18 * s}, {14 * s, 16 * s}, {20 * s, -4 * s}, {4 * s, -18 * s}, {-14 * s, -14 * s}}), e);
            for (int k = 0; k < 3; ++k) p.pintar(Pincel::circulo((-8 + k * 8) * s, 6 * s, 3.5 * s), PASTEL[k], Pincel::TODAS);
            break;  // palette
        // The lowest sheet, centred at y -10, is painted first and the highest, at y 10, last, so
        // each overlaps the one beneath it.
        case 15: for (int k = 0; k < 3; ++k) p.forma(Pincel::poligono({{-18 * s, (k * 10 - 10) * s}, {0, (k * 10 - 4) * s}, {18 * s, (k * 10 - 10) * s}, {0, (k * 10 - 16) * s}}), e); break;  // layers
        // The arc from 90 to 270 degrees, closed by the fill along its chord, darkens the left
        // half of the disc.
        case 16: p.forma(Pincel::circulo(0, 0, 18 * s), e); p.pintar([s](cairo_t* cr) { cairo_arc(cr, 0, 0, 18 * s, M_PI / 2, 3 * M_PI / 2); }, tinta.alfa(0.6), Pincel::TODAS); break;  // opacity
        case 17: linea({{0, -18}, {0, 18}}); linea({{-18, 0}, {18, 0}}); linea({{-6, 12}, {0, 18}, {6, 12}}, 5); linea({{-6, -12}, {0, -18}, {6, -12}}, 5); break;  // move
        case 18: p.forma(Pincel::circulo(-4 * s, 4 * s, 13 * s), e); linea({{6, -6}, {18, -18}}); break;  // zoom
        case 19: p.forma(Pincel::elipse(-8 * s, -12 * s, 8 * s, 6 * s), e); linea({{0, -12}, {0, 18}, {14, 12}}, 5); break;  // music
        case 20: p.forma(Pincel::poligono({{-18 * s, -6 * s}, {-8 * s, -6 * s}, {6 * s, -18 * s}, {6 * s, 18 * s}, {-8 * s, 6 * s}, {-18 * s, 6 * s}}), e); break;  // sound
        case 21: linea({{-2, -18}, {-2, 18}}, 4); p.forma(Pincel::poligono({{-8 * s, -14 * s}, {-22 * s, 0}, {-8 * s, 14 * s}}), e); p.forma(Pincel::poligono({{4 * s, -14 * s}, {18 * s, 0}, {4 * s, 14 * s}}), relleno(ROSA, 3.5 * s)); break;  // flip
        case 22: p.forma(Pincel::corazon(0, 0, 18 * s), relleno(ROSA, 3.5 * s)); break;
        case 24:  // full screen: four corners pulled out to the screen's edges
            // The signs of x and y reflect one corner bracket into all four. For 1, 1 it runs from
            // (20, 6) through (20, 20) to (6, 20).
            for (double x : {-1.0, 1.0})
                for (double y : {-1.0, 1.0}) linea({{x * 20, y * 6}, {x * 20, y * 20}, {x * 6, y * 20}}, 7);
            break;
        case 25:  // edit: a pencil writing
            // The shaft is laid down first, then the pink end and the dark tip over its two ends,
            // so all three share corner points and must be moved together.
            p.forma(Pincel::poligono({{-20 * s, -20 * s}, {-16 * s, -6 * s}, {10 * s, 20 * s}, {20 * s, 10 * s}, {-6 * s, -16 * s}}), relleno(Tono::hex(0xfff1a8), 3.5 * s));
            p.forma(Pincel::poligono({{10 * s, 20 * s}, {20 * s, 10 * s}, {24 * s, 14 * s}, {14 * s, 24 * s}}), relleno(ROSA, 3.5 * s));
            p.pintar(Pincel::poligono({{-20 * s, -20 * s}, {-17 * s, -11 * s}, {-11 * s, -17 * s}}), tinta, Pincel::TODAS);
            break;
        default: p.forma(Pincel::estrella(0, 0, 20 * s, 9 * s, 5), relleno(ORO, 3.5 * s)); break;
    }
}

namespace {

// Symbols for the category buttons, by the browser's picture index.
void simboloCategoria(Pincel& p, int i) {
    // e is the neutral white style and c the pastel one, picked by index: category 26 takes
    // PASTEL[2]. Both are fixed before the switch, so moving a symbol to another index also
    // changes its colour.
    Pincel::Estilo e = relleno(Tono::hex(0xffffff), 4);
    Pincel::Estilo c = relleno(PASTEL[i % 8], 4);
    // Cases are picked by number, so their order in the source has no effect. Of the indices
    // generarUI asks for, 21, 33, 34 and 45 have no case and get the plain rounded shape of the
    // default.
    switch (i) {
        // l mirrors the points for the left and right halves; the paired symbols below work the
        // same way.
        case 0: for (double l : {-1.0, 1.0}) p.forma(Pincel::curva({{l * 4, -4}, {l * 30, 30}, {l * 44, 10}, {l * 36, -24}}), c); break;  // wings
        case 1: for (double l : {-1.0, 1.0}) p.forma(Pincel::curva({{l * 10, -20}, {l * 34, 30}, {l * 24, -22}}), c); break;  // horns
        case 2: case 3: case 4:  // hair
            // The three hair categories share this cap. Index 2 adds a bunch on each side, index 3
            // a block over the lower part, and index 4 keeps the cap alone.
            p.forma(Pincel::curva({{-34, -10}, {-30, 24}, {0, 38}, {30, 24}, {34, -10}, {20, 0}, {0, 8}, {-20, 0}}), c);
            if (i == 2) for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 40, -20, 10, 22), c);
            if (i == 3) p.forma(Pincel::rect(-30, -36, 60, 30, 10), c);
            break;
        case 5: for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 8, -10}, {l * 30, 36}, {l * 36, -14}}), c); break;
        case 6: {  // nose: a small rounded nose seen from the front, with its nostrils
            Pincel::Estilo piel = relleno(Tono::hex(0xffe3d3), 4);
            p.forma(Pincel::curva({{0, 30}, {12, 2}, {24, -14}, {14, -24}, {0, -20}, {-14, -24}, {-24, -14}, {-12, 2}}), piel);
            for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(l * 9, -14, 4, 3), Pincel::TINTA.alfa(0.8), Pincel::TODAS);
            break;
        }
        case 7: for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(l * 18, 0, 14, 9), ROSA, Pincel::TODAS); break;
        case 8: for (double l : {-1.0, 1.0}) p.trazar(Pincel::abierta({{l * 6, -2}, {l * 20, 6}, {l * 34, 2}}), 7, Pincel::TODAS); break;
        case 9: p.forma(Pincel::estrella(0, 0, 30, 8, 4), c); break;
        case 10: p.forma(Pincel::elipse(0, 0, 34, 22), e); p.forma(Pincel::circulo(0, 0, 16), c); p.pintar(Pincel::circulo(-5, 6, 5), Tono::hex(0xffffff), Pincel::TODAS); break;
        case 11: p.forma(Pincel::curva({{-24, 6}, {24, 6}, {0, -18}}), c); break;
        case 12: p.trazar(Pincel::abierta({{-24, 24}, {0, -10}, {24, 24}}), 4, Pincel::TODAS); p.forma(Pincel::corazon(0, -14, 12), c); break;
        case 13: for (double l : {-1.0, 1.0}) p.forma(Pincel::circulo(l * 20, 0, 14), e); p.trazar(Pincel::abierta({{-6, 2}, {6, 2}}), 4, Pincel::TODAS); break;
        case 14: p.forma(Pincel::elipse(0, -10, 40, 10), c); p.forma(Pincel::rect(-20, -10, 40, 34, 8), c); break;
        case 15:  // earrings: a hoop with a hanging gem
            // The same circle is stroked twice, 7 wide in ink and then 3 wide in gold, which
            // leaves an ink rim of 2 on either side of the gold.
            p.trazar(Pincel::circulo(0, 14, 18), 7, Pincel::TODAS, Pincel::TINTA);
            p.trazar(Pincel::circulo(0, 14, 18), 3, Pincel::TODAS, ORO);
            p.forma(Pincel::poligono({{0, 0}, {14, -16}, {0, -36}, {-14, -16}}), c);
            break;
        // rect takes a corner and a width, so the left leg cannot be had by negating x: it starts
        // at -24 and the right one at 2, both 22 wide, with a gap of 4 between them.
        case 16: for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l > 0 ? 2 : -24, -34, 22, 60, 4), c); break;
        case 17: p.forma(Pincel::curva({{-30, -14}, {-24, 10}, {20, 10}, {34, -6}, {30, -16}}), c); break;
        case 18: p.forma(Pincel::curva({{-10, 30}, {10, 30}, {12, -16}, {26, -28}, {-14, -28}}), c); break;
        case 19:  // scarf: a wrap with two ends hanging, fringed
            p.forma(Pincel::rect(2, -32, 16, 46, 5), c);
            p.forma(Pincel::rect(-16, -26, 16, 40, 5), c);
            p.forma(Pincel::curva({{-34, 18}, {-22, 32}, {22, 32}, {34, 18}, {22, 4}, {-22, 4}}), c);
            // Each end gets three threads, 6 apart: at x 4, 10 and 16 on the right, and at -14, -8
            // and -2 on the left, each starting at the lower edge of its own strip.
            for (int k = 0; k < 3; ++k) {
                p.trazar(Pincel::abierta({{4.0 + k * 6, -32}, {4.0 + k * 6, -40}}), 3, Pincel::TODAS);
                p.trazar(Pincel::abierta({{-14.0 + k * 6, -26}, {-14.0 + k * 6, -34}}), 3, Pincel::TODAS);
            }
            break;
        case 20:  // sweater: long sleeves, a ribbed hem and a rolled collar
            p.forma(Pincel::poligono({{-22, 26}, {-40, 14}, {-44, -26}, {-30, -26}, {-26, 0}, {-24, -30}, {24, -30}, {26, 0}, {30, -26}, {44, -26}, {40, 14}, {22, 26}}), c);
            p.forma(Pincel::rect(-26, -34, 52, 10, 4), c);
            p.forma(Pincel::rect(-12, 22, 24, 12, 5), c);
            break;
        case 26:  // dress: a fitted bodice over a wide skirt
            p.forma(Pincel::poligono({{-14, 30}, {14, 30}, {16, 4}, {38, -32}, {-38, -32}, {-16, 4}}), c);
            p.trazar(Pincel::abierta({{-16, 4}, {16, 4}}), 4, Pincel::TODAS);
            break;
        case 22:  // long skirt: down to the ankles
            p.forma(Pincel::poligono({{-14, 36}, {14, 36}, {30, -36}, {-30, -36}}), c);
            p.forma(Pincel::rect(-16, 30, 32, 8, 3), c);
            break;
        case 23:  // overskirt: a short ruffle
            p.forma(Pincel::curva({{-26, 10}, {26, 10}, {36, -8}, {24, -14}, {12, -8}, {0, -14}, {-12, -8}, {-24, -14}, {-36, -8}}), c);
            p.forma(Pincel::rect(-28, 8, 56, 9, 4), c);
            break;
        case 24:  // short skirt: pleated, above the knee
            p.forma(Pincel::poligono({{-20, 18}, {20, 18}, {36, -16}, {-36, -16}}), c);
            // Pleats spread from 6 apart at the top to 12 apart at the bottom. The waistband
            // follows, because it covers their upper ends at y 16.
            for (int k = -2; k <= 2; ++k) p.trazar(Pincel::abierta({{k * 6.0, 16}, {k * 12.0, -14}}), 3, Pincel::TODAS);
            p.forma(Pincel::rect(-22, 14, 44, 8, 3), c);
            break;
        case 25: case 40: case 30: case 31: {  // a sleeve or a hand on its own side of a small figure
            // 30 and 31 are the hands, 25 and 40 the sleeves.
            const bool mano = i == 30 || i == 31;
            // The shapes below are written for positive x, and l = -1 turns them over for 25 and
            // 31. The arrow uses the same factor, so it cannot disagree with the piece it belongs
            // to.
            const double l = i == 25 || i == 31 ? -1 : 1;  // the screen's left for the "I" pieces
            Pincel::Estilo sombra = relleno(Tono::hex(0xf3e6ee), 3);
            p.forma(Pincel::circulo(0, 30, 12), sombra);
            p.forma(Pincel::poligono({{-16, 16}, {16, 16}, {14, -26}, {-14, -26}}), sombra);
            if (mano) {
                p.forma(Pincel::curva({{l * 20, 2}, {l * 40, 6}, {l * 46, -14}, {l * 36, -30}, {l * 22, -26}, {l * 18, -10}}), relleno(Tono::hex(0xffe3d3), 4));
            } else {
                p.forma(Pincel::curva({{l * 14, 18}, {l * 30, 16}, {l * 44, -18}, {l * 30, -24}, {l * 18, -4}}), c);
            }
            // An arrow under the figure points to the side the piece goes on.
            p.trazar(Pincel::abierta({{-l * 8, -38}, {l * 22, -38}}), 5, Pincel::TODAS);
            // Both strokes of the head meet at (l * 22, -38), the end of the shaft above.
            p.trazar(Pincel::abierta({{l * 12, -30}, {l * 22, -38}, {l * 12, -46}}), 5, Pincel::TODAS);
            break;
        }
        case 27: p.forma(Pincel::curva({{-24, 26}, {24, 26}, {18, -26}, {-18, -26}}), c); break;
        case 28: p.forma(Pincel::poligono({{-14, 30}, {14, 30}, {34, 16}, {24, 0}, {20, -30}, {-20, -30}, {-24, 0}, {-34, 16}}), c); break;
        case 29: case 39: p.forma(Pincel::circulo(0, 10, 20), relleno(Tono::hex(0xffe3d3), 4)); p.forma(Pincel::rect(-18, -34, 36, 30, 12), relleno(Tono::hex(0xffe3d3), 4)); break;
        case 32: p.forma(Pincel::rect(-36, -24, 72, 30, 4), c); break;
        case 35: p.forma(Pincel::corazon(0, 0, 28), c); break;
        case 36: p.forma(Pincel::rect(-34, -18, 68, 40, 12), e); break;
        case 37: p.forma(Pincel::rect(-34, -28, 68, 56, 6), relleno(Tono::hex(0xa7dff9), 4)); p.pintar(Pincel::circulo(14, 10, 8), Tono::hex(0xfff1a8), Pincel::TODAS); break;
        case 38: p.forma(Pincel::estrella(0, 0, 32, 14, 5), c); break;
        case 41: p.forma(Pincel::rect(-26, -4, 52, 16, 5), c); p.forma(Pincel::rect(-26, -30, 10, 30), c); p.forma(Pincel::rect(16, -30, 10, 30), c); break;
        // The ears go first and the round head covers their inner corners.
        case 42: for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 6, 12}, {l * 28, 34}, {l * 28, 6}}), c); p.forma(Pincel::circulo(0, -4, 26), c); break;
        case 43:  // food: a round cake with a cherry
            p.forma(Pincel::rect(-30, -26, 60, 34, 10), relleno(Tono::hex(0xffd1dc), 4));
            p.forma(Pincel::rect(-30, 2, 60, 12, 6), relleno(Tono::hex(0xfff6e9), 4));
            p.forma(Pincel::circulo(0, 24, 9), relleno(Tono::hex(0xff6f91), 4));
            break;
        case 44: p.forma(Pincel::circulo(0, 12, 16), c); p.forma(Pincel::rect(-22, -32, 44, 30, 12), c); break;
        default: p.forma(Pincel::curva({{-30, 0}, {0, 30}, {30, 0}, {0, -30}}), c); break;  // wings and the rest
    }
}

Lamina botonCategoria(int i, bool seleccionado) {
    return dibujo(std::string(seleccionado ? "categoriaSeleccion_" : "categoria_") + std::to_string(i), 150, 150, [&](Pincel& p) {
        Pincel::Estilo e = relleno(seleccionado ? Tono::hex(0xffd6e6) : CREMA, 5);
        p.forma(Pincel::rect(-64, -64, 128, 128, 30), e);
        if (seleccionado) p.trazar(Pincel::rect(-56, -56, 112, 112, 24), 6, Pincel::TODAS, ORO);
        // Saving and restoring keeps the 1.1 enlargement to the symbol, so the context leaves here
        // with the scale it came with.
        cairo_save(p.cr());
        cairo_scale(p.cr(), seleccionado ? 1.1 : 1.0, seleccionado ? 1.1 : 1.0);
        simboloCategoria(p, i);
        cairo_restore(p.cr());
    });
}

// Makes a square skin piece with a border of b on all four sides for nine-slicing. Twice b has to
// stay below lado so that a middle remains to stretch: the 120 panel with b = 44 keeps 32. radio
// must be greater than 8, as the inner line takes 8 off it.
Lamina panel(const std::string& nombre, int lado, double radio, Tono t, Tono borde, int b) {
    Lamina l = dibujo(nombre, lado, lado, [&](Pincel& p) {
        Pincel::Estilo e = relleno(t, 6);
        // A panel's shadow falls 8 instead of the 6 that relleno sets.
        e.sombraY = -8;
        p.forma(Pincel::rect(-lado / 2.0 + 4, -lado / 2.0 + 4, lado - 8, lado - 8, radio), e);
        // The line lies 8 inside the tile's edge, and its radius is 8 smaller too, so both corners
        // share a centre and the gap between them stays even.
        p.trazar(Pincel::rect(-lado / 2.0 + 12, -lado / 2.0 + 12, lado - 24, lado - 24, radio - 8), 3, Pincel::TODAS, borde);
    });
    for (int& x : l.borde) x = b;
    return l;
}

// The desktop icon in the drawing's own 512 units: a dress on a hanger over the skin's
// rounded tile, with a heart and sparkles.
void dibujarIcono(Pincel& p) {
    // Points here span 512 units around the centre with y upwards; generarIconos sets up that
    // space, so nothing here depends on the pixel size.
    const Tono fresa = Tono::hex(0xff8fb1);
    // The tile: the skin's panel, a pink border around cream.
    p.forma(Pincel::rect(-236, -236, 472, 472, 104), relleno(ROSA, 12));
    // The cream area reaches 200 from the centre and the pink one 236, which leaves a border of
    // 36.
    p.forma(Pincel::rect(-200, -200, 400, 400, 76), relleno(CREMA, 8));
    // The hanger.
    p.trazar(Pincel::abierta({{-16, 150}, {-20, 178}, {0, 196}, {20, 178}, {0, 150}}), 12, Pincel::TODAS);
    // The hanger precedes the dress, whose shoulders are painted over its bar.
    p.forma(Pincel::poligono({{0, 156}, {128, 96}, {-128, 96}}), relleno(Tono::hex(0xe8a874), 8));
    // The dress: a fitted bodice and a flared skirt with a scalloped hem.
    p.forma(Pincel::curva({{-150, -170}, {-60, -190}, {0, -176}, {60, -190}, {150, -170}, {56, 20}, {-56, 20}}),
            relleno(LILA, 10));
    p.forma(Pincel::poligono({{-70, 104}, {-36, 120}, {0, 96}, {36, 120}, {70, 104}, {58, 20}, {-58, 20}}),
            relleno(LILA, 10));
    // Skirt and bodice meet at y 20; the belt covers 4 to 34 and is painted after both, so it
    // hides the seam.
    p.forma(Pincel::rect(-62, 4, 124, 30, 12), relleno(ROSA, 8));
    p.forma(Pincel::corazon(0, 60, 32), relleno(fresa, 8));
    for (double x : {-80.0, 0.0, 80.0}) p.forma(Pincel::circulo(x, -130, 12), relleno(CREMA, 6));
    // Sparkles.
    p.forma(Pincel::estrella(-148, 120, 34, 12, 4), relleno(ORO, 7));
    p.forma(Pincel::estrella(150, 40, 26, 9, 4), relleno(ORO, 6));
    p.forma(Pincel::estrella(-150, -40, 20, 7, 4), relleno(ORO, 5));
}

}  // namespace

// Returns the sheets in the order they are finished. Each is moved into hojas once complete, so a
// sheet must receive all its pictures before its push_back and not be used after it.
std::vector<Hoja> generarUI() {
    std::vector<Hoja> hojas;
    Hoja cat("Sprites/botones/categoria"), sel("Sprites/botones/categoriaSeleccion");
    // Both sheets are filled in the same pass, which keeps picture i of one matched with picture i
    // of the other. A new category number needs this limit raised as well as a case in
    // simboloCategoria.
    for (int i = 0; i < 46; ++i) {
        cat.agregar(botonCategoria(i, false));
        sel.agregar(botonCategoria(i, true));
    }
    hojas.push_back(std::move(cat));
    hojas.push_back(std::move(sel));

    Hoja botones("Sprites/botones/botones");
    for (int i = 0; i < 56; ++i) {
        botones.agregar(dibujo("botones_" + std::to_string(i), 120, 120, [&](Pincel& p) {
            // Button 53 is a bare cream disc without a symbol. The others take the pastel of their
            // index modulo 8, lightened with white: button 10 uses PASTEL[2].
            Tono fondo = i == 53 ? CREMA : PASTEL[i % 8].mezcla(Tono::hex(0xffffff), 0.35);
            p.forma(Pincel::circulo(0, 0, 54), relleno(fondo, 5));
            if (i != 53) glifo(p, i, 1.2);
        }));
    }
    hojas.push_back(std::move(botones));

    // Pack pictures: a gift box with the pack's own colour and symbol.
    Hoja paquetes("Sprites/paquete/paquete");
    for (int i = 0; i < 19; ++i) {
        // i is captured by value and fixes the box's colour; the drawing reads nothing else from
        // the loop.
        auto caja = [i](Pincel& p) {
            Tono t = PASTEL[i % 8];
            p.forma(Pincel::rect(-120, -110, 240, 170, 20), relleno(t, 6));
            p.forma(Pincel::rect(-136, 40, 272, 50, 14), relleno(t.mezcla(Tono::hex(0xffffff), 0.3), 6));
            // The ribbon comes after box and lid so that it crosses both, then the two bow loops
            // start from its top at y 90, and the disc for the symbol goes over the ribbon.
            p.forma(Pincel::rect(-20, -110, 40, 200), relleno(Tono::hex(0xffffff), 5));
            p.forma(Pincel::curva({{0, 90}, {-80, 150}, {-70, 90}}), relleno(Tono::hex(0xffffff), 5));
            p.forma(Pincel::curva({{0, 90}, {80, 150}, {70, 90}}), relleno(Tono::hex(0xffffff), 5));
            p.forma(Pincel::circulo(0, -30, 44), relleno(Tono::hex(0xfff7f1), 5));
            // Even packs get glyph 22, the heart, and odd ones 23, which glifo draws as the star.
            glifo(p, 22 + (i % 2), 1.3);
        };
        // One drawing serves twice, in the common sheet and in a sheet of its own, so l must still
        // hold its picture after the first agregar and is passed without a move.
        Lamina l = dibujo("paquete_" + std::to_string(i), 300, 320, caja);
        paquetes.agregar(l);
        Hoja una("Sprites/paquete/paquete_" + std::to_string(i));
        una.agregar(l);
        hojas.push_back(std::move(una));
    }
    // The common sheet is complete only after the loop, so it follows the 19 single ones in the
    // result.
    hojas.push_back(std::move(paquetes));

    // Wraps one picture in a sheet of its own and appends it to hojas. It sets no sheet options,
    // so a picture that needs one has to build its Hoja by hand, as the gradient does.
    auto sola = [&](const std::string& ruta, Lamina l) {
        Hoja h(ruta);
        h.agregar(std::move(l));
        hojas.push_back(std::move(h));
    };
    sola("Sprites/ui/moneda", dibujo("moneda", 160, 160, [](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 70), relleno(ORO, 6));
        p.forma(Pincel::circulo(0, 0, 50), relleno(Tono::hex(0xffe9a3), 4));
        p.forma(Pincel::estrella(0, 0, 30, 13, 5), relleno(Tono::hex(0xfff6cf), 4));
    }));

    // The padlock of a locked shop card: a golden body with a keyhole under a grey shackle.
    sola("Sprites/ui/candado", dibujo("candado", 120, 140, [](Pincel& p) {
        // The shackle is stroked twice along the same points, 20 wide and then 10 wide in grey, so
        // 5 of the first stroke shows on each side. Both point lists must stay equal. The body
        // reaches up to y 12 and, painted later, covers the open ends at y 4.
        p.trazar(Pincel::abierta({{-26, 4}, {-26, 34}, {-20, 52}, {0, 60}, {20, 52}, {26, 34}, {26, 4}}), 20, Pincel::TODAS);
        p.trazar(Pincel::abierta({{-26, 4}, {-26, 34}, {-20, 52}, {0, 60}, {20, 52}, {26, 34}, {26, 4}}), 10, Pincel::TODAS,
                 Tono::hex(0xcfc6d6));
        p.forma(Pincel::rect(-46, -58, 92, 70, 16), relleno(ORO, 6));
        p.forma(Pincel::circulo(0, -16, 10), relleno(Pincel::TINTA, 2));
        p.forma(Pincel::poligono({{-5, -20}, {5, -20}, {8, -44}, {-8, -44}}), relleno(Pincel::TINTA, 2));
    }));

    // The reward dialog's backdrop of its picture: a pink disc fading out to its edge.
    {
        // Made with lienzo directly, so coordinates are pixels from the top left corner, y
        // downwards, without the centring of dibujo.
        Lamina halo = Lamina::lienzo("halo", 256, 256, [](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_radial(128, 128, 0, 128, 128, 128);
            cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.80, 0.88, 0.95);
            // Opacity falls slowly from 0.95 to 0.75 over the first 65 percent of the radius,
            // about 83 pixels, and then drops to 0 at 128, so no rim shows.
            cairo_pattern_add_color_stop_rgba(g, 0.65, 1.0, 0.86, 0.92, 0.75);
            cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.92, 0.96, 0.0);
            cairo_set_source(cr, g);
            cairo_arc(cr, 128, 128, 128, 0, 6.2832);
            cairo_fill(cr);
            // The context holds its own reference to the pattern, which is why the local one can
            // be released here.
            cairo_pattern_destroy(g);
        });
        sola("Sprites/ui/halo", std::move(halo));
    }
    // The daily gift: a pink box with a golden ribbon and bow.
    sola("Sprites/ui/regalo", dibujo("regalo", 200, 200, [](Pincel& p) {
        // The bow loops go down first: lid, ribbon and finally the knot at y 56 cover their inner
        // ends.
        p.forma(Pincel::curva({{-4, 52}, {-40, 88}, {-64, 70}, {-46, 50}}), relleno(ORO, 5));
        p.forma(Pincel::curva({{4, 52}, {40, 88}, {64, 70}, {46, 50}}), relleno(ORO, 5));
        p.forma(Pincel::rect(-70, -80, 140, 110, 12), relleno(ROSA, 6));
        p.forma(Pincel::rect(-80, 22, 160, 36, 10), relleno(Tono::hex(0xff9fc0), 6));
        p.forma(Pincel::rect(-14, -80, 28, 138), relleno(ORO, 4));
        p.forma(Pincel::circulo(0, 56, 12), relleno(ORO, 4));
    }));
    // Character files. A page with a folded corner, drawn on both icons; the arrow says
    // which way the character goes.
    auto pagina = [](Pincel& p, double escala) {
        // Half-width, half-height and fold size follow escala: 26, 36 and 14 at 1.0. The outline
        // leaves out the upper right corner from (12, 36) to (26, 22), and the fold's triangle is
        // set along that cut. Outline widths do not follow escala.
        const double a = 26 * escala, h = 36 * escala, d = 14 * escala;
        p.forma(Pincel::poligono({{-a, -h}, {a, -h}, {a, h - d}, {a - d, h}, {-a, h}}), relleno(CREMA, 4));
        p.forma(Pincel::poligono({{a - d, h}, {a - d, h - d}, {a, h - d}}), relleno(LILA, 3));
    };
    // The import card: a file coming in, its arrow pointing down into the page.
    sola("Sprites/ui/importar", dibujo("importar", 120, 120, [&](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 54), relleno(PASTEL[1].mezcla(Tono::hex(0xffffff), 0.35), 5));
        pagina(p, 1.0);
        // The shaft begins above the page's top edge at 36 and is painted over it, so the arrow is
        // seen to enter; its head ends at y -18.
        p.forma(Pincel::rect(-7, 2, 14, 46, 4), relleno(ROSA, 4));
        p.forma(Pincel::poligono({{-20, 8}, {20, 8}, {0, -18}}), relleno(ROSA, 4));
    }));
    // The export badge on a saved character's thumbnail: a small page with its arrow
    // going out upwards, on a golden disc.
    sola("Sprites/ui/exportar", dibujo("exportar", 96, 96, [&](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 42), relleno(ORO, 5));
        pagina(p, 0.72);
        // The mirror image of the import arrow: the head's tip at y 34 passes the page's top,
        // which is at about 26 with the scale 0.72.
        p.forma(Pincel::rect(-5, -12, 10, 30, 3), relleno(ROSA, 3));
        p.forma(Pincel::poligono({{-15, 14}, {15, 14}, {0, 34}}), relleno(ROSA, 3));
    }));
    // The watch-video button's symbol: a play triangle on a lilac screen.
    sola("Sprites/ui/video", dibujo("video", 120, 120, [](Pincel& p) {
        p.forma(Pincel::rect(-52, -40, 104, 80, 14), relleno(LILA, 5));
        p.forma(Pincel::poligono({{-14, -22}, {-14, 22}, {24, 0}}), relleno(CREMA, 4));
    }));

    // The colour picker's gradient: hue across, light to dark down; sampled pixel by pixel.
    {
        Lamina g = Lamina::lienzo("gradiente", 512, 512, [](cairo_t* cr) {
            cairo_surface_t* s = cairo_get_target(cr);
            // Pixels are written past cairo's drawing calls, so pending drawing is flushed first
            // and the surface marked dirty afterwards; without these, cairo may work with stale
            // contents.
            cairo_surface_flush(s);
            unsigned char* d = cairo_image_surface_get_data(s);
            // Rows may be longer than 512 * 4 bytes, so each row's address comes from the stride.
            int stride = cairo_image_surface_get_stride(s);
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 512; ++x) {
                    // h covers the colour circle in six steps and stops just short of 6, where red
                    // would come round again. v divides by 511, so the last row reaches exactly 1.
                    double h = x / 512.0 * 6, v = y / 511.0;
                    // Each channel is a clamped ramp over h. At h = 0 the result is 1, 0, 0, pure
                    // red; at x = 128, h is 1.5 and gives 0.5, 1, 0.
                    double r = std::clamp(std::abs(h - 3) - 1, 0.0, 1.0), gg = std::clamp(2 - std::abs(h - 2), 0.0, 1.0),
                           b = std::clamp(2 - std::abs(h - 4), 0.0, 1.0);
                    // The upper half blends towards white and the lower half darkens, meeting at
                    // the pure colour for v = 0.5. Neither end is complete: a channel of 0 becomes
                    // 0.85 in the top row, and a channel of 1 becomes 0.2 in the bottom row.
                    auto ajuste = [&](double c) { return v < 0.5 ? c + (1 - c) * (1 - v * 2) * 0.85 : c * (1 - (v - 0.5) * 1.6); };
                    // Packs opaque ARGB into one 32-bit word. Full alpha means the colour needs no
                    // premultiplying. The top left pixel, red lightened, is 0xffffd9d9, because
                    // 0.85 * 255 rounds to 217.
                    uint32_t px = 0xff000000u | (uint32_t(std::lround(ajuste(r) * 255)) << 16) |
                                  (uint32_t(std::lround(ajuste(gg) * 255)) << 8) | uint32_t(std::lround(ajuste(b) * 255));
                    *reinterpret_cast<uint32_t*>(d + y * stride + x * 4) = px;
                }
            cairo_surface_mark_dirty(s);
        });
        Hoja h("Sprites/ui/gradiente");
        // The one sheet here that sets this flag, which is why it does not go through sola.
        h.setLegible(true);
        h.agregar(std::move(g));
        hojas.push_back(std::move(h));
    }

    Lamina recuadro = dibujo("recuadro", 96, 96, [](Pincel& p) {
        // The dash pattern is context state: 10 drawn, 8 left open. It has to be set before the
        // stroke and cleared after it, or later strokes on this context would be dashed too.
        cairo_set_dash(p.cr(), (const double[]){10, 8}, 2, 0);
        p.trazar(Pincel::rect(-42, -42, 84, 84, 14), 6, Pincel::TODAS, Tono::hex(0xff7fae));
        cairo_set_dash(p.cr(), nullptr, 0, 0);
    });
    // The rounded corners end 6 + 14 = 20 from the picture's edge, so a border of 30 keeps them
    // whole when the frame is stretched.
    for (int& b : recuadro.borde) b = 30;
    sola("Sprites/ui/recuadro", recuadro);

    // The tooltip's box: the skin's panel, small enough to hug one line of words.
    sola("Sprites/ui/globo", panel("globo", 64, 18, CREMA, ROSA, 24));

    sola("Sprites/ui/basura", dibujo("basura", 180, 200, [](Pincel& p) {
        // papelera in the tutorial repeats these shapes and colours number for number; change both
        // so that the tutorial shows the same can.
        p.forma(Pincel::poligono({{-60, 60}, {60, 60}, {48, -90}, {-48, -90}}), relleno(Tono::hex(0xc9d6ff), 6));
        for (int k = -1; k <= 1; ++k) p.pliegue({k * 24.0, 40}, {k * 20.0, -70}, 0);
        p.forma(Pincel::rect(-74, 60, 148, 24, 10), relleno(Tono::hex(0xb3c3f7), 6));
        p.forma(Pincel::rect(-20, 84, 40, 14, 6), relleno(Tono::hex(0xb3c3f7), 5));
    }));

    Hoja cofre("Sprites/ui/cofre");
    // Closed is picture 0 and open is picture 1. Both use the same canvas and the same lower box,
    // so changing from one to the other moves only the lid.
    for (int abierto = 0; abierto < 2; ++abierto)
        cofre.agregar(dibujo(abierto ? "cofre_abierto" : "cofre", 260, 240, [abierto](Pincel& p) {
            Tono madera = Tono::hex(0xe8a874);
            if (abierto) {
                // The glow precedes lid and box and therefore shines out from behind them.
                p.pintar(Pincel::estrella(0, 40, 120, 50, 10), Tono::hex(0xfff1a8, 0.8), Pincel::TODAS);
                p.forma(Pincel::poligono({{-100, 30}, {100, 30}, {110, 100}, {-110, 100}}), relleno(madera, 6));
            } else {
                p.forma(Pincel::curva({{-110, 20}, {-100, 80}, {0, 100}, {100, 80}, {110, 20}}), relleno(madera, 6));
            }
            // The box reaches up to y 30 and covers the lower edge of either lid; bands and lock
            // are then laid over it.
            p.forma(Pincel::rect(-110, -90, 220, 120, 14), relleno(madera, 6));
            for (double x : {-70.0, 70.0}) p.forma(Pincel::rect(x - 12, -90, 24, 120), relleno(ORO, 4));
            p.forma(Pincel::rect(-22, -20, 44, 44, 8), relleno(ORO, 5));
        }));
    hojas.push_back(std::move(cofre));

    sola("Sprites/ui/logo", dibujo("logo", 720, 320, [](Pincel& p) {
        // A ribbon banner with a heart and sparkles; the name itself is set in text by the start scene.
        p.forma(Pincel::curva({{-330, 0}, {-300, 90}, {0, 120}, {300, 90}, {330, 0}, {300, -90}, {0, -120}, {-300, -90}}), relleno(ROSA, 8));
        p.forma(Pincel::curva({{-270, 0}, {-250, 60}, {0, 84}, {250, 60}, {270, 0}, {250, -60}, {0, -84}, {-250, -60}}), relleno(CREMA, 5));
        // The heart sits on the banner's top rim, leaving the cream middle to the name.
        p.forma(Pincel::corazon(0, 112, 40), relleno(Tono::hex(0xff8fb1), 6));
        // Stars stand at x -200 to 200 in steps of 100 and alternate between the lower and upper
        // rim. The middle one is at the bottom, which leaves the top centre free for the heart.
        for (int k = 0; k < 5; ++k) p.forma(Pincel::estrella(-200 + k * 100.0, (k % 2 ? 100 : -100), 22, 8, 4), relleno(ORO, 4));
    }));

    // The card of the maker's other game, Harborlight: a lighthouse on a rock by a calm
    // evening sea, its light sweeping over the water.
    sola("Sprites/ui/harborlight", dibujo("harborlight", 520, 360, [](Pincel& p) {
        // The scene is painted from back to front: sky, sun, beam, sea, waves, rock, tower. Sea,
        // rock and tower each cover part of what is behind them, so moving a line changes what is
        // hidden.
        p.forma(Pincel::rect(-250, -170, 500, 340, 36), relleno(Tono::hex(0xffd9c2), 6));
        p.pintar(Pincel::rect(-240, -20, 480, 180, 30), Tono::hex(0xffc2b0), Pincel::TODAS);
        p.pintar(Pincel::circulo(150, 70, 46), Tono::hex(0xfff1a8), Pincel::TODAS);
        p.pintar(Pincel::poligono({{-70, 96}, {-240, 150}, {-240, 40}}), Tono::hex(0xfff6cf, 0.8), Pincel::TODAS);
        p.forma(Pincel::rect(-246, -166, 492, 150, 30), relleno(Tono::hex(0x9fc4ff), 5));
        // Each wave lies 140 further right and 30 lower than the one before.
        for (int k = 0; k < 3; ++k)
            p.trazar(Pincel::abierta({{-200.0 + k * 140, -60.0 - k * 30}, {-170.0 + k * 140, -48.0 - k * 30}, {-140.0 + k * 140, -60.0 - k * 30}}),
                     5, Pincel::TODAS, Tono::hex(0xffffff));
        p.forma(Pincel::curva({{-190, -40}, {-150, 0}, {-40, 10}, {0, -30}, {-20, -60}, {-170, -66}}), relleno(Tono::hex(0xcfc6d6), 5));
        p.forma(Pincel::poligono({{-120, -10}, {-70, -10}, {-80, 110}, {-110, 110}}), relleno(Tono::hex(0xffffff), 5));
        for (double y : {20.0, 70.0}) p.forma(Pincel::rect(-118, y, 46, 18), relleno(Tono::hex(0xff8fb1), 3));
        p.forma(Pincel::rect(-114, 110, 38, 30, 6), relleno(Tono::hex(0xfff1a8), 4));
        p.forma(Pincel::poligono({{-120, 140}, {-70, 140}, {-95, 168}}), relleno(Tono::hex(0xff8fb1), 4));
    }));
    // The start screen's backdrop: a pastel sky fading to pink, with soft clouds and stars.
    {
        // Raw pixel coordinates again: y runs from 0 at the top to 960 at the bottom, so the first
        // gradient stop is the top of the screen.
        Lamina cielo = Lamina::lienzo("fondoInicio", 540, 960, [](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 960);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.86, 1.0);
            cairo_pattern_add_color_stop_rgb(g, 0.55, 1.0, 0.90, 0.94);
            cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.80, 0.88);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            // Each row of nubes is a circle as x, y and radius; neighbouring circles overlap to
            // form four clouds. Each is filled separately at 0.7, so overlaps come out denser,
            // about 0.91 where two circles meet.
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            const double nubes[][3] = {{90, 180, 50}, {150, 170, 60}, {210, 190, 44}, {380, 330, 46}, {440, 320, 58}, {500, 340, 40},
                                       {60, 700, 40}, {120, 690, 52}, {420, 780, 44}, {480, 770, 50}};
            for (const auto& n : nubes) {
                cairo_arc(cr, n[0], n[1], n[2], 0, 6.2832);
                cairo_fill(cr);
            }
            cairo_set_source_rgba(cr, 1, 0.97, 0.75, 0.9);
            const double estrellas[][2] = {{60, 90}, {300, 60}, {470, 140}, {250, 260}, {40, 450}, {510, 520}, {300, 880}, {180, 560}};
            for (const auto& e : estrellas) {
                cairo_arc(cr, e[0], e[1], 7, 0, 6.2832);
                cairo_fill(cr);
            }
        });
        sola("Sprites/ui/fondoInicio", std::move(cielo));
    }
    // The music switch's symbol: a pair of joined notes.
    sola("Sprites/ui/musica", dibujo("musica", 120, 120, [](Pincel& p) {
        // The two stems and their joining beam are one polygon; the note heads follow and cover
        // the feet of the stems.
        p.forma(Pincel::poligono({{-24, -26}, {-24, 40}, {34, 52}, {34, -14}, {26, -14}, {26, 36}, {-16, 28}, {-16, -26}}), relleno(Tono::hex(0xff8fb1), 3));
        p.forma(Pincel::elipse(-30, -28, 18, 13), relleno(Tono::hex(0xff8fb1), 4));
        p.forma(Pincel::elipse(20, -16, 18, 13), relleno(Tono::hex(0xff8fb1), 4));
    }));
    // The loading screen's spinner: a ring of dots growing round the circle; the screen turns it.
    sola("Sprites/ui/cargando", dibujo("cargando", 200, 200, [](Pincel& p) {
        for (int k = 0; k < 8; ++k) {
            // Dots sit 45 degrees apart, 70 from the centre, with radii from 8 to 22. The largest
            // reaches 92, so the ring fits its 200-pixel canvas, and being centred it can turn in
            // place.
            double a = k * 6.2832 / 8;
            p.forma(Pincel::circulo(70 * std::cos(a), 70 * std::sin(a), 8 + k * 2), relleno(PASTEL[k % 8], 4));
        }
    }));

    // A framed landscape with glyph 6, the upward arrow, painted over it.
    sola("Sprites/ui/subirFondo", dibujo("subirFondo", 150, 150, [](Pincel& p) {
        p.forma(Pincel::rect(-60, -50, 120, 100, 12), relleno(Tono::hex(0xa7dff9), 5));
        p.forma(Pincel::poligono({{-50, -40}, {-10, 10}, {20, -20}, {50, -40}}), relleno(Tono::hex(0xb9f2c9), 4));
        glifo(p, 6, 1.0);
    }));

    // The record button's icon (a red dot in a ring) and the pulsing dot of a recording.
    sola("Sprites/ui/grabar", dibujo("grabar", 150, 150, [](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 58), relleno(CREMA, 5));
        p.forma(Pincel::circulo(0, 0, 30), relleno(Tono::hex(0xf0506e), 4));
    }));
    sola("Sprites/ui/grabando", dibujo("grabando", 100, 100, [](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 38), relleno(Tono::hex(0xe8344f), 4));
    }));

    // The gallery card's avatar badge: a bust in a round frame with a sparkle.
    sola("Sprites/ui/avatar", dibujo("avatar", 120, 120, [](Pincel& p) {
        p.forma(Pincel::circulo(0, 0, 54), relleno(LILA.mezcla(Tono::hex(0xffffff), 0.45), 5));
        p.forma(Pincel::circulo(0, 0, 38), relleno(CREMA, 4));
        // Shoulders go first so that the head overlaps them; the sparkle comes last, over the
        // frame.
        p.forma(Pincel::curva({{-28, -30}, {-22, -8}, {0, -2}, {22, -8}, {28, -30}}), relleno(ROSA, 4));
        p.forma(Pincel::circulo(0, 12, 14), relleno(Tono::hex(0xffe3d3), 4));
        p.forma(Pincel::estrella(32, 32, 14, 6, 4), relleno(ORO, 3));
    }));

    // Picture 0 is the whole figure and picture 1 the face alone, both on the same disc.
    Hoja zoom("Sprites/ui/zoom");
    zoom.agregar(dibujo("zoomCuerpo", 120, 120, [](Pincel& p) { p.forma(Pincel::circulo(0, 0, 54), relleno(CREMA)); p.forma(Pincel::circulo(0, 18, 14), relleno(Tono::hex(0xffe3d3), 4)); p.forma(Pincel::rect(-14, -30, 28, 40, 8), relleno(Tono::hex(0xffe3d3), 4)); }));
    zoom.agregar(dibujo("zoomCara", 120, 120, [](Pincel& p) { p.forma(Pincel::circulo(0, 0, 54), relleno(CREMA)); p.forma(Pincel::circulo(0, 0, 30), relleno(Tono::hex(0xffe3d3), 4)); }));
    hojas.push_back(std::move(zoom));

    // The editor's undo and redo: a round button like the tool bar's with an arrow that
    // turns back (its head pointing left, its shaft bending round to the right and down)
    // or, mirrored, one that turns forward.
    Hoja historial("Sprites/ui/historial");
    for (int k = 0; k < 2; ++k)
        historial.agregar(dibujo(k ? "rehacer" : "deshacer", 120, 120, [k](Pincel& p) {
            p.forma(Pincel::circulo(0, 0, 54), relleno(PASTEL[k ? 5 : 1].mezcla(Tono::hex(0xffffff), 0.35), 5));
            // Undo is drawn as written and redo with every x negated, so one set of points serves
            // both arrows.
            const double lado = k ? -1.0 : 1.0;
            std::vector<Punto> cana{{lado * -12, 10}, {lado * 6, 10}};
            // The bend is an arc of radius 13 round (6, -3). The point before it, (6, 10), is
            // already its 90 degree position, so the steps start at 70 and run in twenties to -90,
            // which is (6, -16), where the lower straight part goes on to the left.
            for (int a = 70; a >= -90; a -= 20) {
                const double r = a * M_PI / 180.0;
                cana.push_back({lado * (6 + 13 * std::cos(r)), -3 + 13 * std::sin(r)});
            }
            cana.push_back({lado * -14, -16});
            p.trazar(Pincel::abierta(cana), 9, Pincel::TODAS, Pincel::TINTA);
            // The head's base at x -10 overlaps the start of the shaft at -12, so no gap shows
            // between them.
            p.forma(Pincel::poligono({{lado * -26, 10}, {lado * -10, 24}, {lado * -10, -4}}), relleno(Pincel::TINTA, 2));
        }));
    hojas.push_back(std::move(historial));

    Hoja mover("Sprites/ui/mover");
    for (int k = 0; k < 2; ++k)
        mover.agregar(dibujo(k ? "moverNo" : "mover", 120, 120, [k](Pincel& p) {
            p.forma(Pincel::circulo(0, 0, 54), relleno(k ? Tono::hex(0xe6e0ea) : CREMA));
            // Both pictures carry the same glyph 17, so only the disc's colour tells them apart.
            glifo(p, 17, 1.1);
        }));
    hojas.push_back(std::move(mover));

    // The settings' switches, each in its on and off picture (off: greyed and struck
    // through), and the link buttons' small symbols: a shield for the privacy policy, a
    // speech bubble and a camera for the maker's pages.
    {
        // The sheet's order is music on, sound on, music off, sound off, then the three link
        // buttons.
        Hoja ajustes("Sprites/ui/ajustes");
        auto tachado = [](Pincel& p) {
            // A stroke of 18 with one of 8 on top leaves an edge of 5 on each side of the coloured
            // bar.
            p.trazar(Pincel::abierta({{-40, 40}, {40, -40}}), 18, Pincel::TODAS);
            p.trazar(Pincel::abierta({{-40, 40}, {40, -40}}), 8, Pincel::TODAS, Tono::hex(0xff6f91));
        };
        auto nota = [](Pincel& p, Tono t) {
            p.forma(Pincel::elipse(-14, -24, 16, 12), relleno(t, 5));
            p.forma(Pincel::rect(-2, -24, 9, 62), relleno(t, 4));
            p.forma(Pincel::curva({{6, 38}, {26, 30}, {30, 12}, {20, 20}, {6, 22}}), relleno(t, 4));
        };
        // ondas chooses whether the sound arcs follow the speaker's body; the off picture leaves
        // them out.
        auto altavoz = [](Pincel& p, Tono t, bool ondas) {
            p.forma(Pincel::poligono({{-36, -12}, {-20, -12}, {0, -30}, {0, 30}, {-20, 12}, {-36, 12}}), relleno(t, 5));
            if (!ondas) return;
            for (double r : {16.0, 30.0})
                p.trazar([r](cairo_t* cr) { cairo_new_sub_path(cr); cairo_arc(cr, 4, 0, r, -0.8, 0.8); }, 7, Pincel::TODAS);
        };
        for (int apagado = 0; apagado < 2; ++apagado) {
            const Tono fondo = apagado ? Tono::hex(0xe6e0ea) : LILA.mezcla(Tono::hex(0xffffff), 0.45);
            const Tono tinta = apagado ? Tono::hex(0xcfc6d6) : ROSA;
            ajustes.agregar(dibujo(apagado ? "musicaNo" : "musicaSi", 140, 140, [&](Pincel& p) {
                p.forma(Pincel::circulo(0, 0, 62), relleno(fondo, 5));
                nota(p, tinta);
                if (apagado) tachado(p);
            }));
            ajustes.agregar(dibujo(apagado ? "sonidoNo" : "sonidoSi", 140, 140, [&](Pincel& p) {
                p.forma(Pincel::circulo(0, 0, 62), relleno(fondo, 5));
                // The shift of 6 applies to the speaker only. It is undone before the strike,
                // which therefore crosses the middle of the disc as it does in the music picture.
                cairo_save(p.cr());
                cairo_translate(p.cr(), 6, 0);
                altavoz(p, tinta, !apagado);
                cairo_restore(p.cr());
                if (apagado) tachado(p);
            }));
        }
        ajustes.agregar(dibujo("enlacePrivacidad", 120, 120, [](Pincel& p) {
            p.forma(Pincel::circulo(0, 0, 54), relleno(CREMA, 5));
            p.forma(Pincel::curva({{0, 34}, {26, 24}, {24, -6}, {0, -34}, {-24, -6}, {-26, 24}}), relleno(LILA, 4));
            p.trazar(Pincel::abierta({{-10, 0}, {-2, -9}, {12, 10}}), 6, Pincel::TODAS, CREMA);
        }));
        ajustes.agregar(dibujo("enlaceFacebook", 120, 120, [](Pincel& p) {
            p.forma(Pincel::circulo(0, 0, 54), relleno(CREMA, 5));
            // The tail goes first and the bubble, whose lower edge is at -16, covers its upper
            // part.
            p.forma(Pincel::poligono({{-16, -12}, {-22, -30}, {0, -14}}), relleno(Tono::hex(0xa7dff9), 4));
            p.forma(Pincel::rect(-32, -16, 64, 44, 16), relleno(Tono::hex(0xa7dff9), 4));
            for (int k = -1; k <= 1; ++k) p.pintar(Pincel::circulo(k * 14.0, 6, 4.5), Pincel::TINTA, Pincel::TODAS);
        }));
        ajustes.agregar(dibujo("enlaceInstagram", 120, 120, [](Pincel& p) {
            p.forma(Pincel::circulo(0, 0, 54), relleno(CREMA, 5));
            // A plain camera with its viewfinder on top, not a rounded-square logo.
            p.forma(Pincel::rect(-14, 12, 24, 14, 4), relleno(Tono::hex(0xffc9a8), 4));
            // The body's top is at 18, so it covers the lower part of the viewfinder drawn just
            // before it.
            p.forma(Pincel::rect(-34, -24, 68, 42, 8), relleno(Tono::hex(0xffc9a8), 4));
            p.forma(Pincel::circulo(0, -3, 14), relleno(Tono::hex(0xffffff), 4));
            p.pintar(Pincel::rect(20, 8, 8, 5, 2), Pincel::TINTA, Pincel::TODAS);
        }));
        hojas.push_back(std::move(ajustes));
    }

    // The tap effect: a soft pink halo around a white ring, with four sparkles; the
    // animation grows it and fades it out.
    sola("Sprites/ui/toque", Lamina::lienzo("toque", 180, 180, [](cairo_t* cr) {
        // The gradient runs from radius 40 to 88: clear inside, strongest at about 66 near the
        // ring, and clear again at the rim, so the middle stays see-through.
        cairo_pattern_t* g = cairo_pattern_create_radial(90, 90, 40, 90, 90, 88);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.72, 0.81, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.55, 1.0, 0.72, 0.81, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.72, 0.81, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 90, 90, 88, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // A rose edge keeps the white ring visible on the pale panels.
        cairo_set_source_rgba(cr, 0.93, 0.42, 0.6, 0.9);
        // Both rings use radius 62. The rose one is 11 wide and the white one 5, so 3 of rose
        // remains on each side.
        cairo_set_line_width(cr, 11);
        cairo_arc(cr, 90, 90, 62, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_set_line_width(cr, 5);
        cairo_arc(cr, 90, 90, 62, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            // Sparkles sit on the diagonals, 76 from the centre. Each is an eight-point outline
            // whose tips lie 9 out and whose inner corners lie 3 out on both axes.
            const double a = M_PI / 4 + k * M_PI / 2, x = 90 + std::cos(a) * 76, y = 90 + std::sin(a) * 76;
            cairo_move_to(cr, x, y - 9);
            cairo_line_to(cr, x + 3, y - 3);
            cairo_line_to(cr, x + 9, y);
            cairo_line_to(cr, x + 3, y + 3);
            cairo_line_to(cr, x, y + 9);
            cairo_line_to(cr, x - 3, y + 3);
            cairo_line_to(cr, x - 9, y);
            cairo_line_to(cr, x - 3, y - 3);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1.0, 0.95, 0.7, 1.0);
            cairo_fill(cr);
        }
    }));

    // The skin: every piece nine-sliced so that one picture serves every size.
    Hoja skin("Sprites/ui/skin");
    // The border values are in pixels of the source picture. For panel the corner ends at 4 + 36 =
    // 40, within the 44 that are not stretched.
    skin.agregar(panel("panel", 120, 36, CREMA, ROSA, 44));
    skin.agregar(panel("dialogo", 140, 44, Tono::hex(0xffffff), LILA, 52));
    skin.agregar(panel("boton", 100, 40, Tono::hex(0xffc4da), Tono::hex(0xffffff), 40));
    skin.agregar(panel("botonPulsado", 100, 40, Tono::hex(0xff9fc2), Tono::hex(0xffffff), 40));
    skin.agregar(panel("botonItem", 100, 24, Tono::hex(0xffffff), Tono::hex(0xf3e6ee), 30));
    skin.agregar(panel("botonItemSeleccion", 100, 24, Tono::hex(0xfff1a8), ORO, 30));
    skin.agregar(panel("barra", 100, 30, Tono::hex(0xfde3ee), Tono::hex(0xffffff), 36));
    {
        Lamina fondo = dibujo("sliderFondo", 80, 40, [](Pincel& p) { p.forma(Pincel::rect(-36, -12, 72, 24, 12), relleno(Tono::hex(0xf3e6ee), 4)); });
        // Only sides 0 and 2 get a border, for a bar that grows along its length. Its round ends
        // finish 4 + 12 = 16 from the picture's edge, within the 18.
        fondo.borde[0] = fondo.borde[2] = 18;
        skin.agregar(fondo);
        // The same canvas, shape and border as the background, so the filled part lies exactly
        // over it.
        Lamina lleno = dibujo("sliderRelleno", 80, 40, [](Pincel& p) { p.forma(Pincel::rect(-36, -12, 72, 24, 12), relleno(ROSA, 4)); });
        lleno.borde[0] = lleno.borde[2] = 18;
        skin.agregar(lleno);
        skin.agregar(dibujo("sliderMando", 64, 64, [](Pincel& p) { p.forma(Pincel::circulo(0, 0, 26), relleno(Tono::hex(0xffffff), 5)); }));
        // Off and on share the track and differ in its colour and in the knob, which moves from x
        // -26 to x 26.
        skin.agregar(dibujo("toggleNo", 120, 70, [](Pincel& p) { p.forma(Pincel::rect(-54, -28, 108, 56, 28), relleno(Tono::hex(0xe6e0ea), 5)); p.forma(Pincel::circulo(-26, 0, 22), relleno(Tono::hex(0xffffff), 4)); }));
        skin.agregar(dibujo("toggleSi", 120, 70, [](Pincel& p) { p.forma(Pincel::rect(-54, -28, 108, 56, 28), relleno(ROSA, 5)); p.forma(Pincel::circulo(26, 0, 22), relleno(Tono::hex(0xffffff), 4)); }));
        skin.agregar(dibujo("casilla", 70, 70, [](Pincel& p) { p.forma(Pincel::rect(-28, -28, 56, 56, 12), relleno(Tono::hex(0xffffff), 5)); }));
        // The same box as the empty one with glyph 2, the check, over it, so switching between
        // them does not shift anything.
        skin.agregar(dibujo("casillaMarcada", 70, 70, [](Pincel& p) { p.forma(Pincel::rect(-28, -28, 56, 56, 12), relleno(ROSA, 5)); glifo(p, 2, 1.0); }));
    }
    hojas.push_back(std::move(skin));
    return hojas;
}

// Draws the icon anew at each size instead of shrinking one bitmap, and writes
// carpeta/hicolor/32x32/apps/nombre.png and its fellows, the folder layout of icon themes. It
// stops at the first failure and returns false; sizes already written stay on disk.
bool generarIconos(const std::string& carpeta, const std::string& nombre, std::string& error) {
    // Being a double, LADO makes lado / LADO a fraction; with an int, 32 / 512 would be 0 and the
    // drawing would collapse.
    constexpr double LADO = 512;
    for (int lado : {32, 48, 64, 128, 256, 512}) {
        Lamina l = Lamina::lienzo(nombre, lado, lado, [lado](cairo_t* cr) {
            // Cairo applies the last transform to a point first: flip y, move the origin to the
            // middle, then shrink. At 32 pixels the hanger's top at (0, 196) becomes y -196, then
            // 60, then 3.75.
            cairo_scale(cr, lado / LADO, lado / LADO);
            cairo_translate(cr, LADO / 2, LADO / 2);
            cairo_scale(cr, 1, -1);
            Pincel p(cr, Pincel::TODAS);
            dibujarIcono(p);
        });
        const std::string tam = std::to_string(lado) + "x" + std::to_string(lado);
        const std::filesystem::path dir = std::filesystem::path(carpeta) / "hicolor" / tam / "apps";
        std::error_code ec;
        // The overload with ec reports failure without throwing, and a folder that already exists
        // is not an error, so repeated runs pass.
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            error = dir.string() + ": cannot be created";
            return false;
        }
        if (!Hoja::escribirPng((dir / (nombre + ".png")).string(), l.ancho, l.alto, l.px, error)) return false;
    }
    return true;
}

}  // namespace lirabelle
