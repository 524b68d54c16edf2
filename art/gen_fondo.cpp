// Backgrounds and floors. Every scene is drawn in the house style (outlined shapes with a
// flat fill, one soft shade and one highlight) and then veiled with a pale wash, so that
// its colours stay soft and low in contrast and the character in front stands out.
#include <algorithm>
#include <cmath>

#include "Escena.hpp"

namespace lirabelle {

namespace {

// Paints the 1080 by 1920 backdrops and the 1080 by 500 floor sheets, both centred on the origin
// with y upwards. dibujarFondo and dibujarPiso take the item's index modulo the number of scenes
// to pick an entry of ESCENAS or a case of unPiso, and mirror it on odd rounds. Shapes are painted
// one over another, so the order of calls decides what covers what. Once a scene is done,
// dibujarFondo measures its lower rows with tonoMedio and lays plain ground up to y = -60, so low
// shapes count through their colour. One Azar runs through a drawing, and an extra draw shifts
// those after it.
constexpr int T = Pincel::TODAS;
const Tono BLANCO = Tono::hex(0xffffff);
// Where the chosen floor's far edge lies over the scene at the lowest (tablet framing):
// below it the scene is plain ground.
constexpr double SUELO_ESCENA = -60;

// The base style for solid things. The shade offset of (8, -8) points right and down, since y
// grows upwards. Small details pass a `grosor` of 2 or 3 so that the outline stays in proportion
// to the shape.
Pincel::Estilo est(Tono t, double grosor = 4.5) {
    Pincel::Estilo e;
    e.relleno = t;
    e.grosor = grosor;
    e.sombraX = 8;
    e.sombraY = -8;
    e.brillo = 0.3;
    return e;
}

// Takes over fill and width from est, then drops the highlight and moves the shade straight down.
// It suits glass, hills, floors and panels, which would look like bulging objects with the
// highlight of est.
Pincel::Estilo plano(Tono t, double grosor = 4) {
    Pincel::Estilo e = est(t, grosor);
    e.brillo = 0;
    e.sombraX = 0;
    e.sombraY = -10;
    return e;
}

// y0 and y1 are the two ends of the gradient, not bottom and top: `abajo` sits at y0 and `arriba`
// at y1, whichever is higher. dibujarPiso relies on this when it passes 250 and 120 to start its
// fade at the far edge.
void gradiente(cairo_t* cr, double y0, double y1, Tono abajo, Tono arriba, double x0 = -540, double x1 = 540) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, abajo.r, abajo.g, abajo.b, abajo.a);
    cairo_pattern_add_color_stop_rgba(g, 1, arriba.r, arriba.g, arriba.b, arriba.a);
    cairo_set_source(cr, g);
    // A path left over from an earlier call would be filled as well, so the rectangle starts from
    // an empty one.
    cairo_new_path(cr);
    // min and abs keep the box valid when y0 is the higher end: 250 and 120 give a box that starts
    // at 120 and is 130 high.
    cairo_rectangle(cr, x0, std::min(y0, y1), x1 - x0, std::abs(y1 - y0));
    cairo_fill(cr);
    // The context keeps its own reference to the pattern, so this gives back ours; without it each
    // call would leak one.
    cairo_pattern_destroy(g);
}

// Fills the canvas from edge to edge, so it has to be the first thing an outdoor scene paints;
// later it would wipe out what is there.
void cielo(cairo_t* cr, Tono abajo, Tono arriba) { gradiente(cr, -960, 960, abajo, arriba); }

// (x, y) lies near the middle of the flat underside, not at the centre. At s = 1 the cloud reaches
// about 130 to each side, 100 up and 14 down, so s = 0.4 makes one some 106 wide.
void nube(Pincel& p, double x, double y, double s) {
    p.forma(Pincel::curva({{x - 130 * s, y}, {x - 110 * s, y + 44 * s}, {x - 60 * s, y + 60 * s}, {x - 20 * s, y + 100 * s},
                           {x + 50 * s, y + 90 * s}, {x + 90 * s, y + 56 * s}, {x + 135 * s, y + 30 * s}, {x + 120 * s, y - 8 * s},
                           {x, y - 14 * s}}),
            est(BLANCO, 4));
}

// Scatters n stars between y0 and the top of the canvas. Callers run it before the buildings, moon
// or curtains, so that these hide the stars behind them.
void estrellas(Pincel& p, Azar& az, int n, double y0, Tono t = Tono::hex(0xfff8e0, 0.9)) {
    for (int k = 0; k < n; ++k) {
        // The three declarators are evaluated from left to right, so x, y and r take their draws
        // in a fixed order.
        double x = az.entre(-540, 540), y = az.entre(y0, 960), r = az.entre(4, 12);
        // The coin picks between a four-pointed sparkle and a plain dot. With r = 10 the sparkle
        // has radii 16 and 4 and the dot a radius of 3.5, so sparkles are the larger by far.
        if (az.moneda(0.3)) p.pintar(Pincel::estrella(x, y, r * 1.6, r * 0.4, 4), t, T);
        else p.pintar(Pincel::circulo(x, y, r * 0.35), t, T);
    }
}

// (x, y) is the foot of the trunk. The trunk ends at 170 s and the crown, painted after it, starts
// at 120 s, so the overlap hides the trunk's upper end. The whole tree is 320 s high.
void arbolRedondo(Pincel& p, double x, double y, double s, Tono copa, Tono tronco = Tono::hex(0xc9a27e)) {
    p.forma(Pincel::rect(x - 18 * s, y, 36 * s, 170 * s, 8 * s), est(tronco));
    p.forma(Pincel::curva({{x - 120 * s, y + 170 * s}, {x - 110 * s, y + 260 * s}, {x - 40 * s, y + 320 * s}, {x + 50 * s, y + 316 * s},
                           {x + 118 * s, y + 250 * s}, {x + 122 * s, y + 170 * s}, {x + 60 * s, y + 120 * s}, {x - 60 * s, y + 122 * s}}),
            est(copa));
}

// (x, y) is the foot of the trunk and the tip lies 350 s above it. The tiers go from the bottom
// up, so each wider tier has its point covered by the next one.
void pino(Pincel& p, double x, double y, double s, Tono t, bool nieve) {
    p.forma(Pincel::rect(x - 14 * s, y, 28 * s, 60 * s, 4), est(Tono::hex(0xc9a27e)));
    for (int k = 0; k < 3; ++k) {
        // The tiers start at 40, 120 and 200 times s with half widths of 120, 92 and 64. Each is
        // 150 s high but only 80 s above the last, which gives the overlap.
        double b = y + 40 * s + k * 80 * s, w = (120 - k * 28) * s;
        p.forma(Pincel::poligono({{x - w, b}, {x + w, b}, {x, b + 150 * s}}), est(t));
        // The cap starts 97 up a tier of 150, where the tier's half width has shrunk to 1 - 97/150
        // = 0.353 of w. The factor 0.35 therefore makes the snow follow the sloping sides; change
        // both numbers together.
        if (nieve) p.pintar(Pincel::poligono({{x - w * 0.35, b + 97 * s}, {x + w * 0.35, b + 97 * s}, {x, b + 150 * s}}), BLANCO.alfa(0.9), T);
    }
}

// A window with a frame, a cross bar and the sky behind it.
void ventana(Pincel& p, double x, double y, double w, double h, Tono marco, Tono vidrio, bool arco = false) {
    // The lambda copies its values because the path is kept in a Camino and run again for later
    // calls. Both branches have to yield a Camino for the conditional to compile.
    Camino c = arco ? Camino([=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        // The straight sides stop w / 2 below the top, so that the half circle brings the total
        // height back to h. The library window, 260 by 560 from y = 140, has sides up to 570 and
        // its crown at 700. An arched window needs h of at least w / 2.
        cairo_line_to(cr, x + w, y + h - w / 2);
        // With y upwards, going from 0 to pi runs from the right side over the top to the left.
        // cairo_arc also adds the line from the current point to its start.
        cairo_arc(cr, x + w / 2, y + h - w / 2, w / 2, 0, M_PI);
        cairo_close_path(cr);
    }) : Pincel::rect(x, y, w, h, 10);
    p.forma(c, est(marco, 5));
    Camino dentro = arco ? Camino([=](cairo_t* cr) {
        double m = 22;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x + m, y + m);
        cairo_line_to(cr, x + w - m, y + m);
        cairo_line_to(cr, x + w - m, y + h - w / 2);
        // The glass uses the frame's centre and a radius smaller by the margin, so the frame stays
        // 22 wide around the curve as well.
        cairo_arc(cr, x + w / 2, y + h - w / 2, w / 2 - m, 0, M_PI);
        cairo_close_path(cr);
    }) : Pincel::rect(x + 22, y + 22, w - 44, h - 44, 4);
    p.forma(dentro, plano(vidrio));
    // The slanting reflection runs over the full height of the frame, so it is drawn inside the
    // glass path to keep it off the frame.
    p.dentro(dentro, [&] {
        p.pintar(Pincel::poligono({{x + w * 0.2, y}, {x + w * 0.45, y}, {x + w * 0.8, y + h}, {x + w * 0.55, y + h}}), BLANCO.alfa(0.35), T);
    });
    // The bars come after the reflection and so lie over it. Their length of h - 44 fits the
    // glass, in the arched form too, since its glass also ends 22 below the top.
    p.forma(Pincel::rect(x + w / 2 - 7, y + 22, 14, h - 44), plano(marco, 3));
    p.forma(Pincel::rect(x + 22, y + h * 0.5 - 7, w - 44, 14), plano(marco, 3));
}

// Fills a shelf from x0 to x1 with books standing on y. Widths are random, so the row is not
// stretched to fit: it may leave a gap of up to 34 at the right end.
void libros(Pincel& p, Azar& az, double x0, double x1, double y, double alto) {
    static const unsigned colores[] = {0xf4a7b9, 0xa7c7f4, 0xf7dc8f, 0xb5e3c0, 0xd5b8f2, 0xf6c09c, 0x9fd8d8};
    double x = x0;
    // 18 is the smallest width a book can have; with less room than that there is no point in
    // drawing another.
    while (x < x1 - 18) {
        double w = az.entre(18, 34), h = alto * az.entre(0.7, 1.0);
        // A book that would stick out past x1 ends the row. Its width and height have been drawn
        // by then, which still moves `az` on.
        if (x + w > x1) break;
        // The 7 has to agree with the number of entries in `colores`; a larger one would read past
        // the array.
        p.forma(Pincel::rect(x, y, w, h, 3), est(Tono::hex(colores[az.entero(7)]), 3));
        p.trazar(Pincel::abierta({{x + 4, y + h * 0.8}, {x + w - 4, y + h * 0.8}}), 3, T, BLANCO.alfa(0.7));
        x += w + 2;
    }
}

// The petals reach 1.8 r from the centre, so a flower is nearly twice as big as r suggests. The
// heart comes last and hides the place where the petals meet.
void flor(Pincel& p, double x, double y, double r, Tono t) {
    for (int k = 0; k < 5; ++k) {
        // Petals stand 72 degrees apart and the first points straight up. Their centres are about
        // 1.18 r from one another with a radius of 0.8 r, so neighbours overlap and leave no
        // holes.
        double a = k * 2 * M_PI / 5 + M_PI / 2;
        p.forma(Pincel::circulo(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8), est(t, 3));
    }
    p.forma(Pincel::circulo(x, y, r * 0.6), est(Tono::hex(0xfff1a8), 3));
}

// Ground from y down to -980. It goes 20 beyond the canvas at the sides and bottom, so its outline
// falls outside the picture and only the upper edge shows a line.
void suelo(Pincel& p, double y, Tono t) { p.forma(Pincel::rect(-560, -980, 1120, y + 980), plano(t)); }

// Paints from -420 upwards, so an indoor scene must cover the rest itself; each of them does so
// with suelo or tablas at -420.
void pared(cairo_t* cr, Tono t) { gradiente(cr, -420, 960, t, t.mezcla(BLANCO, 0.35)); }

// Calls suelo first, because its fill would cover the seams. The lines run straight across and
// stay parallel, so the depth comes from their spacing alone.
void tablas(Pincel& p, double y, Tono t) {
    suelo(p, y, t);
    for (int k = 1; k < 8; ++k) {
        // The square makes the gaps grow towards the viewer: the seams lie 9, 36, 81 and so on up
        // to 441 below the edge, with gaps of 9, 27, 45.
        double yy = y - k * k * 9.0;
        p.trazar(Pincel::abierta({{-560, yy}, {560, yy}}), 3, T, Pincel::TINTA.alfa(0.35));
    }
}

// --- The scenes -------------------------------------------------------------------

void dormitorio(Pincel& p, cairo_t* cr, Azar& az) {
    // The room is built from the wall forwards: paper, floor, window light, window, furniture and
    // at last the garland. Only the books use `az`.
    pared(cr, Tono::hex(0xf6d6e2));
    // Twelve rows of hearts 115 apart, with odd rows moved by 45, half the spacing. Columns from
    // -540 to 540 keep the paper unbroken at the edges.
    for (int k = -6; k <= 6; ++k)
        for (int f = 0; f < 12; ++f) p.pintar(Pincel::corazon(k * 90.0 + (f % 2) * 45, -380 + f * 115.0, 12), BLANCO.alfa(0.5), T);
    p.forma(Pincel::rect(-560, -440, 1120, 40), plano(Tono::hex(0xf0e4d8)));  // skirting
    // The boards cover the lower half of the skirting, which runs from -440 to -400. Painted the
    // other way round, the skirting would stand in front of the floor.
    tablas(p, -420, Tono::hex(0xe6c3a0));
    // The window and the light it throws across the floor.
    p.pintar(Pincel::poligono({{-460, 160}, {-160, 160}, {60, -700}, {-520, -700}}), Tono::hex(0xfff6c8, 0.35), T);
    // The sill at y = 160 from -460 to -160 is also the upper edge of the light painted just
    // before; move the window and that polygon has to follow.
    ventana(p, -460, 160, 300, 420, Tono::hex(0xf5efe6), Tono::hex(0xbfe6ff));
    nube(p, -330, 440, 0.4);
    // One curtain at each side of the window, both with the same outline shifted by x. They are
    // drawn after the window to cover its edges, and the rod after them hides their upper ends.
    for (double l : {-1.0, 1.0}) {
        double x = l < 0 ? -500 : -120;
        p.forma(Pincel::curva({{x - 30, 620}, {x + 40, 620}, {x + 30, 380}, {x + 50, 80}, {x - 40, 80}, {x - 20, 380}}), est(Tono::hex(0xc8e6d2)));
    }
    p.forma(Pincel::rect(-540, 610, 480, 26, 10), est(Tono::hex(0xe6c3a0)));
    // Shelves with books, a plant and a star lamp.
    for (int k = 0; k < 2; ++k) {
        // The boards lie at -80 and 50 and are 18 thick. Books of at most 90 on the upper one end
        // at 158, just under the window sill at 160.
        double y = -80 + k * 130;
        p.forma(Pincel::rect(-520, y, 300, 18, 4), est(Tono::hex(0xe6c3a0)));
        // The row on the upper board stops at -330 so that the flower pot, which stands there from
        // -310 to -250 at y = 68, has free space.
        libros(p, az, -500, k ? -330 : -250, y + 18, 90);
    }
    p.forma(Pincel::rect(-310, 68, 60, 50, 8), est(Tono::hex(0xf6c09c)));
    for (double a : {-0.6, 0.0, 0.6}) p.forma(Pincel::elipse(-280 + a * 40, 138, 16, 30), est(Tono::hex(0xa9dcb0), 3));
    // The bed: headboard, mattress, blanket and pillow.
    p.forma(Pincel::rect(230, -440, 360, 330, 60), est(Tono::hex(0xe6c3a0)));
    p.forma(Pincel::rect(262, -410, 300, 250, 40), plano(Tono::hex(0xf0d4b8), 3));
    p.forma(Pincel::rect(240, -440, 350, 90, 12), est(Tono::hex(0xdcb48e)));
    p.forma(Pincel::rect(250, -370, 340, 80, 22), est(Tono::hex(0xfdf6f0)));
    p.forma(Pincel::rect(270, -310, 130, 64, 30), est(BLANCO));
    p.forma(Pincel::curva({{380, -290}, {440, -270}, {590, -280}, {590, -420}, {370, -420}, {350, -350}}), est(Tono::hex(0xc9d8ff)));
    for (int k = 0; k < 4; ++k) p.pintar(Pincel::estrella(410 + k * 45.0, -370 + (k % 2) * 34.0, 12, 5, 5), BLANCO.alfa(0.8), T);
    // A round rug, a frame and a garland of lights.
    p.forma(Pincel::elipse(-40, -700, 360, 110), est(Tono::hex(0xd9ccf5)));
    // A second, smaller ellipse with the same centre as the rug gives it a woven border; both must
    // be moved together.
    p.trazar(Pincel::elipse(-40, -700, 300, 84), 6, T, BLANCO.alfa(0.7));
    p.forma(Pincel::rect(140, 300, 180, 220, 8), est(Tono::hex(0xf5efe6)));
    p.forma(Pincel::rect(166, 326, 128, 168, 4), plano(Tono::hex(0xffe3b8)));
    p.forma(Pincel::corazon(230, 410, 40), est(Tono::hex(0xf4a7b9), 3));
    // A garland of lights hanging in two loops.
    auto guirnalda = [](double x) { return 860 - 70 * std::abs(std::sin((x + 540) / 1080 * 2 * M_PI)); };
    // 55 points at steps of 20 turn the function into a line from -540 to 540. The absolute sine
    // touches zero at both ends and in the middle, so the wire is pinned at 860 there and sags to
    // 790 at x = -270 and 270.
    p.trazar([&](cairo_t* cr) { for (int k = 0; k <= 54; ++k) { double x = -540 + k * 20.0; if (k == 0) cairo_move_to(cr, x, guirnalda(x)); else cairo_line_to(cr, x, guirnalda(x)); } }, 3, T, Pincel::TINTA.alfa(0.6));
    // Twelve bulbs 90 apart, from -495 to 495. They take their height from the same function as
    // the wire, 18 below it, so a change to its curve moves them along.
    for (int k = 0; k < 12; ++k) {
        double x = -495 + k * 90.0;
        p.forma(Pincel::elipse(x, guirnalda(x) - 18, 11, 15), est(Tono::hex(k % 2 ? 0xfff1a8 : 0xffc6d9), 3));
    }
}

// The random source is left unnamed because nothing here varies: the classroom is the same
// whatever the item's Azar holds.
void aula(Pincel& p, cairo_t* cr, Azar&) {
    pared(cr, Tono::hex(0xdcefe2));
    p.forma(Pincel::rect(-560, -420, 1120, 260), plano(Tono::hex(0xe8d8c0)));  // wainscot
    tablas(p, -420, Tono::hex(0xdcc4a4));
    p.forma(Pincel::rect(-420, 160, 640, 400, 12), est(Tono::hex(0xd7b48e), 6));
    // The writing surface is set in by 24 on each side of the wooden frame, 640 by 400 becoming
    // 592 by 352.
    p.forma(Pincel::rect(-396, 184, 592, 352, 4), plano(Tono::hex(0x7fae98)));
    for (Punto q : {Punto{-300, 460}, Punto{-200, 430}}) p.trazar(Pincel::estrella(q.x, q.y, 30, 13, 5), 4, T, BLANCO.alfa(0.8));
    p.trazar(Pincel::abierta({{-320, 330}, {-250, 380}, {-180, 330}, {-110, 380}, {-40, 330}}), 5, T, BLANCO.alfa(0.8));
    p.trazar(Pincel::circulo(90, 340, 60), 5, T, BLANCO.alfa(0.7));
    p.forma(Pincel::rect(-380, 190, 90, 14, 6), est(Tono::hex(0xf4a7b9), 2));
    p.forma(Pincel::circulo(-100, 830, 60), est(BLANCO));
    p.trazar(Pincel::abierta({{-100, 830}, {-100, 872}}), 5, T, Pincel::TINTA);
    p.trazar(Pincel::abierta({{-100, 830}, {-68, 822}}), 5, T, Pincel::TINTA);
    ventana(p, 300, 120, 220, 480, Tono::hex(0xf5efe6), Tono::hex(0xbfe6ff));
    ventana(p, 300, 620, 220, 300, Tono::hex(0xf5efe6), Tono::hex(0xcdeeff));
    // The tree belongs outside, so it is kept to the glass of the lower window. The rectangle
    // repeats the inset used by ventana: 300 + 22, 120 + 22, 220 - 44 and 480 - 44.
    p.dentro(Pincel::rect(322, 142, 176, 436), [&] { arbolRedondo(p, 430, 150, 0.8, Tono::hex(0xb5e3c0)); });
    for (int k = 0; k < 8; ++k) p.forma(Pincel::rect(-520 + k * 130.0, 640, 80, 50, 6), est(Tono::hex(k % 2 ? 0xf7dc8f : 0xa7c7f4), 3));
    // Desks in two rows, the nearer ones larger.
    for (int fila = 0; fila < 2; ++fila) {
        // The scale also spreads the columns: they stand at -380, 0 and 380 in the far row and at
        // -475, 0 and 475 in the near one.
        double s = fila ? 1.25 : 1.0, y = fila ? -640 : -430;
        for (int c = 0; c < 3; ++c) {
            double x = (c - 1) * 380.0 * s;
            // The near row leaves out its middle desk, which would cover the one behind it.
            if (c == 1 && fila == 1) continue;
            p.forma(Pincel::rect(x - 80 * s, y, 16 * s, 120 * s, 4), est(Tono::hex(0xb8bcc8)));
            p.forma(Pincel::rect(x + 64 * s, y, 16 * s, 120 * s, 4), est(Tono::hex(0xb8bcc8)));
            p.forma(Pincel::rect(x - 110 * s, y + 120 * s, 220 * s, 30 * s, 8), est(Tono::hex(0xe6c3a0)));
        }
    }
}

void cafe(Pincel& p, cairo_t* cr, Azar& az) {
    pared(cr, Tono::hex(0xf3e2cc));
    // Bricks of 120 by 44 on a grid of 130 by 50, so the wall shows through as mortar. Odd rows
    // are moved by 65, half a brick step, for a staggered bond.
    for (int f = 0; f < 6; ++f)
        for (int k = -4; k <= 4; ++k) p.forma(Pincel::rect(k * 130.0 - (f % 2) * 65 - 60, -420 + f * 50.0, 120, 44, 6), plano(Tono::hex(0xe8c7b0), 2));
    tablas(p, -420, Tono::hex(0xd8b28e));
    // Menu board and shelves of cups.
    p.forma(Pincel::rect(-200, 300, 400, 300, 14), est(Tono::hex(0xc9a27e), 6));
    p.forma(Pincel::rect(-178, 322, 356, 256, 6), plano(Tono::hex(0x8a9e90)));
    // Four strokes of chalk, 55 apart, begin at -140 and end at a random place between 20 and 140,
    // so they look like lines of writing of uneven length.
    for (int k = 0; k < 4; ++k) p.trazar(Pincel::abierta({{-140, 520 - k * 55.0}, {az.entre(20, 140), 520 - k * 55.0}}), 6, T, BLANCO.alfa(0.75));
    for (double s : {-1.0, 1.0}) {
        // s mirrors the shelf itself, giving -510 to -250 on the left and 250 to 510 on the right,
        // clear of the menu board between -200 and 200.
        p.forma(Pincel::rect(s * 380 - 130, 380, 260, 18, 4), est(Tono::hex(0xc9a27e)));
        for (int k = 0; k < 3; ++k) {
            // The cups are spaced from the left on both shelves and not mirrored. They stand at y
            // = 398, the 380 of the board plus its thickness of 18.
            double x = s * 380 - 90 + k * 80;
            p.forma(Pincel::rect(x - 26, 398, 52, 46, 10), est(Tono::hex(k % 2 ? 0xf4a7b9 : 0xa7c7f4), 3));
        }
    }
    // Pendant lamps.
    for (int k = -1; k <= 1; ++k) {
        // The cord, the cone of light and the shade are painted in that order: the shade reaches
        // up to 770 and so covers the end of the cord at 760 and the narrow top of the light.
        double x = k * 330.0;
        p.trazar(Pincel::abierta({{x, 960}, {x, 760}}), 4, T, Pincel::TINTA);
        p.pintar(Pincel::poligono({{x - 60, 700}, {x + 60, 700}, {x + 200, 200}, {x - 200, 200}}), Tono::hex(0xfff3c4, 0.25), T);
        p.forma([x](cairo_t* cr) { cairo_arc(cr, x, 700, 70, 0, M_PI); cairo_close_path(cr); }, est(Tono::hex(0xf7dc8f)));
    }
    // The counter with a cake display.
    p.forma(Pincel::rect(-560, -300, 1120, 220, 10), est(Tono::hex(0xe6c3a0)));
    // The worktop ends at y = -70, and the cake display and the machine at the right stand on that
    // height. Raising the counter means raising them as well.
    p.forma(Pincel::rect(-560, -100, 1120, 30, 8), est(Tono::hex(0xf5efe6)));
    p.forma(Pincel::rect(-420, -70, 300, 180, 14), est(Tono::hex(0xdff3f6, 0.9)));
    for (int k = 0; k < 3; ++k) {
        // Each cake is piled up from plate height: body from -60, icing from -20 over its upper
        // edge, and a cherry at 10. They come after the display case, whose nearly opaque fill
        // would hide them.
        double x = -370 + k * 100.0;
        p.forma(Pincel::rect(x - 34, -60, 68, 50, 6), est(Tono::hex(0xfdf6f0), 3));
        p.forma(Pincel::rect(x - 34, -20, 68, 18, 6), est(Tono::hex(k == 1 ? 0xb07c5c : 0xf4a7b9), 3));
        p.forma(Pincel::circulo(x, 10, 9), est(Tono::hex(0xff8fa3), 2));
    }
    p.forma(Pincel::rect(180, -70, 120, 140, 16), est(Tono::hex(0xd7d3de)));
    p.forma(Pincel::circulo(240, 100, 30), est(Tono::hex(0xd7d3de)));
    // A table and two chairs in front.
    for (double x : {-330.0, 330.0}) {
        p.forma(Pincel::rect(x - 10, -760, 20, 170, 4), est(Tono::hex(0xc9a27e)));
        p.forma(Pincel::elipse(x, -590, 130, 28), est(Tono::hex(0xf5efe6)));
        p.forma(Pincel::rect(x - 30, -580, 60, 50, 14), est(Tono::hex(0xf4d0dc), 3));
        p.forma(Pincel::rect(x + 30, -570, 20, 26, 8), est(Tono::hex(0xf4d0dc), 3));
    }
}

// Here too the random source has no name: tiles, cupboards and pans have fixed places.
void cocina(Pincel& p, cairo_t* cr, Azar&) {
    pared(cr, Tono::hex(0xfdf1e4));
    suelo(p, -420, Tono::hex(0xf6fbfd));
    for (int f = 0; f < 8; ++f)
        for (int k = -8; k <= 8; ++k)
            if ((f + k) % 2) {
                double y0 = -420 - f * (60 + f * 8.0), y1 = y0 - (60 + (f + 1) * 8.0);
                double s0 = 1 + f * 0.08, s1 = 1 + (f + 1) * 0.08;
                p.pintar(Pincel::poligono({{k * 80 * s0, y0}, {(k + 1) * 80 * s0, y0}, {(k + 1) * 80 * s1, y1}, {k * 80 * s1, y1}}), Tono::hex(0xd6eef0), T);
            }
    // Twelve rows of 50 from -420 would reach 180, so the clip ends the tiling at y = 100 and cuts
    // the eleventh row. The columns go to 585 on each side and are trimmed to the canvas likewise.
    p.dentro(Pincel::rect(-540, -420, 1080, 520), [&] {
        for (int f = 0; f < 12; ++f)
            for (int k = -6; k <= 6; ++k)
                p.forma(Pincel::rect(k * 90.0 - 45, -420 + f * 50.0, 90, 50), plano(Tono::hex((f + k) % 2 ? 0xd6eef0 : 0xeaf7f8), 2));
    });
    // The middle place is skipped to make room for the window. The inner cupboards still reach to
    // 105 while the window starts at 130 from the centre, so the window has to be drawn after them
    // to lie on top.
    for (int k = -2; k <= 2; ++k) {
        if (k == 0) continue;
        p.forma(Pincel::rect(k * 200.0 - 95, 440, 190, 300, 10), est(Tono::hex(0xf7d8c0)));
        // The knob sits 70 from the middle of the door on the side towards the window: to the
        // right on the left-hand doors, to the left on the others.
        p.forma(Pincel::circulo(k * 200.0 + (k < 0 ? 70 : -70), 500, 10), est(Tono::hex(0xe6c3a0), 3));
    }
    ventana(p, -130, 300, 260, 340, Tono::hex(0xf5efe6), Tono::hex(0xbfe6ff));
    for (int k = 0; k < 3; ++k) p.forma(Pincel::circulo(-70 + k * 70.0, 340, 26), est(Tono::hex(0xb5e3c0), 3));
    // Hanging pans.
    p.forma(Pincel::rect(-420, 840, 840, 14, 6), est(Tono::hex(0xc9a27e)));
    for (int k = 0; k < 4; ++k) {
        // Pans have radii of 46 and 62 in turn. Placing the centre at 760 - r puts the top of
        // either size at 760, where its hook ends.
        double x = -330 + k * 220.0, r = 46 + (k % 2) * 16;
        p.trazar(Pincel::abierta({{x, 846}, {x, 760}}), 4, T, Pincel::TINTA);
        p.forma(Pincel::circulo(x, 760 - r, r), est(Tono::hex(k % 2 ? 0xf4a7b9 : 0xd7d3de)));
    }
    // Counter, stove and fridge.
    p.forma(Pincel::rect(-560, -420, 1120, 320, 6), est(Tono::hex(0xf7d8c0)));
    p.forma(Pincel::rect(-560, -120, 1120, 40, 8), est(Tono::hex(0xf5efe6)));
    for (int k = -2; k <= 2; ++k) {
        p.forma(Pincel::rect(k * 210.0 - 90, -390, 180, 240, 10), est(Tono::hex(0xfbe6d4), 3));
        p.forma(Pincel::rect(k * 210.0 - 30, -190, 60, 12, 6), est(Tono::hex(0xe6c3a0), 2));
    }
    for (double x : {-240.0, -120.0}) p.forma(Pincel::elipse(x, -78, 46, 10), est(Tono::hex(0x9a93a8), 3));
    p.forma(Pincel::rect(-300, -70, 110, 80, 16), est(Tono::hex(0xa7c7f4)));
    p.forma(Pincel::rect(160, -70, 100, 40, 10), est(Tono::hex(0xfdf6f0)));
    for (int k = 0; k < 3; ++k) p.forma(Pincel::circulo(180 + k * 30.0, -20, 16), est(Tono::hex(k == 1 ? 0xff9f9f : 0xf6d27a), 2));
}

void parque(Pincel& p, cairo_t* cr, Azar& az) {
    // The layers run from far to near: sky and clouds, hills, trees, lawn, path, then benches,
    // lamps and flowers.
    cielo(cr, Tono::hex(0xeefaf0), Tono::hex(0xb8e2fb));
    nube(p, -300, 700, 0.9);
    nube(p, 320, 820, 0.7);
    p.forma(Pincel::curva({{-600, -100}, {-300, 80}, {0, 20}, {300, 120}, {620, -20}, {620, -1000}, {-600, -1000}}), plano(Tono::hex(0xc8ebbd)));
    // The trees come before the lawn. Spacing of 200 with up to 30 of random shift keeps them from
    // changing places, and every other one stands 40 higher.
    for (int k = 0; k < 6; ++k) arbolRedondo(p, -500 + k * 200.0 + az.entre(-30, 30), 30 + (k % 2) * 40.0, 0.55, Tono::hex(k % 2 ? 0xa9dcb0 : 0xb9e6b4));
    p.forma(Pincel::rect(-560, -1000, 1120, 900), plano(Tono::hex(0xb4e2a6)));
    // The path, wide in front and narrowing to the hills.
    p.forma(Pincel::curva({{-60, -100}, {60, -100}, {140, -400}, {420, -980}, {-420, -980}, {-140, -400}}), plano(Tono::hex(0xf3e4c8)));
    for (int k = 0; k < 14; ++k) p.pintar(Pincel::elipse(az.entre(-200, 200) * (1 + k * 0.05), -200 - k * 55.0, 14, 7), Tono::hex(0xdcc8a8), T);
    // Benches, lamp posts and bushes on both sides.
    for (double l : {-1.0, 1.0}) {
        // Each side is mirrored through l: the bench is centred on 370, its lamp on 200 and three
        // shrinking bushes on 470, 420 and 370 from the middle.
        double x = l * 370;
        p.forma(Pincel::rect(x - 120, -420, 14, 70, 4), est(Tono::hex(0x9a93a8)));
        p.forma(Pincel::rect(x + 106, -420, 14, 70, 4), est(Tono::hex(0x9a93a8)));
        p.forma(Pincel::rect(x - 140, -360, 280, 24, 6), est(Tono::hex(0xe6c3a0)));
        for (int k = 0; k < 2; ++k) p.forma(Pincel::rect(x - 140, -310 + k * 40.0, 280, 24, 6), est(Tono::hex(0xe6c3a0)));
        p.forma(Pincel::rect(l * 200 - 8, -170, 16, 380, 6), est(Tono::hex(0x8f89a3)));
        p.forma(Pincel::circulo(l * 200, 230, 36), est(Tono::hex(0xfff1c4)));
        for (int k = 0; k < 3; ++k) p.forma(Pincel::circulo(l * (470 - k * 50.0), -160 + k * 20.0, 70 - k * 10.0), est(Tono::hex(0x9fd6a0)));
    }
    for (int k = 0; k < 10; ++k) flor(p, az.entre(-520, 520), az.entre(-900, -480), 10, Tono::hex(k % 2 ? 0xffc6d9 : 0xfff1f6));
}

void playa(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xfff4e0), Tono::hex(0xa9dcf8));
    p.forma(Pincel::circulo(300, 640, 110), est(Tono::hex(0xfff1a8)));
    nube(p, -280, 600, 0.8);
    for (int k = 0; k < 3; ++k)
        p.trazar(Pincel::abierta({{-400.0 + k * 70, 760.0 - k * 40}, {-380.0 + k * 70, 775.0 - k * 40}, {-360.0 + k * 70, 760.0 - k * 40}}), 4, T, Pincel::TINTA.alfa(0.6));
    // The sea is a plain gradient over the sky, with no outline, so the horizon at y = 100 is a
    // change of colour and not a drawn line.
    gradiente(cr, -300, 100, Tono::hex(0x9fe0e0), Tono::hex(0x8cc8ec));
    for (int k = 0; k < 8; ++k) {
        // Wave lines every 45 from 60 down to -255. Odd ones start 60 further in, so that the left
        // ends do not line up.
        double y = 60 - k * 45.0;
        p.trazar(Pincel::abierta({{-540 + (k % 2) * 60.0, y}, {-300, y + 8}, {-60, y}, {180, y + 8}, {540, y}}), 4, T, BLANCO.alfa(0.55));
    }
    p.forma(Pincel::curva({{-600, -260}, {-300, -300}, {0, -250}, {300, -310}, {620, -260}, {620, -1000}, {-600, -1000}}), plano(Tono::hex(0xfbe6c0)));
    // The foam repeats the five upper points of the sand, lowered by 2. If the shoreline is
    // edited, these points have to be edited too.
    p.trazar(Pincel::abierta({{-600, -262}, {-300, -302}, {0, -252}, {300, -312}, {620, -262}}), 10, T, BLANCO.alfa(0.8));
    // A palm tree, an umbrella, a ball and shells.
    p.forma(Pincel::curva({{-420, -400}, {-380, -400}, {-330, 0}, {-300, 340}, {-340, 340}, {-380, 0}}), est(Tono::hex(0xd9b48e)));
    for (int k = 0; k < 5; ++k) {
        // The five fronds fan out from 9 to about 167 degrees in steps of roughly 40, from the
        // right over the top to the left.
        double a = M_PI * (0.05 + k * 0.22);
        // The -60 makes the outer fronds droop. The first ends at about 297, under the crown at
        // 350 it grows from, while the middle one reaches about 390.
        Punto f{-320 + std::cos(a) * 260, 340 + std::sin(a) * 110 - 60};
        // The sign of the curve argument changes between the two fronds on the right and the other
        // three, so they do not all lean the same way.
        p.mechon({-320, 350}, f, 70, k < 2 ? 30 : -30, 0, Tono::hex(0xa9dcb0));
    }
    p.forma(Pincel::rect(300, -560, 14, 380, 6), est(Tono::hex(0xf5efe6)));
    p.forma([](cairo_t* cr) { cairo_arc(cr, 307, -180, 200, 0, M_PI); cairo_close_path(cr); }, est(Tono::hex(0xffc6d9)));
    // The stripes are wedges from the hub with a reach of 240, more than the canopy's 200, and the
    // clip trims them to its round edge. The path is written out again here, so both copies must
    // stay equal.
    p.dentro([](cairo_t* cr) { cairo_arc(cr, 307, -180, 200, 0, M_PI); cairo_close_path(cr); }, [&] {
        for (int k = 0; k < 3; ++k) p.pintar(Pincel::poligono({{307, -180}, {307 + std::cos(0.4 + k * 0.9) * 240, -180 + std::sin(0.4 + k * 0.9) * 240}, {307 + std::cos(0.8 + k * 0.9) * 240, -180 + std::sin(0.8 + k * 0.9) * 240}}), BLANCO.alfa(0.8), T);
    });
    p.forma(Pincel::circulo(-200, -720, 70), est(BLANCO));
    p.dentro(Pincel::circulo(-200, -720, 70), [&] {
        p.pintar(Pincel::rect(-230, -800, 60, 160), Tono::hex(0xffb7cf), T);
        p.pintar(Pincel::rect(-290, -760, 60, 80), Tono::hex(0xa7dff9), T);
    });
    for (int k = 0; k < 5; ++k) p.forma(Pincel::estrella(az.entre(-500, 500), az.entre(-900, -400), 20, 9, 5), est(Tono::hex(0xffd0b8), 3));
}

void calleSakura(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xfff0f4), Tono::hex(0xc9e4fb));
    // Houses along the street, getting smaller towards the back.
    for (int k = 0; k < 4; ++k) {
        for (double l : {-1.0, 1.0}) {
            // Each step back takes 0.18 off the scale and moves the house 70 inwards and 70 up.
            // The first pair stands at 420 and full size, the fourth at 210 with a scale of 0.46.
            double s = 1 - k * 0.18, x = l * (420 - k * 70), y = -280 + k * 70;
            double w = 240 * s, h = 300 * s;
            p.forma(Pincel::rect(x - w / 2, y, w, h, 6), est(Tono::hex(k % 2 ? 0xfdf1e4 : 0xf3e6f0)));
            // The eaves stick out 20 s beyond the walls on each side, and the ridge narrows to 0.6
            // of the width. All parts use s, so the proportions hold at every distance.
            p.forma(Pincel::poligono({{x - w / 2 - 20 * s, y + h}, {x + w / 2 + 20 * s, y + h}, {x + w * 0.3, y + h + 90 * s}, {x - w * 0.3, y + h + 90 * s}}), est(Tono::hex(k % 2 ? 0xb9c8e8 : 0xd8b8d8)));
            p.forma(Pincel::rect(x - w * 0.3, y + h * 0.45, w * 0.25, h * 0.3, 4), est(Tono::hex(0xfff6d0), 3));
            p.forma(Pincel::rect(x + w * 0.08, y, w * 0.22, h * 0.45, 4), est(Tono::hex(0xe6c3a0), 3));
        }
    }
    p.forma(Pincel::poligono({{-200, -300}, {200, -300}, {540, -1000}, {-540, -1000}}), plano(Tono::hex(0xe8e0e8)));
    for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 200, -300}, {l * 600, -300}, {l * 600, -1000}, {l * 540, -1000}}), plano(Tono::hex(0xf6dfe6)));
    // Blossom trees in front, petals drifting.
    for (double l : {-1.0, 1.0}) {
        double x = l * 400;
        // A trunk leaning in towards the street, with a branch on each side.
        p.forma(Pincel::poligono({{x - 34, -560}, {x + 34, -560}, {x + 22 - l * 30, 100}, {x - l * 70, 300}, {x - l * 40, 310}, {x - 22 - l * 30, 100}}), est(Tono::hex(0xb88f7a)));
        // Both branches leave the trunk at one point, 20 inwards from x, and end 110 to either
        // side at y = 200, where the blossom painted next covers their tips.
        for (double b : {-1.0, 1.0}) p.trazar(Pincel::abierta({{x - l * 20, 0}, {x - l * 20 + b * 110, 200}}), 18, T, Tono::hex(0xb88f7a));
        // Nine puffs at steps of 0.7 radians go from 0 to 5.6, not quite a full turn. Random
        // distances and radii break up the ring, and each third puff is paler.
        for (int k = 0; k < 9; ++k) {
            double a = k * 0.7;
            p.forma(Pincel::circulo(x + std::cos(a) * 180 * az.entre(0.5, 1), 380 + std::sin(a) * 150 * az.entre(0.5, 1), az.entre(90, 130)), est(Tono::hex(k % 3 ? 0xffd0de : 0xffe3ec)));
        }
    }
    for (int k = 0; k < 40; ++k) p.pintar(Pincel::corazon(az.entre(-540, 540), az.entre(-900, 800), az.entre(8, 16)), Tono::hex(0xffb7cf, 0.85), T);
    for (double l : {-1.0, 1.0}) {
        p.forma(Pincel::rect(l * 200 - 6, -420, 12, 300, 4), est(Tono::hex(0x9a93a8)));
        p.forma(Pincel::elipse(l * 200, -90, 34, 44), est(Tono::hex(0xffe8c0)));
    }
}

void ciudadNoche(Pincel& p, cairo_t* cr, Azar& az) {
    // The sky, stars and moon come first so that the rooftops cut into them.
    cielo(cr, Tono::hex(0xb7a6dc), Tono::hex(0x5d6198));
    estrellas(p, az, 70, 200);
    p.forma(Pincel::circulo(300, 720, 90), est(Tono::hex(0xfff4cc)));
    // The far layer is finished before the near one starts. Its roofs end between 400 and 800 and
    // those in front between -20 and 380, so both rows stay visible.
    for (int capa = 0; capa < 2; ++capa) {
        double x = -560;
        // Buildings are set side by side until the right edge is passed, so the last one may run
        // off the canvas. Each is drawn 12 narrower than its step, which leaves a gap.
        while (x < 560) {
            double w = az.entre(150, 230), h = capa ? az.entre(400, 800) : az.entre(700, 1100);
            Tono t = capa ? Tono::hex(0x8e88bf) : Tono::hex(0xa49ed0);
            double base = capa ? -420 : -300;
            p.forma(Pincel::rect(x, base, w - 12, h, 6), est(t));
            // The limits keep the windows inside the walls. A window is 28 by 38, so stopping at w
            // - 50 and h - 60 leaves at least 10 at the right, where the wall ends at w - 12, and
            // 22 at the top.
            for (double fy = base + 40; fy < base + h - 60; fy += 70)
                for (double fx = x + 24; fx < x + w - 50; fx += 50)
                    p.pintar(Pincel::rect(fx, fy, 28, 38, 4), az.moneda(0.55) ? Tono::hex(0xffe9a8) : Tono::hex(0x7a74a8), T);
            x += w;
        }
    }
    p.forma(Pincel::rect(-560, -1000, 1120, 580), plano(Tono::hex(0x9a94b8)));
    for (int k = 0; k < 6; ++k) p.forma(Pincel::rect(-520 + k * 190.0, -700, 110, 16, 6), plano(Tono::hex(0xe8e4f0)));
    for (double l : {-1.0, 1.0}) {
        p.pintar(Pincel::poligono({{l * 400 - 40, 60}, {l * 400 + 40, 60}, {l * 400 + 160, -560}, {l * 400 - 160, -560}}), Tono::hex(0xfff1c4, 0.25), T);
        // The post ends at y = 60 and the globe, centred on 80 with a radius of 36, hides its end.
        p.forma(Pincel::rect(l * 400 - 8, -560, 16, 620, 6), est(Tono::hex(0x6e6a90)));
        p.forma(Pincel::circulo(l * 400, 80, 36), est(Tono::hex(0xfff1c4)));
    }
}

void cieloEstrellado(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xc2b4e8), Tono::hex(0x55598f));
    // The many small stars lie beneath the twelve large ones and the moon, and reach down to -600,
    // below the edge where the ground will begin.
    estrellas(p, az, 140, -600);
    for (int k = 0; k < 12; ++k) p.forma(Pincel::estrella(az.entre(-500, 500), az.entre(-300, 900), az.entre(18, 30), 8, 5, az.entre(0, 1)), est(Tono::hex(0xfff4cc), 3));
    // The crescent moon with a soft glow.
    for (int k = 3; k > 0; --k) p.pintar(Pincel::circulo(180, 520, 170 + k * 40.0), Tono::hex(0xfff4cc, 0.08), T);
    // The outer arc runs round the left side and the inner one comes back along it, so the closed
    // path is a crescent that opens to the right.
    p.forma([](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 180, 520, 170, M_PI * 0.35, M_PI * 1.65);
        // The inner circle is smaller and moved by (70, 40). It has to be traced backwards: in the
        // forward direction the path would go round the right side and enclose the wrong area.
        cairo_arc_negative(cr, 250, 560, 140, M_PI * 1.55, M_PI * 0.5);
        cairo_close_path(cr);
    }, est(Tono::hex(0xfff1b8), 5));
    // The trail ends exactly at the centre of the star drawn next, which covers its blunt end.
    p.trazar(Pincel::abierta({{-460, 700}, {-300, 600}}), 6, T, BLANCO.alfa(0.6));
    p.forma(Pincel::estrella(-300, 600, 28, 10, 5), est(Tono::hex(0xfff4cc), 3));
    // A sea of clouds below, paler row by row towards the front.
    for (int fila = 0; fila < 4; ++fila) {
        Tono t = Tono::hex(0xd8d0f0).mezcla(BLANCO, fila * 0.25);
        // The slabs start at -1000 and end at -200, -430, -660 and -890, the height at which the
        // clouds of the same row are set, so no sky shows beneath a row.
        p.forma(Pincel::rect(-560, -1000, 1120, 800 - fila * 230.0), plano(t));
        for (int k = 0; k < 5; ++k) nube(p, -560 + k * 270.0 + (fila % 2) * 120, -200 - fila * 230.0, 1.2 + fila * 0.2);
    }
}

void castillo(Pincel& p, cairo_t* cr, Azar&) {
    cielo(cr, Tono::hex(0xfff0f6), Tono::hex(0xc8d8ff));
    // Five arcs with radii from 800 down to 680. The step of 30 equals the line width, so the
    // bands touch without a gap. The colour list is indexed by k and needs one entry for each
    // band.
    for (int k = 0; k < 5; ++k)
        p.trazar([k](cairo_t* cr) { cairo_arc(cr, 0, -300, 800 - k * 30, 0.12 * M_PI, 0.88 * M_PI); }, 30, T,
                 std::vector<Tono>{Tono::hex(0xffc6d9), Tono::hex(0xffe0b8), Tono::hex(0xfff1b8), Tono::hex(0xc8f0d0), Tono::hex(0xc8dcff)}[k].alfa(0.6));
    nube(p, -360, 760, 0.9);
    nube(p, 380, 640, 0.7);
    p.forma(Pincel::curva({{-620, -100}, {-300, 60}, {0, 0}, {300, 80}, {620, -60}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xcdeac4)));
    // The castle: keep, towers with cones and flags, gate and windows.
    auto torre = [&](double x, double y, double w, double h, Tono techo) {
        // (x, y) is the middle of the tower's foot, and the rest is stacked on y + h. A tower from
        // -140 with w = 130 and h = 560 has its roof edge at 420, its tip at 602 and the top of
        // its mast at 662.
        p.forma(Pincel::rect(x - w / 2, y, w, h, 4), est(Tono::hex(0xf3eefa)));
        p.forma(Pincel::poligono({{x - w / 2 - 16, y + h}, {x + w / 2 + 16, y + h}, {x, y + h + w * 1.4}}), est(techo));
        p.trazar(Pincel::abierta({{x, y + h + w * 1.4}, {x, y + h + w * 1.4 + 60}}), 4, T);
        // The flag is a triangle on the top 30 of the 60 long mast. It points right on each tower,
        // as a wind from one side would have it.
        p.forma(Pincel::poligono({{x, y + h + w * 1.4 + 60}, {x + 50, y + h + w * 1.4 + 45}, {x, y + h + w * 1.4 + 30}}), est(Tono::hex(0xffb7cf), 3));
        p.forma(Pincel::rect(x - 14, y + h * 0.6, 28, 50, 14), est(Tono::hex(0xfff1b8), 3));
    };
    p.forma(Pincel::rect(-260, -120, 520, 420, 4), est(Tono::hex(0xe9e2f6)));
    // Seven battlements of 40 at a step of 80 fill the 520 of the wall exactly: the first starts
    // at -260 and the last ends at 260.
    for (int k = 0; k < 7; ++k) p.forma(Pincel::rect(-260 + k * 80.0, 300, 40, 40, 2), est(Tono::hex(0xe9e2f6)));
    torre(-300, -140, 130, 560, Tono::hex(0xc8b6f2));
    torre(300, -140, 130, 560, Tono::hex(0xc8b6f2));
    // The middle tower starts at 200, inside the wall, and is drawn after it, so it covers the
    // battlements behind it and seems to rise from the keep.
    torre(0, 200, 150, 320, Tono::hex(0xffc6d9));
    p.forma([](cairo_t* cr) { cairo_move_to(cr, -70, -120); cairo_line_to(cr, -70, 20); cairo_arc(cr, 0, 20, 70, M_PI, 0); cairo_line_to(cr, 70, -120); cairo_close_path(cr); }, est(Tono::hex(0xd9b48e)));
    for (double x : {-150.0, 150.0}) p.forma(Pincel::rect(x - 22, 120, 44, 70, 20), est(Tono::hex(0xfff1b8), 3));
    // The path begins with the width of the gate, 70 to each side at y = -120, and widens towards
    // the viewer.
    p.forma(Pincel::poligono({{-70, -120}, {70, -120}, {380, -1000}, {-380, -1000}}), plano(Tono::hex(0xf3e4c8)));
    for (double l : {-1.0, 1.0}) for (int k = 0; k < 3; ++k) p.forma(Pincel::circulo(l * (430 + k * 30.0), -260 - k * 60.0, 80), est(Tono::hex(0xa9dcb0)));
}

void submarino(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0x86c6d8), Tono::hex(0xc4ecf4));
    for (int k = 0; k < 5; ++k) {
        double x = -400 + k * 200.0;
        // The shafts lean to the right and widen from 80 to 120 on the way down. They lie under
        // sand, plants and fish, which are painted later.
        p.pintar(Pincel::poligono({{x - 40, 960}, {x + 40, 960}, {x + 160, -400}, {x + 40, -400}}), BLANCO.alfa(0.14), T);
    }
    p.forma(Pincel::curva({{-620, -380}, {-300, -300}, {0, -360}, {300, -290}, {620, -370}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xf6e6c4)));
    // Seaweed, coral, shells, fish and bubbles.
    for (int k = 0; k < 6; ++k) {
        // x and h are drawn here in a fixed order, before the call. The places are 200 apart with
        // 30 of play, so the plants stay spread over the whole width.
        double x = -500 + k * 200.0 + az.entre(-30, 30), h = az.entre(300, 600);
        p.mechon({x, -380}, {x + az.entre(-40, 40), -380 + h}, 50, az.entre(-60, 60), 0, Tono::hex(k % 2 ? 0xa9dcb0 : 0x9fd6c4));
    }
    for (double l : {-1.0, 1.0}) {
        double x = l * 380;
        for (int k = 0; k < 5; ++k) {
            double a = M_PI * (0.2 + k * 0.15);
            p.forma(Pincel::rect(x + std::cos(a) * 60 - 14, -400, 28, 140 + std::sin(a) * 120, 14), est(Tono::hex(l < 0 ? 0xffb7c5 : 0xffcfa8)));
        }
    }
    for (int k = 0; k < 4; ++k) {
        // d is the side of the tail. At d = 1 the fin lies to the right and the eye, at -36 s, to
        // the left, so the fish swims left; the sign alternates from fish to fish.
        double x = az.entre(-440, 440), y = az.entre(100, 800), s = az.entre(0.7, 1.1), d = k % 2 ? 1 : -1;
        Tono t = Tono::hex(std::vector<unsigned>{0xffd0a0, 0xffc6d9, 0xfff1a8, 0xc9b6ff}[k]);
        // The fin comes first because its tip at 60 s lies within the body, which reaches 70 s and
        // covers the joint.
        p.forma(Pincel::poligono({{x + d * 60 * s, y}, {x + d * 110 * s, y + 40 * s}, {x + d * 110 * s, y - 40 * s}}), est(t, 3));
        p.forma(Pincel::elipse(x, y, 70 * s, 44 * s), est(t, 3));
        p.pintar(Pincel::circulo(x - d * 36 * s, y + 8 * s, 8 * s), Tono::hex(0x4a2a26), T);
    }
    for (int k = 0; k < 30; ++k) {
        double x = az.entre(-520, 520), y = az.entre(-300, 940), r = az.entre(6, 22);
        p.trazar(Pincel::circulo(x, y, r), 3, T, BLANCO.alfa(0.8));
        // A small filled dot up and to the left of the centre serves as the glint. It scales with
        // r and stays within the bubble.
        p.pintar(Pincel::circulo(x - r * 0.35, y + r * 0.35, r * 0.25), BLANCO.alfa(0.8), T);
    }
    for (int k = 0; k < 5; ++k) p.forma(Pincel::estrella(az.entre(-500, 500), az.entre(-900, -500), 34, 14, 5), est(Tono::hex(0xffc0a8), 3));
}

void bosque(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xe4f4d8), Tono::hex(0xbfe4c8));
    // The far row is completed before the near one, which stands 100 to the right, in the gaps of
    // the first. Its trunks are 70 wide against 46 and darker.
    for (int fila = 0; fila < 2; ++fila)
        for (int k = 0; k < 6; ++k) {
            double x = -500 + k * 200.0 + fila * 100 + az.entre(-20, 20), w = fila ? 70 : 46;
            Tono t = fila ? Tono::hex(0xc8a888) : Tono::hex(0xd8c4ae);
            // Trunks are 1400 long so that they leave the canvas at the top: even the lower row,
            // from -360, gets to 1040.
            p.forma(Pincel::rect(x - w / 2, -300 - fila * 60, w, 1400, 6), est(t));
            p.forma(Pincel::circulo(x, 800 - fila * 80, 200), est(Tono::hex(fila ? 0x9fd0a4 : 0xb8e0b4)));
        }
    p.forma(Pincel::curva({{-620, -280}, {-200, -220}, {200, -300}, {620, -240}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xb0dca0)));
    for (int k = 0; k < 8; ++k) {
        double x = az.entre(-520, 520), y = az.entre(-500, -280);
        for (int h = -2; h <= 2; ++h) p.mechon({x, y}, {x + h * 50.0, y + 110 - std::abs(h) * 20.0}, 30, h * 10.0, 0, Tono::hex(0x9fd6a0));
    }
    // Mushrooms: red caps with white dots, one tall beside two small.
    auto seta = [&](double x, double y, double s, Tono t) {
        p.forma(Pincel::rect(x - 28 * s, y, 56 * s, 110 * s, 20 * s), est(Tono::hex(0xfdf1e4)));
        // The cap is kept in a Camino, so x, y and s are copied into it instead of being referred
        // to.
        Camino sombrero = [=](cairo_t* cr) { cairo_arc(cr, x, y + 100 * s, 110 * s, 0, M_PI); cairo_close_path(cr); };
        p.forma(sombrero, est(t));
        for (int k = 0; k < 4; ++k) p.pintar(Pincel::circulo(x + (k - 1.5) * 46 * s, y + (150 + (k % 2) * 26) * s, 14 * s), BLANCO.alfa(0.95), T);
    };
    seta(-360, -560, 1.3, Tono::hex(0xff9f9f));
    seta(-210, -640, 0.7, Tono::hex(0xffc6a0));
    seta(380, -520, 1.0, Tono::hex(0xff9f9f));
    seta(250, -760, 0.6, Tono::hex(0xd8b8f2));
    for (int k = 0; k < 24; ++k) {
        double x = az.entre(-520, 520), y = az.entre(-400, 700);
        // A wide faint disc and a small bright one on the same centre make a glowing speck. As
        // they are the last thing painted, they float in front of the trees.
        p.pintar(Pincel::circulo(x, y, 16), Tono::hex(0xfff8c0, 0.3), T);
        p.pintar(Pincel::circulo(x, y, 6), Tono::hex(0xfff8c0, 0.95), T);
    }
}

void dulces(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xfff2f8), Tono::hex(0xf6d0ec));
    // The clouds alternate between heights of 620 and 780, so the row does not look like a band.
    for (int k = 0; k < 4; ++k) nube(p, -420 + k * 280.0, 620 + (k % 2) * 160.0, 0.7);
    // Gumdrop hills with sprinkles, candy-cane trees and lollipops.
    for (int k = 0; k < 4; ++k) {
        double x = -480 + k * 320.0;
        Camino c = [x](cairo_t* cr) { cairo_arc(cr, x, -420, 300, 0, M_PI); cairo_close_path(cr); };
        p.forma(c, est(Tono::hex(std::vector<unsigned>{0xc8f0d8, 0xffd8e6, 0xe0d4fa, 0xfff0c0}[k])));
        for (int s = 0; s < 10; ++s) {
            double sx = x + az.entre(-190, 190), sy = az.entre(-360, -200);
            p.trazar(Pincel::abierta({{sx, sy}, {sx + 14, sy + 8}}), 6, T, Tono::hex(std::vector<unsigned>{0xff8fb1, 0x8fc4ff, 0xfff1a8}[s % 3]));
        }
    }
    for (double l : {-1.0, 1.0}) {
        double x = l * 420;
        // The stem is straight from -420 to 200 and then hooks towards the middle of the picture,
        // as l turns the sign of the last three points.
        Camino baston = Pincel::abierta({{x, -420}, {x, 200}, {x - l * 30, 290}, {x - l * 110, 280}, {x - l * 130, 210}});
        // An open line has no fill to outline, so it is drawn twice: 50 wide in ink and 40 in
        // white leaves a border of 5 on each side. The order matters, as the wider line would hide
        // the other.
        p.trazar(baston, 50, T, Pincel::TINTA);
        p.trazar(baston, 40, T, BLANCO);
        // Stripes are level rectangles, so they can only be put on the straight part. The eleventh
        // ends at 180, before the bend starts at 200.
        for (int k = 0; k < 11; ++k) p.pintar(Pincel::rect(x - 20, -400 + k * 56.0, 40, 20, 4), Tono::hex(0xff9fb5), T);
        double lx = l * 200;
        p.forma(Pincel::rect(lx - 8, -420, 16, 420, 6), est(BLANCO));
        p.forma(Pincel::circulo(lx, 60, 90), est(Tono::hex(l < 0 ? 0xc9b6ff : 0xa7e0d8)));
        // A spiral of 40 points whose radius grows by 2 at each one. It ends at 82, and with half
        // its line width at 87, so it stays inside the sweet of radius 90.
        p.trazar([lx](cairo_t* cr) { for (int k = 0; k < 40; ++k) { double a = k * 0.42, r = 4 + k * 2; if (k == 0) cairo_move_to(cr, lx, 60); else cairo_line_to(cr, lx + r * std::cos(a), 60 + r * std::sin(a)); } }, 10, T, BLANCO.alfa(0.8));
    }
    p.forma(Pincel::rect(-560, -1000, 1120, 580), plano(Tono::hex(0xf8e0c8)));
    p.forma(Pincel::curva({{-620, -600}, {-200, -540}, {200, -640}, {620, -560}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xd8b498)));
    for (int k = 0; k < 6; ++k) p.forma(Pincel::corazon(az.entre(-480, 480), az.entre(-900, -700), 30), est(Tono::hex(0xffc6d9), 3));
}

void invierno(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xf2f6fc), Tono::hex(0xbcd4ee));
    p.forma(Pincel::curva({{-620, 0}, {-300, 200}, {0, 120}, {300, 260}, {620, 80}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xf4f8ff)));
    // The last argument puts snow on each tier. The pines come before the houses, which therefore
    // stand in front of them.
    for (int k = 0; k < 5; ++k) pino(p, -480 + k * 240.0 + az.entre(-30, 30), 60 + (k % 2) * 80.0, 0.7, Tono::hex(0xa8d0c0), true);
    // Houses with snowy roofs, lit windows and smoke from the chimneys.
    for (int k = 0; k < 3; ++k) {
        // They stand back on the hill, above where the chosen floor lies.
        double x = -340 + k * 340.0, y = -60 + (k == 1 ? 40 : 0), s = k == 1 ? 0.7 : 0.8;
        // The chimney comes before the roof, which hides its lower part. At the chimney's centre
        // the roof is about 325 s high and the chimney 350 s, so some 25 s of it stick out.
        p.forma(Pincel::rect(x + 50 * s, y + 240 * s, 40 * s, 110 * s, 4), est(Tono::hex(0xd8b8a8)));
        // The outer houses stand at y = -60, exactly where dibujarFondo starts its ground, and the
        // middle one at -20. A lower y would have their walls cut off by it.
        p.forma(Pincel::rect(x - 120 * s, y, 240 * s, 250 * s, 6), est(Tono::hex(std::vector<unsigned>{0xf6d0c0, 0xd8e0f6, 0xf6e6c0}[k])));
        p.forma(Pincel::poligono({{x - 150 * s, y + 240 * s}, {x + 150 * s, y + 240 * s}, {x, y + 400 * s}}), est(Tono::hex(0xc8a8b8)));
        // The snow follows the roof as a band: out along its upper side with a peak at 410 s, and
        // back below at 370 s. It reaches 10 s past the eaves.
        p.forma(Pincel::curva({{x - 160 * s, y + 230 * s}, {x, y + 410 * s}, {x + 160 * s, y + 230 * s}, {x + 120 * s, y + 250 * s}, {x, y + 370 * s}, {x - 120 * s, y + 250 * s}}), est(BLANCO, 4));
        p.forma(Pincel::rect(x - 80 * s, y + 110 * s, 70 * s, 70 * s, 6), est(Tono::hex(0xffe8a8), 3));
        p.forma(Pincel::rect(x + 20 * s, y, 60 * s, 130 * s, 6), est(Tono::hex(0xd9b48e), 3));
        // Three puffs start over the chimney at 70 s. Each is 50 higher, 20 further right and 6
        // larger in radius than the one before.
        for (int h = 0; h < 3; ++h) p.pintar(Pincel::circulo(x + 70 * s + h * 20, y + 380 * s + h * 50, 20 + h * 6.0), BLANCO.alfa(0.7), T);
    }
    p.forma(Pincel::curva({{-620, -420}, {-200, -380}, {200, -440}, {620, -400}, {620, -1000}, {-620, -1000}}), plano(BLANCO));
    // A little fence half in the snow, soft blue drifts and a path of footprints.
    for (int k = 0; k < 7; ++k) p.forma(Pincel::poligono({{-520 + k * 60.0, -470}, {-496 + k * 60.0, -470}, {-496 + k * 60.0, -360}, {-508 + k * 60.0, -340}, {-520 + k * 60.0, -360}}), est(Tono::hex(0xe6c3a0), 3));
    p.forma(Pincel::rect(-540, -420, 420, 18, 4), est(Tono::hex(0xe6c3a0), 3));
    p.pintar(Pincel::curva({{-560, -470}, {-300, -440}, {-100, -480}, {-300, -500}}), BLANCO, T);
    for (int k = 0; k < 4; ++k) p.pintar(Pincel::elipse(az.entre(-480, 480), -560 - k * 110.0, az.entre(140, 260), 22), Tono::hex(0xdde8f8, 0.8), T);
    for (int k = 0; k < 9; ++k) p.pintar(Pincel::elipse(-60 + (k % 2) * 50 - k * 14.0, -480 - k * 55.0, 12 + k, 6 + k * 0.5), Tono::hex(0xc8d6ee), T);
    // A snowman and falling snow.
    p.forma(Pincel::circulo(380, -600, 110), est(BLANCO));
    p.forma(Pincel::circulo(380, -430, 76), est(BLANCO));
    for (double l : {-1.0, 1.0}) p.pintar(Pincel::circulo(380 + l * 24, -410, 8), Pincel::TINTA, T);
    p.forma(Pincel::poligono({{380, -440}, {440, -450}, {380, -460}}), est(Tono::hex(0xffb080), 2));
    p.forma(Pincel::rect(310, -500, 140, 30, 14), est(Tono::hex(0xff9fb5)));
    // Falling snow is painted last, so that flakes pass in front of houses and trees.
    for (int k = 0; k < 60; ++k) p.pintar(Pincel::circulo(az.entre(-540, 540), az.entre(-900, 960), az.entre(4, 10)), BLANCO.alfa(0.95), T);
}

void biblioteca(Pincel& p, cairo_t* cr, Azar& az) {
    pared(cr, Tono::hex(0xf1e2cc));
    tablas(p, -420, Tono::hex(0xd4ae8c));
    ventana(p, -130, 140, 260, 560, Tono::hex(0xe6c3a0), Tono::hex(0xd4ecfa), true);
    p.pintar(Pincel::poligono({{-130, 140}, {130, 140}, {300, -700}, {-300, -700}}), Tono::hex(0xfff6c8, 0.25), T);
    for (double l : {-1.0, 1.0}) {
        double x0 = l < 0 ? -540 : 190;
        // The case is 1400 high from -420 and leaves the canvas at the top, so no upper end has to
        // be drawn. The left one ends at -190 and the right one starts at 180, with the window
        // between them.
        p.forma(Pincel::rect(x0 - 10, -420, 360, 1400, 6), est(Tono::hex(0xd9b48e)));
        for (int k = 0; k < 7; ++k) {
            double y = -380 + k * 190.0;
            p.forma(Pincel::rect(x0 + 10, y, 320, 170, 2), plano(Tono::hex(0xb89478)));
            // The books keep 10 away from both ends of the recess. Their greatest height of 150 is
            // less than its 170, so they do not touch the board above.
            libros(p, az, x0 + 20, x0 + 320, y, 150);
            // The board reaches from 16 below the shelf line to 2 above it. Drawn after the books,
            // it covers their lower edge so that they appear to stand on it.
            p.forma(Pincel::rect(x0, y - 16, 340, 18, 3), est(Tono::hex(0xe6c3a0), 3));
        }
    }
    // A ladder, a reading table with a lamp and a stack of books.
    p.trazar(Pincel::abierta({{150, -420}, {250, 600}}), 16, T, Pincel::TINTA);
    p.trazar(Pincel::abierta({{150, -420}, {250, 600}}), 10, T, Tono::hex(0xe6c3a0));
    p.forma(Pincel::rect(-180, -420, 20, 200, 4), est(Tono::hex(0xc9a27e)));
    p.forma(Pincel::rect(100, -420, 20, 200, 4), est(Tono::hex(0xc9a27e)));
    p.forma(Pincel::rect(-220, -230, 380, 30, 8), est(Tono::hex(0xe6c3a0)));
    p.forma(Pincel::rect(40, -200, 12, 120, 4), est(Tono::hex(0x9a93a8)));
    p.forma(Pincel::poligono({{0, -80}, {92, -80}, {70, 0}, {22, 0}}), est(Tono::hex(0xb5e3c0)));
    p.pintar(Pincel::poligono({{0, -80}, {92, -80}, {160, -200}, {-70, -200}}), Tono::hex(0xfff6c8, 0.4), T);
    for (int k = 0; k < 3; ++k) p.forma(Pincel::rect(-170 + k * 6.0, -200 + k * 26.0, 130, 26, 4), est(Tono::hex(std::vector<unsigned>{0xa7c7f4, 0xf4a7b9, 0xf7dc8f}[k]), 3));
    p.forma(Pincel::elipse(0, -720, 380, 110), est(Tono::hex(0xc8b6d8)));
}

void escenario(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0x9d8cc0), Tono::hex(0x6f6aa0));
    // Spotlights from above on a wooden stage.
    for (double l : {-1.0, 0.0, 1.0}) p.pintar(Pincel::poligono({{l * 300 - 30, 960}, {l * 300 + 30, 960}, {l * 120 + 220, -600}, {l * 120 - 220, -600}}), Tono::hex(0xfff4d0, 0.18), T);
    p.pintar(Pincel::elipse(0, -600, 360, 80), Tono::hex(0xfff4d0, 0.35), T);
    // The stars are made translucent by their own colour, and they lie behind the boards and
    // curtains that follow.
    estrellas(p, az, 30, -300, Tono::hex(0xfff4cc, 0.6));
    p.forma(Pincel::rect(-560, -1000, 1120, 560), plano(Tono::hex(0xe0bc98)));
    for (int k = 1; k < 6; ++k) p.trazar(Pincel::abierta({{-560, -440 - k * k * 12.0}, {560, -440 - k * k * 12.0}}), 3, T, Pincel::TINTA.alfa(0.3));
    p.forma(Pincel::rect(-560, -470, 1120, 50, 6), est(Tono::hex(0xd0a47e)));
    for (int k = 0; k < 8; ++k) p.forma(Pincel::elipse(-455 + k * 130.0, -445, 26, 14), est(Tono::hex(0xfff1b8), 3));
    // Curtains drawn back on both sides, in folds, with tassels.
    for (double l : {-1.0, 1.0}) {
        // l mirrors the whole outline. The outer points at 560 are beyond the canvas, so the
        // curtain has a visible edge on the stage side only.
        p.forma(Pincel::curva({{l * 560, 960}, {l * 240, 960}, {l * 300, 500}, {l * 400, 80}, {l * 380, -440}, {l * 560, -440}}), est(Tono::hex(0xe8a0b0)));
        for (int k = 0; k < 3; ++k) p.pliegue({l * (300 + k * 70.0), 900}, {l * (420 + k * 40.0), -400}, l * 20);
        // The tie sits at y = 80, where the curtain's inner edge has been drawn back furthest, to
        // 400 from the middle.
        p.forma(Pincel::elipse(l * 420, 80, 50, 24), est(Tono::hex(0xfff1a8), 3));
    }
    // The valance hides the upper ends of both curtains, so it has to come after them.
    p.forma(Pincel::rect(-560, 820, 1120, 160), est(Tono::hex(0xe8a0b0)));
    for (int k = 0; k < 7; ++k) {
        double x = -480 + k * 160.0;
        // Going from pi to 2 pi gives the lower half circle, as y points up. Seven of radius 80 at
        // steps of 160 meet edge to edge and fill the width from -560 to 560.
        p.forma([x](cairo_t* cr) { cairo_arc(cr, x, 830, 80, M_PI, 2 * M_PI); cairo_close_path(cr); }, est(Tono::hex(0xf0b4c2)));
    }
    p.forma(Pincel::rect(-560, 900, 1120, 24, 4), est(Tono::hex(0xfff1a8), 3));
    for (int k = 0; k < 4; ++k) p.forma(Pincel::estrella(-240 + k * 160.0, 600 - (k % 2) * 60.0, 36, 15, 5), est(Tono::hex(0xfff1a8), 3));
}

void campoFlores(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xfdf6e8), Tono::hex(0xb4defa));
    nube(p, -260, 720, 1.0);
    nube(p, 360, 560, 0.6);
    p.forma(Pincel::curva({{-620, 60}, {-300, 220}, {100, 120}, {620, 260}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xd8f0c0)));
    // A small windmill on the hill.
    p.forma(Pincel::poligono({{300, 170}, {380, 170}, {360, 380}, {320, 380}}), est(Tono::hex(0xfdf1e4)));
    for (int k = 0; k < 4; ++k) {
        // The sails are a quarter turn apart. The added 0.4 radians tilts the cross, so it does
        // not stand upright like a plus sign.
        double a = k * M_PI / 2 + 0.4;
        // Each sail is a thin triangle from the hub to a tip 150 away; its third corner is moved
        // 18 at right angles to the sail, which gives the blade its width.
        p.forma(Pincel::poligono({{340, 380}, {340 + std::cos(a) * 150 - std::sin(a) * 18, 380 + std::sin(a) * 150 + std::cos(a) * 18}, {340 + std::cos(a) * 150, 380 + std::sin(a) * 150}}), est(Tono::hex(0xf3e4c8), 3));
    }
    p.forma(Pincel::curva({{-620, -200}, {-200, -100}, {200, -220}, {620, -120}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xc4e8b0)));
    // Rows of flowers, small at the back and large in front.
    static const unsigned tonos[] = {0xffc6d9, 0xfff1a8, 0xd8c8ff, 0xffd8b8, 0xffffff, 0xbfe0ff};
    for (int fila = 0; fila < 6; ++fila) {
        double y = -180 - fila * 130.0, r = 8 + fila * 5.0;
        // The rows hold 14 flowers at the back down to 9 in front. Sharing 1120 among them widens
        // the spacing from 80 to about 124 while r grows from 8 to 33.
        for (int k = 0; k < 9 + (5 - fila); ++k) {
            // Odd rows begin half a space further in, so flowers do not form columns, and up to 20
            // of random shift hides the grid.
            double x = -560 + (k + 0.5 * (fila % 2)) * (1120.0 / (9 + (5 - fila))) + az.entre(-20, 20);
            p.trazar(Pincel::abierta({{x, y + az.entre(-10, 10)}, {x, y - 60}}), 4, T, Tono::hex(0x8fc48e));
            // The 6 has to match the number of colours in `tonos`. The flower is drawn after its
            // stem and covers the upper end.
            flor(p, x, y, r, Tono::hex(tonos[az.entero(6)]));
        }
    }
    for (int k = 0; k < 3; ++k) {
        double x = az.entre(-400, 400), y = az.entre(100, 600);
        // A butterfly is a pair of wings 44 apart with a half width of 22 each, so they just touch
        // in the middle.
        for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(x + l * 22, y + 8, 22, 28), est(Tono::hex(0xffe0f0), 3));
    }
}

void azotea(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xffd8b0), Tono::hex(0xc8a8e0));
    // The warm haze fades to an alpha of zero at y = 400, so it melts into the sky already there
    // and has no visible upper edge.
    gradiente(cr, -200, 400, Tono::hex(0xffe4b8), Tono::hex(0xffc8c0, 0.0));
    for (int k = 3; k > 0; --k) p.pintar(Pincel::circulo(0, 40, 150 + k * 40.0), Tono::hex(0xfff0c0, 0.12), T);
    // The sun's lower part reaches down to -110; the skyline painted after it covers what lies
    // behind the houses, so it seems to be setting.
    p.forma(Pincel::circulo(0, 40, 150), est(Tono::hex(0xffe8a8)));
    for (int k = 0; k < 3; ++k) p.pintar(Pincel::elipse(-300 + k * 280.0, 500 + k * 90.0, 200, 26), Tono::hex(0xffe0d0, 0.8), T);
    // The skyline against the sunset.
    double x = -560;
    // Houses fill the width as they come, with a gap of 6, until 560 is passed. Their roofs lie
    // between -80 and 180.
    while (x < 560) {
        double w = az.entre(90, 170), h = az.entre(120, 380);
        p.forma(Pincel::rect(x, -200, w - 6, h, 4), est(Tono::hex(0xc49ab8)));
        // One column of windows on each house. The limit of h - 40 leaves more than 16 above a
        // window of 24, and a slot without light gets no shape at all but still takes its draw.
        for (double fy = -170; fy < -200 + h - 40; fy += 50)
            if (az.moneda(0.4)) p.pintar(Pincel::rect(x + 20, fy, 20, 24, 3), Tono::hex(0xffe9b0), T);
        x += w;
    }
    // The roof: concrete floor, a railing, a water tank and plants.
    p.forma(Pincel::rect(-560, -1000, 1120, 700), plano(Tono::hex(0xe4d8d8)));
    p.forma(Pincel::rect(-560, -300, 1120, 16, 4), est(Tono::hex(0xd8ccd0)));
    p.forma(Pincel::rect(-560, -40, 1120, 16, 6), est(Tono::hex(0xbfb8d0)));
    // Fifteen posts at steps of 78 cover the width. They end at -30, within the rail that lies
    // from -40 to -24, so no post sticks out above it.
    for (int k = 0; k < 15; ++k) p.forma(Pincel::rect(-540 + k * 78.0, -300, 10, 270, 3), est(Tono::hex(0xbfb8d0), 3));
    p.forma(Pincel::rect(-500, -440, 240, 260, 14), est(Tono::hex(0xd8dce8)));
    p.forma(Pincel::elipse(-380, -180, 120, 24), est(Tono::hex(0xe8ecf4)));
    for (int k = 0; k < 3; ++k) {
        double px = 300 + k * 80.0;
        p.forma(Pincel::rect(px - 34, -520, 68, 60, 8), est(Tono::hex(0xf6c09c), 3));
        for (double a : {-0.7, 0.0, 0.7}) p.mechon({px, -460}, {px + a * 60, -380}, 24, a * 10, 0, Tono::hex(0xa9dcb0));
    }
    for (int k = 0; k < 5; ++k) p.trazar(Pincel::abierta({{-560, -560 - k * 90.0}, {560, -560 - k * 90.0}}), 3, T, Pincel::TINTA.alfa(0.2));
}

void jardin(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0xf4fbf0), Tono::hex(0xb8e0f8));
    nube(p, 300, 760, 0.8);
    // Hedges and a rose arch.
    p.forma(Pincel::rect(-560, -300, 1120, 300, 60), est(Tono::hex(0xa9d8a8)));
    for (int k = 0; k < 20; ++k) p.pintar(Pincel::circulo(az.entre(-520, 520), az.entre(-260, -20), 10), Tono::hex(0x8fc490, 0.7), T);
    p.trazar([](cairo_t* cr) { cairo_arc(cr, 0, 300, 260, 0, M_PI); }, 40, T, Pincel::TINTA);
    // The same arc again, 10 narrower, leaves 5 of ink showing along both sides of the white arch.
    p.trazar([](cairo_t* cr) { cairo_arc(cr, 0, 300, 260, 0, M_PI); }, 30, T, BLANCO);
    for (double l : {-1.0, 1.0}) {
        // The posts are centred on 260, the radius of the arch, and end at its centre height of
        // 300, so they meet the ends of the curve.
        p.forma(Pincel::rect(l * 260 - 16, -300, 32, 600, 6), est(BLANCO));
    }
    for (int k = 0; k < 14; ++k) {
        // Dividing by 13 for 14 blossoms puts the first at angle 0 and the last at pi, one on each
        // end of the arch.
        double a = k * M_PI / 13;
        p.forma(Pincel::circulo(std::cos(a) * 260, 300 + std::sin(a) * 260, 26), est(Tono::hex(k % 2 ? 0xffc6d9 : 0xb5e3c0), 3));
    }
    p.forma(Pincel::rect(-560, -1000, 1120, 700), plano(Tono::hex(0xc4e8b4)));
    p.forma(Pincel::poligono({{-160, -300}, {160, -300}, {400, -1000}, {-400, -1000}}), plano(Tono::hex(0xefe4d4)));
    // The fountain: basin, column, bowl and water.
    p.forma(Pincel::elipse(0, -420, 300, 80), est(Tono::hex(0xe6e2ee)));
    p.forma(Pincel::rect(-300, -520, 600, 100, 30), est(Tono::hex(0xe6e2ee)));
    p.forma(Pincel::elipse(0, -420, 260, 56), plano(Tono::hex(0xb4e0f0)));
    p.forma(Pincel::rect(-30, -420, 60, 240, 8), est(Tono::hex(0xe6e2ee)));
    p.forma(Pincel::curva({{-150, -180}, {150, -180}, {100, -240}, {-100, -240}}), est(Tono::hex(0xe6e2ee)));
    for (double l : {-1.0, 1.0}) {
        p.trazar(Pincel::abierta({{0, -100}, {l * 80, -60}, {l * 140, -160}, {l * 170, -380}}), 12, T, Tono::hex(0xd4f0fa, 0.9));
        p.trazar(Pincel::abierta({{0, -100}, {l * 80, -60}, {l * 140, -160}, {l * 170, -380}}), 4, T, BLANCO.alfa(0.9));
    }
    p.trazar(Pincel::abierta({{0, -180}, {0, -60}}), 16, T, Tono::hex(0xd4f0fa, 0.9));
    // Flower beds along the path.
    for (double l : {-1.0, 1.0})
        for (int k = 0; k < 5; ++k) flor(p, l * (240 + k * 60.0), -620 - k * 70.0, 14 + k * 2.0, Tono::hex(k % 2 ? 0xffc6d9 : 0xe0d4fa));
}

void espacio(Pincel& p, cairo_t* cr, Azar& az) {
    cielo(cr, Tono::hex(0x8e86c8), Tono::hex(0x4e5088));
    for (int k = 0; k < 3; ++k) p.pintar(Pincel::elipse(az.entre(-300, 300), az.entre(-200, 700), az.entre(250, 400), az.entre(120, 200)), Tono::hex(k % 2 ? 0xffb7e0 : 0xb7d8ff, 0.15), T);
    estrellas(p, az, 140, -960);
    // A ringed planet, a small moon and a little rocket.
    p.forma(Pincel::circulo(-260, 560, 160), est(Tono::hex(0xffd0b8)));
    // The stripes are 360 wide and the planet 320, so they are drawn inside its circle, which cuts
    // them to its edge.
    p.dentro(Pincel::circulo(-260, 560, 160), [&] { for (int k = 0; k < 3; ++k) p.pintar(Pincel::rect(-440, 470 + k * 70.0, 360, 24), Tono::hex(0xffb8a0, 0.7), T); });
    // The ring is drawn over the whole planet at first: 18 in ink and then 10 in cream, which
    // leaves a border of 4.
    p.trazar(Pincel::elipse(-260, 560, 270, 50), 18, T, Pincel::TINTA);
    p.trazar(Pincel::elipse(-260, 560, 270, 50), 10, T, Tono::hex(0xfff1c4));
    // The upper half of the planet is painted again over the ring. The far side of the ring then
    // passes behind the planet while the near side stays in front.
    p.forma([](cairo_t* cr) { cairo_arc(cr, -260, 560, 160, 0, M_PI); cairo_close_path(cr); }, est(Tono::hex(0xffd0b8)));
    // That half disc also covered the stripe at 610, so it is drawn once more at the same height,
    // with another at 680. Both are again cut to the shape.
    p.dentro([](cairo_t* cr) { cairo_arc(cr, -260, 560, 160, 0, M_PI); cairo_close_path(cr); }, [&] { for (int k = 0; k < 2; ++k) p.pintar(Pincel::rect(-440, 610 + k * 70.0, 360, 24), Tono::hex(0xffb8a0, 0.7), T); });
    p.forma(Pincel::circulo(330, 250, 70), est(Tono::hex(0xd8e4ff)));
    for (int k = 0; k < 3; ++k) p.pintar(Pincel::circulo(310 + k * 25.0, 260 - k * 20.0, 10), Tono::hex(0xb8c4e8), T);
    p.forma(Pincel::curva({{300, 760}, {340, 700}, {400, 720}, {430, 800}, {380, 860}}), est(BLANCO));
    p.forma(Pincel::circulo(368, 780, 18), est(Tono::hex(0xa7dff9), 3));
    p.forma(Pincel::poligono({{320, 720}, {280, 700}, {310, 760}}), est(Tono::hex(0xff9fb5), 3));
    p.forma(Pincel::curva({{310, 710}, {290, 660}, {340, 690}}), est(Tono::hex(0xfff1a8), 3));
    // The surface of a little moon in front.
    p.forma(Pincel::curva({{-620, -300}, {-200, -200}, {200, -260}, {620, -180}, {620, -1000}, {-620, -1000}}), plano(Tono::hex(0xe0dcf0)));
    for (int k = 0; k < 7; ++k) {
        double x = az.entre(-480, 480), y = az.entre(-800, -320), r = az.entre(30, 80);
        // A height of 0.35 of the width flattens the craters, as the ground is seen at a slant.
        p.forma(Pincel::elipse(x, y, r, r * 0.35), plano(Tono::hex(0xc8c2e0), 3));
    }
}


// --- The floors ---------------------------------------------------------------------

// A point of the floor seen from above at a slant: `xb` is where it would be on the near
// edge, and the floor narrows towards the far edge (y = 250).
Punto enPiso(double xb, double y) { return {xb * (1 - 0.42 * (y + 250) / 500), y}; }

// The far-to-near rows of a floor, closer together at the back.
double filaPiso(int k, int n) { return 250 - 500 * std::pow(double(k) / n, 1.35); }

// Paints a checkered floor in perspective, with `columnas` counted over 2000 units at the near
// edge. Colour `b` lies underneath, `a` fills the odd tiles, and a `junta` of zero leaves out the
// joints.
void losetas(Pincel& p, int filas, int columnas, Tono a, Tono b, double junta, Tono lineas) {
    // The grid is much wider than the sheet because enPiso narrows it to 0.58 at the far edge:
    // 1000 becomes 580 there, which still covers the 540 to be filled.
    const double w = 2000.0 / columnas;
    // One colour underneath and the other in tiles over it: tiles side by side would
    // leave anti-aliased seams that the scene behind shows through.
    p.pintar(Pincel::rect(-560, -260, 1120, 520), b, T);
    for (int f = 0; f < filas; ++f) {
        // y0 is the far side and y1 the near one. With six rows the first is about 44 deep, from
        // 250 to 205.5, and the last about 109, from -141 to -250.
        double y0 = filaPiso(f, filas), y1 = filaPiso(f + 1, filas);
        for (int c = 0; c < columnas; ++c) {
            double x0 = -1000 + c * w, x1 = x0 + w;
            // Each corner is mapped separately, so a tile becomes a trapezium, and the two tiles
            // next to each other share the same corner points.
            if ((f + c) % 2) p.pintar(Pincel::poligono({enPiso(x0, y0), enPiso(x1, y0), enPiso(x1, y1), enPiso(x0, y1)}), a, T);
        }
    }
    // The café checker passes 0 and stops here with its bare tiles.
    if (junta <= 0) return;
    // Only the lines between rows are drawn, so k = 0 and the last row's edge get none;
    // dibujarPiso draws the far edge itself.
    for (int f = 1; f < filas; ++f) p.trazar(Pincel::abierta({{-560, filaPiso(f, filas)}, {560, filaPiso(f, filas)}}), junta, T, lineas);
    for (int c = 0; c <= columnas; ++c) {
        double x = -1000 + c * w;
        // enPiso is linear in y, so a joint is straight and one line from the far edge to the near
        // one follows all tile corners.
        p.trazar(Pincel::abierta({enPiso(x, 250), enPiso(x, -250)}), junta, T, lineas);
    }
}

// Boards run from side to side, so only their depth changes with distance; filaPiso gives the same
// growing rows as for tiles.
void tablones(Pincel& p, Azar& az, Tono t, int filas) {
    p.pintar(Pincel::rect(-560, -260, 1120, 520), t, T);
    for (int f = 0; f < filas; ++f) {
        double y0 = filaPiso(f, filas), y1 = filaPiso(f + 1, filas);
        // The lightest part is the near 30 percent of the board, beginning at y1, the lower of the
        // two values.
        p.pintar(Pincel::rect(-560, y1, 1120, (y0 - y1) * 0.3), BLANCO.alfa(0.18), T);
        p.trazar(Pincel::abierta({{-560, y1}, {560, y1}}), 3, T, Pincel::TINTA.alfa(0.4));
        // Each row gets its own random start between -600 and -300, so that the ends of boards do
        // not line up from row to row.
        double x = -600 + az.entre(0, 300);
        while (x < 560) {
            p.trazar(Pincel::abierta({{x, y0}, {x, y1}}), 3, T, Pincel::TINTA.alfa(0.35));
            if (az.moneda(0.4)) p.trazar(Pincel::abierta({{x + 60, (y0 + y1) / 2}, {x + 140, (y0 + y1) / 2 + 4}}), 2, T, Pincel::TINTA.alfa(0.18));
            // A board is at least 260 long, which makes the loop end and leaves room for the
            // streak of grain drawn up to 140 behind its joint.
            x += az.entre(260, 420);
        }
    }
}

// Spreads 160 small tufts over a flat green. The stroke colour is mixed from `t`, so it fits the
// park, forest, meadow and garden greens alike.
void cesped(Pincel& p, Azar& az, Tono t) {
    p.pintar(Pincel::rect(-560, -260, 1120, 520), t, T);
    for (int k = 0; k < 160; ++k) {
        // s falls with distance: 1.6 at y = -250 and about 0.62 at y = 240, so a tuft in front is
        // over twice the size of one at the back.
        double x = az.entre(-540, 540), y = az.entre(-250, 240), s = 0.6 + (250 - y) / 500;
        p.trazar(Pincel::abierta({{x - 6 * s, y}, {x, y + 16 * s}, {x + 6 * s, y}}), 3, T, t.mezcla(Tono::hex(0x5e9e60), 0.35));
    }
}

// Lays stepping stones within `ancho` of the middle, measured at the near edge. Rows go from far
// to near and grow from 0.6 to 1.2.
void piedras(Pincel& p, Azar& az, double ancho, Tono t) {
    for (int f = 0; f < 6; ++f) {
        double y = filaPiso(f, 6) - 30, s = 0.6 + f * 0.12;
        for (int c = -2; c <= 2; ++c) {
            // With `ancho` at 260 the stones are 104 apart and odd rows move 60 to the right,
            // which can push the last one to as much as 288.
            double xb = c * ancho / 2.5 + (f % 2) * 60 + az.entre(-20, 20);
            // Stones beyond the limit are dropped after their draw was taken, so the places of the
            // others do not depend on it.
            if (std::abs(xb) > ancho) continue;
            Punto q = enPiso(xb, y);
            p.forma(Pincel::elipse(q.x, q.y, 70 * s, 26 * s), est(t, 3));
        }
    }
}

// The size range is the same at the back and in front, so this fits small grains, crumbs and
// specks that need no perspective.
void motas(Pincel& p, Azar& az, int n, Tono t, double r0, double r1) {
    for (int k = 0; k < n; ++k) p.pintar(Pincel::circulo(az.entre(-540, 540), az.entre(-240, 240), az.entre(r0, r1)), t, T);
}

// The case numbers follow the order of ESCENAS, so floor d belongs to scene d. An entry moved or
// inserted there needs the same change here. Fills overhang the sheet, and dibujarPiso trims them.
void unPiso(Pincel& p, Azar& az, int d) {
    switch (d) {
        case 0: tablones(p, az, Tono::hex(0xe6c3a0), 6); break;
        case 1:  // classroom parquet
            losetas(p, 6, 14, Tono::hex(0xe0c8a8), Tono::hex(0xd6bc9a), 2, Pincel::TINTA.alfa(0.3));
            break;
        case 2: losetas(p, 5, 12, Tono::hex(0xf6ead8), Tono::hex(0xc9a68c), 0, BLANCO); break;  // café checker
        case 3:  // kitchen tiles
            losetas(p, 6, 16, Tono::hex(0xdcedf6), Tono::hex(0xf6fbfd), 3, Tono::hex(0xb8ccd8));
            break;
        case 4:  // park grass and a gravel path
            cesped(p, az, Tono::hex(0xb4e2a6));
            // The path widens from 280 at the far edge to 840 in front. It is painted over the
            // grass and under the gravel.
            p.pintar(Pincel::poligono({{-140, 250}, {140, 250}, {420, -260}, {-420, -260}}), Tono::hex(0xf3e4c8), T);
            for (int k = 0; k < 40; ++k) { double y = az.entre(-240, 240); Punto q = enPiso(az.entre(-380, 380) * (1 - 0.2 * (y + 250) / 500), y); p.pintar(Pincel::elipse(q.x, q.y, 9, 5), Tono::hex(0xdcc8a8), T); }
            break;
        case 5:  // beach sand with shells and the last of a wave
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xfbe6c0), T);
            motas(p, az, 90, Tono::hex(0xe8cfa0, 0.8), 3, 6);
            // The last of the wave is a closed shape along the far edge; the foam line after it
            // repeats its five lower points and must be kept in step.
            p.pintar(Pincel::curva({{-600, 250}, {-600, 180}, {-300, 150}, {0, 190}, {300, 140}, {600, 180}, {600, 250}}), Tono::hex(0xc8ecf0, 0.9), T);
            p.trazar(Pincel::abierta({{-600, 180}, {-300, 150}, {0, 190}, {300, 140}, {600, 180}}), 8, T, BLANCO.alfa(0.9));
            for (int k = 0; k < 5; ++k) p.forma(Pincel::estrella(az.entre(-480, 480), az.entre(-220, 80), 22, 10, 5), est(Tono::hex(0xffd0b8), 3));
            break;
        case 6:  // pink paving with petals
            losetas(p, 5, 10, Tono::hex(0xf4dfe6), Tono::hex(0xecd2dc), 3, BLANCO.alfa(0.9));
            for (int k = 0; k < 40; ++k) p.pintar(Pincel::corazon(az.entre(-540, 540), az.entre(-240, 240), az.entre(8, 14)), Tono::hex(0xffb7cf, 0.9), T);
            break;
        case 7:  // a night street with its markings
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xa49eba), T);
            p.pintar(Pincel::rect(-560, 170, 1120, 80), Tono::hex(0xc4c0d4), T);
            p.trazar(Pincel::abierta({{-560, 170}, {560, 170}}), 4, T, Pincel::TINTA.alfa(0.4));
            // Each dash gets its ends from enPiso at y = -20, where the scale is about 0.81: 180
            // becomes some 145, with about 242 from one dash to the next.
            for (int k = -3; k <= 3; ++k) { Punto a = enPiso(k * 300.0 - 90, -20), b = enPiso(k * 300.0 + 90, -20); p.pintar(Pincel::rect(a.x, -30, b.x - a.x, 22, 6), Tono::hex(0xf2eefa), T); }
            motas(p, az, 30, Tono::hex(0xfff1c4, 0.25), 20, 40);
            break;
        case 8:  // a floor of clouds
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xf2eefa), T);
            // Rows at 200, 30 and -140 with radii of 90, 110 and 130. The far row comes first, so
            // nearer clouds overlap it.
            for (int f = 0; f < 3; ++f)
                for (int k = 0; k < 7; ++k) p.forma(Pincel::circulo(-600 + k * 190.0 + f * 70, 200 - f * 170.0, 90 + f * 20.0), est(Tono::hex(f % 2 ? 0xfaf8ff : 0xece6fa), 3));
            break;
        case 9:  // castle flagstones
            losetas(p, 5, 9, Tono::hex(0xe2dcec), Tono::hex(0xd8d0e4), 4, Tono::hex(0xbcb2cc));
            motas(p, az, 20, Tono::hex(0xc4bcd4, 0.6), 4, 9);
            break;
        case 10:  // the sea floor: sand, pebbles and shells
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xf0e0c0), T);
            for (int k = 0; k < 6; ++k) p.trazar(Pincel::abierta({{-560, 200 - k * 80.0}, {-280, 216 - k * 80.0}, {0, 200 - k * 80.0}, {280, 216 - k * 80.0}, {560, 200 - k * 80.0}}), 4, T, Tono::hex(0xe0caa0));
            for (int k = 0; k < 8; ++k) p.forma(Pincel::elipse(az.entre(-500, 500), az.entre(-220, 200), 22, 14), est(Tono::hex(0xc8dce0), 3));
            for (int k = 0; k < 3; ++k) p.forma(Pincel::estrella(az.entre(-480, 480), az.entre(-200, 100), 28, 12, 5), est(Tono::hex(0xffb7a8), 3));
            break;
        case 11:  // forest moss with fallen leaves
            cesped(p, az, Tono::hex(0xa8d49c));
            for (int k = 0; k < 24; ++k) p.forma(Pincel::elipse(az.entre(-520, 520), az.entre(-230, 230), 18, 9), est(Tono::hex(k % 2 ? 0xf0c890 : 0xe8a890), 2));
            break;
        case 12:  // candy stripes
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xfff4f8), T);
            // Steps of two leave a gap as wide as each stripe. Near the viewer the stripes are
            // moved 300 to the left for the slant, and the range of 12 to both sides keeps the
            // corners covered.
            for (int c = -12; c <= 12; c += 2) p.pintar(Pincel::poligono({enPiso(c * 90.0, 250), enPiso((c + 1) * 90.0, 250), enPiso((c + 1) * 90.0 - 300, -260), enPiso(c * 90.0 - 300, -260)}), Tono::hex(0xffc6d9), T);
            motas(p, az, 40, Tono::hex(0xa7dff9), 4, 7);
            break;
        case 13:  // snow with footprints
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xf6f9ff), T);
            for (int k = 0; k < 6; ++k) p.pintar(Pincel::elipse(az.entre(-500, 500), az.entre(-200, 200), az.entre(80, 200), 20), Tono::hex(0xdde6f6, 0.7), T);
            // The prints climb from the lower left to the upper right; the extra 20 on every other
            // one sets left and right foot apart.
            for (int k = 0; k < 8; ++k) p.pintar(Pincel::elipse(-300 + k * 80.0, -180 + k * 50.0 + (k % 2) * 20, 14, 8), Tono::hex(0xc8d4ec), T);
            break;
        case 14:  // the library's patterned carpet
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xd8a8a8), T);
            p.pintar(Pincel::rect(-560, 200, 1120, 50), Tono::hex(0xc89494), T);
            for (int f = 0; f < 4; ++f)
                for (int c = -4; c <= 4; ++c) {
                    // The pattern sits 60 below the far side of its row and grows from 0.6 to
                    // 1.08, so the diamonds match the widening rows.
                    double y = filaPiso(f, 4) - 60, s = 0.6 + f * 0.16;
                    Punto q = enPiso(c * 240.0 + (f % 2) * 120, y);
                    p.pintar(Pincel::poligono({{q.x, q.y + 34 * s}, {q.x + 50 * s, q.y}, {q.x, q.y - 34 * s}, {q.x - 50 * s, q.y}}), Tono::hex(0xf2d6b8), T);
                }
            p.trazar(Pincel::abierta({{-560, 196}, {560, 196}}), 6, T, Tono::hex(0xf2d6b8));
            break;
        case 15:  // stage boards under a spotlight
            tablones(p, az, Tono::hex(0xe0bc98), 5);
            p.pintar(Pincel::elipse(0, 0, 380, 140), Tono::hex(0xfff4d0, 0.45), T);
            break;
        case 16:  // meadow with flowers
            cesped(p, az, Tono::hex(0xc4e8b0));
            for (int k = 0; k < 26; ++k) flor(p, az.entre(-520, 520), az.entre(-220, 220), 9, Tono::hex(std::vector<unsigned>{0xffc6d9, 0xfff1a8, 0xd8c8ff, 0xffffff}[k % 4]));
            break;
        case 17:  // rooftop concrete
            losetas(p, 4, 8, Tono::hex(0xe4d8d8), Tono::hex(0xe0d2d4), 4, Tono::hex(0xcabcc4));
            p.pintar(Pincel::rect(-560, -60, 1120, 24), Tono::hex(0xfff1a8, 0.7), T);
            break;
        case 18:  // garden lawn with stepping stones
            cesped(p, az, Tono::hex(0xc4e8b4));
            piedras(p, az, 260, Tono::hex(0xefe4d4));
            break;
        // Takes index 19, the place of espacio in ESCENAS, and would also take the numbers above
        // it.
        default:  // moon dust with craters
            p.pintar(Pincel::rect(-560, -260, 1120, 520), Tono::hex(0xe0dcf0), T);
            for (int k = 0; k < 9; ++k) {
                // The last factor shrinks craters with distance: about 1.14 at y = -200 and 0.64
                // at y = 200.
                double x = az.entre(-480, 480), y = az.entre(-200, 200), r = az.entre(30, 70) * (1.2 - (y + 250) / 800);
                p.forma(Pincel::elipse(x, y, r, r * 0.38), plano(Tono::hex(0xc8c2e0), 3));
            }
            motas(p, az, 40, Tono::hex(0xfff4cc, 0.5), 2, 4);
    }
}

// The mean colour of the picture's rows between y0 and y1 (scene units, y upwards).
Tono tonoMedio(cairo_t* cr, double y0, double y1) {
    // Reads back what is already on the target, so the scene has to be finished first. The pixels
    // are taken as 32 bits each with alpha in the top byte. For a target that is not an image
    // cairo reports a size of zero, and the result is then BLANCO.
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo may still hold back drawing; it has to be flushed before the memory is read directly.
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    double ax = -540, ay0 = y0, ax1 = 540, ay1 = y1;
    // The rows asked for are in scene units, so the current transform turns them into pixel rows.
    // The x values are there because the call needs them; the full width is read.
    cairo_user_to_device(cr, &ax, &ay0);
    cairo_user_to_device(cr, &ax1, &ay1);
    // The y axis may be flipped by the transform, so min and max sort the two rows. Clamping to 0
    // and h keeps the reads inside the image when the range goes beyond it.
    const int f0 = std::clamp(static_cast<int>(std::min(ay0, ay1)), 0, h), f1 = std::clamp(static_cast<int>(std::max(ay0, ay1)), 0, h);
    double r = 0, g = 0, b = 0, n = 0;
    // Every second row and column is read, a quarter of the pixels, which is plenty for a mean.
    for (int y = f0; y < f1; y += 2)
        for (int x = 0; x < w; x += 2) {
            // Rows are `stride` bytes apart, which can be more than four times the width.
            uint32_t px = *reinterpret_cast<const uint32_t*>(d + y * stride + x * 4);
            double a = (px >> 24) / 255.0;
            if (a <= 0) continue;
            // The stored channels are already multiplied by alpha, so they are summed as they are
            // and divided by the summed alpha. A half-covered white pixel adds 0.5 to r and 0.5 to
            // n, and the quotient is 1 again.
            r += ((px >> 16) & 255) / 255.0, g += ((px >> 8) & 255) / 255.0, b += (px & 255) / 255.0, n += a;
        }
    // With nothing painted in these rows there is no colour to average, and the division would be
    // by zero.
    if (n <= 0) return BLANCO;
    // Rounding in the stored bytes could push a mean just above 1, hence the limit. The result is
    // opaque, so that the ground made from it covers the scene.
    return {std::min(1.0, r / n), std::min(1.0, g / n), std::min(1.0, b / n), 1};
}

using Escena = void (*)(Pincel&, cairo_t*, Azar&);
// The position in this table is the scene's number, and unPiso counts in the same order. Adding an
// entry changes N_ESCENAS too, and with it the scene and mirroring of items whose index is 20 or
// more.
const Escena ESCENAS[] = {dormitorio, aula, cafe, cocina, parque, playa, calleSakura, ciudadNoche, cieloEstrellado, castillo,
                          submarino, bosque, dulces, invierno, biblioteca, escenario, campoFlores, azotea, jardin, espacio};
// Derived from the table, so the modulo in the two drawing functions cannot go past its end.
constexpr int N_ESCENAS = sizeof(ESCENAS) / sizeof(ESCENAS[0]);

}  // namespace

// Runs in a fixed order: scene, tone measurement, ground, dividing line, wash. The tone must be
// taken before the ground covers the rows it comes from, and the wash comes last to lie over
// everything.
void dibujarFondo(Pincel& p, const Item& it) {
    cairo_t* cr = p.cr();
    Azar az = it.azar();
    // The index has to be zero or more, since a negative remainder would point before the table.
    // Index 27 gives scene 7 in round 1, mirrored; index 40 gives scene 0 in round 2, the right
    // way round.
    const int d = it.indice % N_ESCENAS;
    const int vuelta = it.indice / N_ESCENAS;
    // Keeps the mirroring to the scene. Mirroring about x = 0 needs no shift because the canvas is
    // centred there.
    cairo_save(cr);
    if (vuelta % 2) {  // a later round shows the scenes mirrored
        cairo_scale(cr, -1, 1);
    }
    ESCENAS[d](p, cr, az);
    cairo_restore(cr);
    // The chosen floor lies over the lower part of the scene: there the scene keeps no
    // floor of its own (no boards, tiles, rugs or paths that would show as a second
    // floor around the chosen one), only plain ground in the tone its floor had.
    Tono suelo = tonoMedio(cr, -960, SUELO_ESCENA - 200);
    // Slightly darker at the bottom and in the measured tone at y = -60. The tone comes from the
    // rows up to -260, so the strip between them, where hills and walls may begin, does not colour
    // it.
    gradiente(cr, -960, SUELO_ESCENA, suelo.mezcla(Pincel::TINTA, 0.08), suelo);
    // A faint line on the upper edge of the ground marks where the wall or landscape meets it.
    p.trazar(Pincel::abierta({{-540, SUELO_ESCENA}, {540, SUELO_ESCENA}}), 3, T, Pincel::TINTA.alfa(0.25));
    // The wash that keeps the scene soft behind the character.
    p.pintar(Pincel::rect(-540, -960, 1080, 1920), BLANCO.alfa(0.16), T);
}

// Draws the sheet around its own origin, from -250 to 250, and not at its place in the scene. The
// index is split as in dibujarFondo, so a floor and a backdrop with the same index agree in number
// and mirroring.
void dibujarPiso(Pincel& p, const Item& it) {
    Azar az = it.azar();
    cairo_t* cr = p.cr();
    // Used twice: as the clip for the floor, whose fills run to 560 and 260, and as the area of
    // the closing wash.
    const Camino lamina = Pincel::rect(-540, -250, 1080, 500);
    p.dentro(lamina, [&] {
        // Undone right after the floor, so the fades and the wash are laid in the plain,
        // unmirrored frame.
        cairo_save(cr);
        if ((it.indice / N_ESCENAS) % 2) cairo_scale(cr, -1, 1);
        unPiso(p, az, it.indice % N_ESCENAS);
        cairo_restore(cr);
        // The far edge fades into the back of the scene; the near edge is a little darker.
        gradiente(cr, 250, 120, BLANCO.alfa(0.35), BLANCO.alfa(0.0));
        // Starts at the near edge and is gone 100 further in; like the fade before it, it ends at
        // an alpha of zero and leaves no line.
        gradiente(cr, -250, -150, Pincel::SOMBRA.alfa(0.16), Pincel::SOMBRA.alfa(0.0));
        p.pintar(lamina, BLANCO.alfa(0.12), T);
    });
    // Drawn outside the clip, which would cut off the upper half of a line lying right on the
    // edge.
    p.trazar(Pincel::abierta({{-540, 250}, {540, 250}}), 4, T, Pincel::TINTA.alfa(0.7));
}

}  // namespace lirabelle
