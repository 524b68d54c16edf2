// Scene decorations: stickers, extras, furniture ("muebles"), food ("comida"), pets
// ("animal"), backgrounds ("fondo"), floors ("piso") and text-box frames ("texto");
// the scenes and floors themselves are drawn in gen_fondo.cpp.
// Stickers are drawn in a 256-pixel square stored at 256 pixels per unit, so that the
// scene, which sizes a sticker at 150 times its bounds, shows it about 150 units wide.
#include <cmath>

#include "Catalogo.hpp"
#include "Escena.hpp"

namespace lirabelle {

namespace {

// The length must stay in step with the 8 in pastel, which wraps every index into this table.
const Tono PASTEL[] = {Tono::hex(0xffb7cf), Tono::hex(0xa7dff9), Tono::hex(0xfff1a8), Tono::hex(0xc9b6ff),
                       Tono::hex(0xb9f2c9), Tono::hex(0xffc9a8), Tono::hex(0xff8fb1), Tono::hex(0x9fc4ff)};

// Nearly every shape here takes its line width, shade and shine from this one style and differs
// only in fill, which is what makes the decorations look like one set. Each call returns a fresh
// copy, so a caller such as texto can change fields without touching the others.
Pincel::Estilo color(Tono t) {
    Pincel::Estilo e;
    e.relleno = t;
    e.grosor = 6;
    e.sombraX = 8;
    e.sombraY = -8;
    e.brillo = 0.45;
    return e;
}

// Adding 8 before the second remainder is needed because % keeps the sign in C++: -1 gives -1 + 8
// = 7, the last tone, where a plain i % 8 would read before the table. Large values wrap too, so
// callers can add offsets freely.
Tono pastel(int i) { return PASTEL[((i % 8) + 8) % 8]; }

// The second dozen of stickers: a cat face, a paw, a blossom, a crown, a bow, a gem, a
// clover, a butterfly, a planet, a ghost, a mushroom and a shooting star.
void sticker2(Pincel& p, int d, Tono t) {
    switch (d) {
        case 0:
            // The ears go first so that the face, painted next, hides their lower corners.
            for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 30, 50}, {l * 90, 110}, {l * 96, 20}}), color(t));
            p.forma(Pincel::elipse(0, 0, 100, 84), color(t));
            for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(l * 36, 10, 10, 13), Tono::hex(0x2a1626), Pincel::TODAS);
            p.trazar(Pincel::abierta({{-14, -22}, {0, -30}, {14, -22}}), 5, Pincel::TODAS);
            break;
        case 1:
            p.forma(Pincel::elipse(0, -30, 56, 46), color(t));
            // k % 3 is zero for the first and last toe, so those sit at 40 and the middle two at
            // 64, which bends the row into an arc over the pad.
            for (int k = 0; k < 4; ++k) p.forma(Pincel::circulo(-66 + k * 44.0, 40 + (k % 3 ? 24 : 0), 24), color(t));
            break;
        case 2:
            for (int k = 0; k < 5; ++k) {
                // Starting at a quarter turn puts the first petal straight up, and the rest follow
                // every 72 degrees. The centre is painted after the loop to cover the spot where
                // the petals meet.
                double a = M_PI / 2 + k * 2 * M_PI / 5;
                p.forma(Pincel::corazon(std::cos(a) * 54, std::sin(a) * 54, 42), color(Tono::hex(0xffc4da)));
            }
            p.forma(Pincel::circulo(0, 0, 24), color(Tono::hex(0xfff1a8)));
            break;
        case 3: p.forma(Pincel::poligono({{-100, -70}, {-110, 60}, {-50, 10}, {0, 90}, {50, 10}, {110, 60}, {100, -70}}), color(Tono::hex(0xffd36b)));
            // k runs from -1 to 1 so it can serve as the position; adding 2 turns it into palette
            // entries 1 to 3.
            for (int k = -1; k <= 1; ++k) p.forma(Pincel::circulo(k * 50.0, -30, 12), color(pastel(k + 2)));
            break;
        case 4: for (double l : {-1.0, 1.0}) p.forma(Pincel::curva({{0, 0}, {l * 110, 70}, {l * 110, -60}}), color(t));
            p.forma(Pincel::elipse(0, 0, 28, 32), color(t));
            break;
        case 5: p.forma(Pincel::poligono({{-80, 40}, {-40, 90}, {40, 90}, {80, 40}, {0, -100}}), color(Tono::hex(0xa7e8ff)));
            p.trazar(Pincel::abierta({{-80, 40}, {80, 40}}), 4, Pincel::TODAS);
            break;
        // The extra eighth of a turn sets the four leaves on the diagonals, about 31 units from
        // the centre in x and in y.
        case 6: for (int k = 0; k < 4; ++k) { double a = k * M_PI / 2 + M_PI / 4; p.forma(Pincel::corazon(std::cos(a) * 44, std::sin(a) * 44, 44), color(Tono::hex(0x9fdca4))); } break;
        case 7:
            for (double l : {-1.0, 1.0}) {
                p.forma(Pincel::elipse(l * 56, 36, 54, 50), color(t));
                p.forma(Pincel::elipse(l * 44, -46, 38, 34), color(pastel(3)));
            }
            // The wings of the two sides start 2 and 6 units away from the middle. The body is 12
            // units to each side and comes last, so it closes that gap.
            p.forma(Pincel::elipse(0, 0, 12, 70), color(Tono::hex(0x6b4a44)));
            break;
        case 8: p.forma(Pincel::circulo(0, 0, 70), color(t));
            // The ring is stroked after the disc, so its whole loop passes in front of the planet.
            p.trazar(Pincel::elipse(0, 0, 120, 30), 10, Pincel::TODAS, Tono::hex(0xfff1a8));
            break;
        case 9: p.forma(Pincel::curva({{-80, -100}, {-80, 40}, {-40, 100}, {40, 100}, {80, 40}, {80, -100}, {40, -70}, {0, -100}, {-40, -70}}), color(Tono::hex(0xffffff)));
            for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(l * 28, 30, 10, 14), Tono::hex(0x2a1626), Pincel::TODAS);
            break;
        // The stem ends at -110 + 90 = -20, the height of the cap's lower edge, and the cap is
        // painted over the join.
        case 10: p.forma(Pincel::rect(-30, -110, 60, 90, 20), color(Tono::hex(0xfff1e0)));
            p.forma(Pincel::curva({{-110, -20}, {-80, 70}, {0, 100}, {80, 70}, {110, -20}}), color(Tono::hex(0xff6f6f)));
            for (Punto q : {Punto{-50, 30}, Punto{30, 56}, Punto{60, 0}}) p.pintar(Pincel::circulo(q.x, q.y, 14), Tono::hex(0xffffff), Pincel::TODAS);
            break;
        // The three trails are parallel, 26 units apart, and the star painted after them covers
        // their upper ends.
        default: for (int k = 0; k < 3; ++k) p.trazar(Pincel::abierta({{-110, -70.0 + k * 26}, {0, 10.0 + k * 26}}), 8, Pincel::TODAS, pastel(k + 1));
            p.forma(Pincel::estrella(40, 50, 64, 28, 5), color(Tono::hex(0xfff1a8)));
            break;
    }
}

// Indices 0 to 11 are drawn here and everything from 12 on goes to sticker2, with the same
// remainder d choosing the drawing in either set. The line width is set before the split, so both
// sets share it.
void sticker(Pincel& p, const Item& it) {
    const int d = it.indice % 12;
    // The second set starts three tones further along the palette: index 0 takes tone 0 and index
    // 12 takes 12 / 12 * 3 + 0 = 3. Drawings with fixed colours ignore t.
    Tono t = pastel(it.indice / 12 * 3 + d);
    p.setGrosor(6);
    if (it.indice >= 12) {
        sticker2(p, d, t);
        return;
    }
    switch (d) {
        case 0: p.forma(Pincel::corazon(0, 0, 90), color(t)); break;
        case 1: p.forma(Pincel::estrella(0, 0, 100, 46, 5), color(t)); break;
        case 2:  // rainbow
            // Each band is 22 thick, and its outer radius equals the inner radius of the one
            // before: 110 to 88, 88 to 66, 66 to 44, 44 to 22. The bands therefore meet with no
            // gap, and k * 2 picks every other tone so that neighbours differ clearly.
            for (int k = 0; k < 4; ++k)
                p.forma([=](cairo_t* cr) {
                    // A fresh subpath keeps cairo_arc from drawing a line to the arc from whatever
                    // point the path last reached.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 0, -40, 110 - k * 22, 0, M_PI);
                    // The inner arc runs backwards, so cairo links the two arcs with a short
                    // straight edge at one end and the close supplies the other. The result is a
                    // half ring instead of two crossing shapes.
                    cairo_arc_negative(cr, 0, -40, 88 - k * 22, M_PI, 0);
                    cairo_close_path(cr);
                }, color(pastel(k * 2)));
            break;
        case 3: p.forma(Pincel::curva({{-100, -40}, {-90, 20}, {-40, 50}, {0, 80}, {60, 60}, {100, 20}, {100, -40}}), color(Tono::hex(0xffffff))); break;
        case 4: p.forma(Pincel::estrella(0, 0, 110, 24, 4), color(t)); break;
        case 5:  // music note
            p.forma(Pincel::elipse(-30, -60, 40, 30), color(t));
            p.forma(Pincel::rect(0, -60, 16, 160, 6), color(t));
            p.forma(Pincel::curva({{8, 100}, {80, 70}, {70, 30}, {16, 60}}), color(t));
            break;
        case 6:  // flower
            for (int k = 0; k < 5; ++k) {
                // Neighbouring petal centres are about 70 units apart and each petal is 92 across,
                // so they overlap and leave no opening around the middle.
                double a = k * 2 * M_PI / 5;
                p.forma(Pincel::circulo(std::cos(a) * 60, std::sin(a) * 60, 46), color(t));
            }
            p.forma(Pincel::circulo(0, 0, 36), color(Tono::hex(0xfff1a8)));
            break;
        case 7:  // moon
            p.forma([](cairo_t* cr) {
                cairo_new_sub_path(cr);
                // The crescent is the outer arc from 54 to 306 degrees, closed by a smaller circle
                // whose centre is moved 40 to the right. The arcs end close to each other, near
                // (59, 81) and (65, 76) on the upper side, and the short joining lines form the
                // tips. At its thickest, on the left, the moon spans -100 to -40.
                cairo_arc(cr, 0, 0, 100, M_PI * 0.3, M_PI * 1.7);
                cairo_arc_negative(cr, 40, 0, 80, M_PI * 1.6, M_PI * 0.4);
                cairo_close_path(cr);
            }, color(Tono::hex(0xfff1a8)));
            break;
        case 8:  // sun
            p.forma(Pincel::estrella(0, 0, 115, 80, 12), color(Tono::hex(0xffd36b)));
            p.forma(Pincel::circulo(0, 0, 66), color(Tono::hex(0xfff1a8)));
            break;
        case 9: p.forma(Pincel::poligono({{-20, 110}, {60, 110}, {10, 10}, {70, 10}, {-40, -120}, {-10, -20}, {-70, -20}}), color(Tono::hex(0xfff1a8))); break;
        case 10:  // balloon
            p.forma(Pincel::elipse(0, 30, 70, 86), color(t));
            // The string begins at -56, which is exactly the bottom of the balloon, 30 - 86.
            p.trazar(Pincel::abierta({{0, -56}, {-14, -90}, {10, -120}}), 4, Pincel::TODAS);
            break;
        default:  // gift
            p.forma(Pincel::rect(-80, -90, 160, 130, 10), color(t));
            // The ribbon has the same bottom and height as the box, and both bow loops start at
            // 40, the box's top edge. Resizing the box means moving all three.
            p.forma(Pincel::rect(-16, -90, 32, 130), color(Tono::hex(0xffffff)));
            p.forma(Pincel::curva({{0, 40}, {-60, 90}, {-50, 40}}), color(Tono::hex(0xffffff)));
            p.forma(Pincel::curva({{0, 40}, {60, 90}, {50, 40}}), color(Tono::hex(0xffffff)));
    }
}

// The second dozen of extras: a dizzy spiral, an idea bulb, an ellipsis, steam puffs,
// tear streams, a halo, a flower burst, a sweat trio, two notes, a sparkle ring, a
// broken heart and a cross.
void extra2(Pincel& p, int d, Tono t) {
    switch (d) {
        // The radius grows by 1.6 for every 0.3 radians, from 6 to about 100 over almost three
        // turns. The first point has to be a move, so that the spiral starts there without a line
        // leading to it.
        case 0: p.trazar([](cairo_t* cr) { for (int k = 0; k < 60; ++k) { double a = k * 0.3, r = 6 + k * 1.6; if (k == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a)); else cairo_line_to(cr, r * std::cos(a), r * std::sin(a)); } }, 8, Pincel::TODAS, Tono::hex(0x8f7fd6)); break;
        // The glass reaches down to 30 - 66 = -36 and the socket up to -30, so the socket, painted
        // second, covers the lower rim of the glass.
        case 1: p.forma(Pincel::circulo(0, 30, 66), color(Tono::hex(0xfff1a8))); p.forma(Pincel::rect(-30, -80, 60, 50, 10), color(Tono::hex(0xd9d4e6)));
            // The rays stand at 18, 54, 90, 126 and 162 degrees, so they fan out over the top and
            // leave the socket side empty. They begin 84 units from the glass's centre, clear of
            // its radius of 66.
            for (int k = 0; k < 5; ++k) { double a = M_PI * (0.1 + 0.2 * k); p.trazar(Pincel::abierta({{std::cos(a) * 84, 30 + std::sin(a) * 84}, {std::cos(a) * 110, 30 + std::sin(a) * 110}}), 7, Pincel::TODAS, Tono::hex(0xffd36b)); }
            break;
        case 2: for (int k = -1; k <= 1; ++k) p.forma(Pincel::circulo(k * 60.0, 0, 20), color(t)); break;
        case 3: for (int k = 0; k < 3; ++k) p.forma(Pincel::curva({{-60 + k * 50.0, -60}, {-40 + k * 50.0, 0}, {-70 + k * 50.0, 50}, {-50 + k * 50.0, 100}, {-30 + k * 50.0, 50}, {-10 + k * 50.0, 0}, {-30 + k * 50.0, -60}}), color(Tono::hex(0xffffff))); break;
        case 4: for (double l : {-1.0, 1.0}) p.forma(Pincel::curva({{l * 40, 100}, {l * 70, 0}, {l * 90, -110}, {l * 50, -110}, {l * 40, 0}}), color(Tono::hex(0xbfe8ff))); break;
        // Two strokes on the same ellipse make an outlined ring: the dark one is 18 wide and the
        // light one 10, so 4 units of dark remain on each side. Swapping them would bury the light
        // one.
        case 5: p.trazar(Pincel::elipse(0, 0, 100, 34), 18, Pincel::TODAS, Tono::hex(0x4a2a26)); p.trazar(Pincel::elipse(0, 0, 100, 34), 10, Pincel::TODAS, Tono::hex(0xfff1a8)); break;
        // Six petals of radius 30 at distance 60 just touch their neighbours and the centre, since
        // the sides of a regular hexagon equal its radius.
        case 6: for (int k = 0; k < 6; ++k) { double a = k * M_PI / 3; p.forma(Pincel::elipse(std::cos(a) * 60, std::sin(a) * 60, 30, 30), color(t)); } p.forma(Pincel::circulo(0, 0, 30), color(Tono::hex(0xfff1a8))); break;
        case 7: for (int k = 0; k < 3; ++k) p.forma(Pincel::curva({{-60 + k * 60.0, 60}, {-40 + k * 60.0, 0}, {-60 + k * 60.0, -20}, {-80 + k * 60.0, 0}}), color(Tono::hex(0xbfe8ff))); break;
        case 8: for (int k = 0; k < 2; ++k) { double x = -50 + k * 90.0, y = -50 + k * 30.0; p.forma(Pincel::elipse(x, y, 28, 22), color(t)); p.forma(Pincel::rect(x + 16, y, 10, 100, 4), color(t)); } break;
        case 9: for (int k = 0; k < 8; ++k) { double a = k * M_PI / 4; p.forma(Pincel::estrella(std::cos(a) * 80, std::sin(a) * 80, 20, 6, 4), color(Tono::hex(0xfff1a8))); } break;
        // The halves are separate shapes whose facing edges follow the same zigzag. The gap
        // between them is 10 units at the bottom point and 30 at the top, so the heart seems to
        // split from above.
        case 10: p.forma(Pincel::poligono({{0, -90}, {-100, 10}, {-60, 70}, {-10, 50}, {10, 10}, {-20, -20}}), color(Tono::hex(0xff8fb1))); p.forma(Pincel::poligono({{10, -90}, {110, 10}, {70, 70}, {20, 50}, {30, 10}, {0, -20}}), color(Tono::hex(0xff8fb1))); break;
        default: p.forma(Pincel::poligono({{-90, -60}, {-60, -90}, {0, -30}, {60, -90}, {90, -60}, {30, 0}, {90, 60}, {60, 90}, {0, 30}, {-60, 90}, {-90, 60}, {-30, 0}}), color(Tono::hex(0xff6f6f))); break;
    }
}

// Works like sticker: the remainder picks the drawing and indices from 12 on go to extra2. Here
// the second set moves only one tone along the palette, so index 12 takes tone 1.
void extra(Pincel& p, const Item& it) {
    const int d = it.indice % 12;
    Tono t = pastel(it.indice / 12 + d);
    p.setGrosor(6);
    if (it.indice >= 12) {
        extra2(p, d, t);
        return;
    }
    switch (d) {
        case 0: p.forma(Pincel::curva({{0, 100}, {50, 0}, {30, -70}, {0, -80}, {-30, -70}, {-50, 0}}), color(Tono::hex(0xbfe8ff))); break;  // sweat
        case 1:  // anger mark
            for (int k = 0; k < 4; ++k) {
                double a = k * M_PI / 2 + M_PI / 4;
                // Each mark spreads half a radian to either side of its diagonal. That fills 1 of
                // the roughly 1.57 radians in a quarter turn and leaves the open cross between the
                // four marks.
                p.forma(Pincel::curva({{std::cos(a) * 20, std::sin(a) * 20}, {std::cos(a - 0.5) * 90, std::sin(a - 0.5) * 90}, {std::cos(a + 0.5) * 90, std::sin(a + 0.5) * 90}}), color(Tono::hex(0xff5a6a)));
            }
            break;
        case 2: for (int k = 0; k < 3; ++k) p.forma(Pincel::estrella(-60 + k * 60.0, -40 + (k % 2) * 80.0, 40, 10, 4), color(Tono::hex(0xfff1a8))); break;
        case 3: {  // question mark: an ink stroke with a coloured core, and its dot
            // The arc starts at the left, goes over the top and stops 60 degrees below the right
            // side, from where a line leads back to the stem at (0, -30). It is kept in a variable
            // because two strokes must follow the very same path.
            Camino gancho = [](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_arc_negative(cr, 0, 50, 50, M_PI, -M_PI / 3);
                cairo_line_to(cr, 0, -30);
            };
            // The ink stroke has to come first: the coloured one is 12 narrower and leaves 6 units
            // of ink on each side, the line width that color gives the dot below.
            p.trazar(gancho, 34, Pincel::TODAS);
            p.trazar(gancho, 22, Pincel::TODAS, t);
            p.forma(Pincel::circulo(0, -80, 20), color(t));
            break;
        }
        case 4: p.forma(Pincel::rect(-22, -30, 44, 140, 20), color(t)); p.forma(Pincel::circulo(0, -80, 24), color(t)); break;  // exclamation
        // The letters climb to the right while shrinking to 1, 0.75 and 0.5 of full size. Every
        // corner is multiplied by s around (x, y), so the strokes get thinner along with the
        // letter.
        case 5: for (int k = 0; k < 3; ++k) { double s = 1 - k * 0.25, x = -60 + k * 60.0, y = -60 + k * 60.0;  // zzz
                p.forma(Pincel::poligono({{x - 30 * s, y + 30 * s}, {x + 30 * s, y + 30 * s}, {x + 30 * s, y + 18 * s}, {x - 8 * s, y - 18 * s}, {x + 30 * s, y - 18 * s}, {x + 30 * s, y - 30 * s}, {x - 30 * s, y - 30 * s}, {x - 30 * s, y - 18 * s}, {x + 8 * s, y + 18 * s}, {x - 30 * s, y + 18 * s}}), color(t)); }
            break;
        case 6: for (int k = 0; k < 3; ++k) p.forma(Pincel::corazon(-60 + k * 60.0, (k % 2) * 60.0 - 20, 36), color(Tono::hex(0xff8fb1))); break;
        // The sine of k in radians gives uneven heights, about 0, 42, 45, 7 and -38, without any
        // random numbers, while the radius grows from 14 to 34.
        case 7: for (int k = 0; k < 5; ++k) p.forma(Pincel::circulo(-70 + k * 35.0, std::sin(k) * 50, 14 + k * 5), color(Tono::hex(0xd8f3ff))); break;  // bubbles
        case 8: for (int k = 0; k < 5; ++k) p.trazar(Pincel::abierta({{-110, -60 + k * 30.0}, {110, -60 + k * 30.0}}), 8, Pincel::TODAS, Tono::hex(0x4a2a26, 0.7)); break;  // speed lines
        case 9: for (int k = 0; k < 3; ++k) p.trazar(Pincel::abierta({{-60 + k * 50.0, -40}, {-30 + k * 50.0, 50}}), 10, Pincel::TODAS, Tono::hex(0xff8fb1)); break;  // blush lines
        case 10: p.forma(Pincel::curva({{-100, 0}, {-60, 80}, {40, 90}, {100, 20}, {60, -70}, {-40, -80}}), color(Tono::hex(0xffffff))); p.forma(Pincel::circulo(-70, -100, 18), color(Tono::hex(0xffffff))); break;  // thought
        default: p.forma(Pincel::estrella(0, 0, 110, 60, 10), color(Tono::hex(0xffd36b))); break;  // burst
    }
}

// Both sets go through the same switch, with b choosing between two builds of each piece. Parts
// common to both builds are drawn outside the branches, so changing one of those alters two items.
// Painting order matters in each case, since later parts hide the ends of earlier ones.
void muebles(Pincel& p, const Item& it) {
    const int d = it.indice % 12;
    const bool b = it.indice >= 12;  // the second set: the same pieces in another shape
    // The second set is two tones further on, so a piece and its counterpart differ in colour as
    // well as in shape. The wood tone is common to every piece that uses it.
    Tono t = pastel(it.indice / 12 * 2 + d), madera = Tono::hex(0xe8c39e);
    p.setGrosor(5);
    switch (d) {
        case 0:  // chair; a round-backed stool in the second set
            p.forma(Pincel::rect(-70, -110, 20, 110), color(madera));
            p.forma(Pincel::rect(50, -110, 20, 110), color(madera));
            // The seat covers the tops of the legs, which end at 0. Both backs then start at or
            // just below its upper edge at 20.
            p.forma(Pincel::rect(-80, -10, 160, 30, 8), color(t));
            if (b) p.forma(Pincel::circulo(0, 70, 56), color(t));
            else p.forma(Pincel::rect(-70, 20, 140, 100, 16), color(t));
            break;
        case 1:  // table; round café table
            if (b) {
                p.forma(Pincel::rect(-10, -110, 20, 120), color(madera));
                p.forma(Pincel::elipse(0, -110, 60, 14), color(madera));
                p.forma(Pincel::elipse(0, 16, 110, 26), color(t));
            } else {
                p.forma(Pincel::rect(-100, 10, 200, 30, 8), color(madera));
                // The legs end at 10, where the table top begins.
                for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 80 - 10, -110, 20, 120), color(madera));
            }
            break;
        case 2:  // bed; canopy bed
            // The posts and the canopy are painted before the bed so that they stand behind it.
            if (b) for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 110 - 8, -110, 16, 220), color(madera));
            if (b) p.forma(Pincel::curva({{-120, 110}, {0, 60}, {120, 110}, {120, 80}, {0, 30}, {-120, 80}}), color(Tono::hex(0xffffff)));
            p.forma(Pincel::rect(-120, -80, 240, 80, 14), color(t));
            p.forma(Pincel::rect(-120, -110, 30, 200, 10), color(madera));
            p.forma(Pincel::rect(-80, -10, 60, 34, 12), color(Tono::hex(0xffffff)));
            break;
        case 3:  // lamp; round-shaded floor lamp
            p.forma(Pincel::rect(-8, -100, 16, 140), color(madera));
            if (b) p.forma(Pincel::circulo(0, 60, 60), color(t));
            else p.forma(Pincel::poligono({{-60, 20}, {60, 20}, {40, 100}, {-40, 100}}), color(t));
            // The foot is painted last to cover the lower end of the pole at -100.
            p.forma(Pincel::elipse(0, -110, 50, 14), color(madera));
            break;
        case 4:  // plant; cactus
            p.forma(Pincel::poligono({{-50, -110}, {50, -110}, {64, -20}, {-64, -20}}), color(Tono::hex(0xffc9a8)));
            if (b) {
                p.forma(Pincel::rect(-30, -20, 60, 140, 30), color(Tono::hex(0x9fdca4)));
                p.forma(Pincel::rect(-80, 20, 40, 70, 20), color(Tono::hex(0x9fdca4)));
                p.forma(Pincel::estrella(0, 122, 20, 10, 5), color(Tono::hex(0xff8fb1)));
            } else {
                for (int k = 0; k < 5; ++k) p.forma(Pincel::elipse(-60 + k * 30.0, 40 + (k % 2) * 30.0, 26, 50), color(Tono::hex(0xb9f2c9)));
            }
            break;
        case 5:  // bookshelf; a low shelf with a plant
            p.forma(Pincel::rect(-90, b ? -110 : -120, 180, b ? 130 : 240, 8), color(madera));
            // Shelves are 76 apart and books 56 tall, so the top row ends at 108, inside the
            // frame's upper edge at 120. The low build is 130 high and has room for one row.
            // Adding k to the colour shifts each row by one tone, so equal books never stand
            // directly above each other.
            for (int k = 0; k < (b ? 1 : 3); ++k)
                for (int c = 0; c < 5; ++c) p.forma(Pincel::rect(-76 + c * 30.0, -100 + k * 76.0, 22, 56, 4), color(pastel(c + k)));
            if (b) p.forma(Pincel::circulo(40, 70, 36), color(Tono::hex(0xb9f2c9)));
            break;
        case 6:  // sofa; armchair
            if (b) {
                p.forma(Pincel::rect(-70, -70, 140, 150, 30), color(t));
                // The armrests come after the body and reach from 58 to 102, which covers its side
                // edges at 70.
                for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 80 - 22, -70, 44, 100, 18), color(t));
            } else {
                p.forma(Pincel::rect(-110, -70, 220, 90, 20), color(t));
                p.forma(Pincel::rect(-110, 0, 220, 70, 20), color(t));
                for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 100 - 18, -70, 36, 110, 16), color(t));
            }
            break;
        case 7:  // window; round window
            if (b) {
                p.forma(Pincel::circulo(0, 0, 104), color(madera));
                p.forma(Pincel::circulo(0, 0, 86), color(Tono::hex(0xcdeeff)));
            } else {
                p.forma(Pincel::rect(-100, -100, 200, 200, 10), color(madera));
                p.forma(Pincel::rect(-86, -86, 172, 172, 6), color(Tono::hex(0xcdeeff)));
            }
            // Both panes reach 86 units up and down, so one bar fits the round and the square
            // window alike.
            p.trazar(Pincel::abierta({{0, -86}, {0, 86}}), 8, Pincel::TODAS, madera);
            break;
        case 8:  // rug; a square rug with fringes
            if (b) {
                p.forma(Pincel::rect(-100, -60, 200, 120, 8), color(t));
                // Nine threads from -96 to 96, hanging 20 units from the rug's lower edge at -60.
                for (int k = 0; k < 9; ++k) p.trazar(Pincel::abierta({{-96 + k * 24.0, -60}, {-96 + k * 24.0, -80}}), 4, Pincel::TODAS);
            } else {
                p.forma(Pincel::elipse(0, 0, 120, 60), color(t));
                // Three tones away from the outer ellipse: index 8 has tone 0 outside and tone 3
                // inside.
                p.forma(Pincel::elipse(0, 0, 84, 38), color(pastel(d + 3)));
            }
            break;
        case 9:  // clock; an alarm clock
            if (b) for (double l : {-1.0, 1.0}) p.forma(Pincel::circulo(l * 60, 80, 26), color(t));
            p.forma(Pincel::circulo(0, 0, b ? 86 : 100), color(t));
            p.forma(Pincel::circulo(0, 0, b ? 68 : 80), color(Tono::hex(0xffffff)));
            // One bent line draws both hands, with its corner at the centre. It works for either
            // build because the two dials are centred on the same point.
            p.trazar(Pincel::abierta({{0, 50}, {0, 0}, {36, -20}}), 8, Pincel::TODAS);
            break;
        case 10:  // mirror; a standing mirror
            // The post reaches up to -60 and the frame down to 20 - 90 = -70, so the frame
            // overlaps the post by 10.
            if (b) p.forma(Pincel::rect(-10, -120, 20, 60, 4), color(madera));
            p.forma(Pincel::elipse(0, b ? 20 : 0, b ? 70 : 80, b ? 90 : 110), color(madera));
            p.forma(Pincel::elipse(0, b ? 20 : 0, b ? 54 : 62, b ? 74 : 92), color(Tono::hex(0xe6f6ff)));
            break;
        default:  // wardrobe; a chest of drawers
            if (b) {
                p.forma(Pincel::rect(-100, -100, 200, 180, 10), color(t));
                for (int k = 0; k < 3; ++k) {
                    // Drawers are 44 tall and 56 apart, which leaves 12 units between them and
                    // ends the top one at 70, below the chest's edge at 80. The knob's -64 is -86
                    // + 22, half a drawer up.
                    p.forma(Pincel::rect(-86, -86 + k * 56.0, 172, 44, 6), color(t.mezcla(Tono::hex(0xffffff), 0.3)));
                    p.forma(Pincel::circulo(0, -64 + k * 56.0, 7), color(madera));
                }
            } else {
                p.forma(Pincel::rect(-90, -120, 180, 240, 10), color(t));
                p.trazar(Pincel::abierta({{0, -120}, {0, 120}}), 5, Pincel::TODAS);
                for (double l : {-1.0, 1.0}) p.forma(Pincel::circulo(l * 14, 0, 8), color(madera));
            }
            break;
    }
}

// The second dozen of food: pizza, burger, popsicle, sushi, cherries, croissant, candy,
// milk, jelly, banana, bread and a fried egg.
void comida2(Pincel& p, int d, Tono t) {
    switch (d) {
        case 0: p.forma(Pincel::poligono({{-90, 80}, {90, 80}, {0, -110}}), color(Tono::hex(0xffe08a)));
            // The crust reaches from 70 to 96 and so hides the straight upper edge of the slice at
            // 80.
            p.forma(Pincel::rect(-96, 70, 192, 26, 12), color(Tono::hex(0xe8b07a)));
            for (Punto q : {Punto{-30, 40}, Punto{24, 30}, Punto{0, -30}}) p.forma(Pincel::circulo(q.x, q.y, 14), color(Tono::hex(0xff6f6f)));
            break;
        case 1: p.forma(Pincel::curva({{-100, 0}, {-80, 80}, {0, 100}, {80, 80}, {100, 0}}), color(Tono::hex(0xe8b07a)));
            p.forma(Pincel::rect(-104, -20, 208, 26, 12), color(Tono::hex(0x9b6a4a)));
            // Drawn after the patty and lying within its height, so the lettuce shows as a stripe
            // across it.
            p.forma(Pincel::rect(-100, -10, 200, 14, 6), color(Tono::hex(0x9fdca4)));
            p.forma(Pincel::rect(-96, -70, 192, 46, 18), color(Tono::hex(0xe8b07a)));
            break;
        // The body overlaps the stick by 10 units, and a corner radius of 48 on a width of 100
        // makes its ends nearly round.
        case 2: p.forma(Pincel::rect(-8, -120, 16, 60, 6), color(Tono::hex(0xe8c39e))); p.forma(Pincel::rect(-50, -70, 100, 180, 48), color(t)); break;
        // The band runs from -54 to 56 and so sticks out a little beyond the rice at -50 and the
        // topping at 50, as if wrapped around both.
        case 3: p.forma(Pincel::rect(-80, -50, 160, 60, 26), color(Tono::hex(0xffffff))); p.forma(Pincel::rect(-84, 0, 168, 50, 20), color(Tono::hex(0xffa07a))); p.forma(Pincel::rect(-20, -54, 40, 110), color(Tono::hex(0x3f5d4a))); break;
        // Both stems are one line bent at (0, 90), and their lower ends lie inside the fruits that
        // are painted over them.
        case 4: p.trazar(Pincel::abierta({{-40, -20}, {0, 90}, {50, -10}}), 6, Pincel::TODAS, Tono::hex(0x6fbf73));
            p.forma(Pincel::circulo(-44, -50, 44), color(Tono::hex(0xff5a6a))); p.forma(Pincel::circulo(54, -40, 44), color(Tono::hex(0xff5a6a))); break;
        case 5: p.forma(Pincel::curva({{-110, -20}, {-60, 50}, {0, 70}, {60, 50}, {110, -20}, {50, -10}, {0, -40}, {-50, -10}}), color(Tono::hex(0xf2b36b))); for (int k = -1; k <= 1; ++k) p.pliegue({k * 40.0, 50}, {k * 40.0 + 10, -20}, 6); break;
        case 6: p.forma(Pincel::elipse(0, 0, 60, 48), color(t)); for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 56, 0}, {l * 120, 44}, {l * 120, -44}}), color(t)); break;
        case 7: p.forma(Pincel::rect(-60, -110, 120, 170, 8), color(Tono::hex(0xffffff))); p.forma(Pincel::poligono({{-60, 60}, {60, 60}, {0, 120}}), color(Tono::hex(0xa7dff9))); p.forma(Pincel::rect(-40, -60, 80, 60, 10), color(t)); break;
        // The fill is slightly transparent, unlike the other foods, and the pale spot is painted
        // on top of it.
        case 8: p.forma(Pincel::curva({{-80, -80}, {80, -80}, {70, 40}, {40, 70}, {-40, 70}, {-70, 40}}), color(t.alfa(0.85))); p.pintar(Pincel::elipse(-30, 30, 16, 10), Tono::hex(0xffffff, 0.7), Pincel::TODAS); break;
        case 9: p.forma(Pincel::curva({{-100, 60}, {-60, -40}, {40, -80}, {100, -40}, {20, -40}, {-60, 10}}), color(Tono::hex(0xfff08a))); break;
        case 10: p.forma(Pincel::curva({{-110, -60}, {-110, 30}, {-60, 80}, {60, 80}, {110, 30}, {110, -60}}), color(Tono::hex(0xe8b07a))); for (int k = -1; k <= 1; ++k) p.pliegue({k * 44.0 - 14, 60}, {k * 44.0 + 14, 20}, 0); break;
        default: p.forma(Pincel::curva({{-100, 0}, {-80, 70}, {0, 90}, {90, 60}, {100, -20}, {40, -80}, {-60, -70}}), color(Tono::hex(0xffffff))); p.forma(Pincel::circulo(0, 0, 40), color(Tono::hex(0xffc94a))); break;
    }
}

// Splits at index 12 in the same way as the stickers and the extras, but the second set moves five
// tones along the palette: index 12 takes tone 5.
void comida(Pincel& p, const Item& it) {
    const int d = it.indice % 12;
    Tono t = pastel(it.indice / 12 * 5 + d);
    p.setGrosor(5);
    if (it.indice >= 12) {
        comida2(p, d, t);
        return;
    }
    switch (d) {
        case 0: p.forma(Pincel::poligono({{-100, -60}, {100, -60}, {100, 30}, {-60, 70}}), color(Tono::hex(0xfff1d6))); p.forma(Pincel::poligono({{-100, 20}, {100, 20}, {100, 40}, {-60, 80}}), color(t)); p.forma(Pincel::circulo(20, 90, 22), color(Tono::hex(0xff5a6a))); break;  // cake
        // The hole depends on direction: the outer circle is drawn one way and the inner one the
        // other, so under cairo's default winding rule they cancel inside the inner circle. Two
        // circles in the same direction would fill it. The second cairo_new_sub_path keeps a line
        // from joining them.
        case 1: p.forma([](cairo_t* cr) { cairo_new_sub_path(cr); cairo_arc(cr, 0, 0, 100, 0, 2 * M_PI); cairo_new_sub_path(cr); cairo_arc_negative(cr, 0, 0, 34, 2 * M_PI, 0); }, color(Tono::hex(0xe8c39e)));
            // The icing ring is narrower than the dough and sits 6 units higher, so more dough
            // shows below, 20 units, than above, 8 units.
            p.forma([](cairo_t* cr) { cairo_new_sub_path(cr); cairo_arc(cr, 0, 6, 86, 0, 2 * M_PI); cairo_new_sub_path(cr); cairo_arc_negative(cr, 0, 6, 42, 2 * M_PI, 0); }, color(t)); break;  // donut
        // The scoop reaches down to -6 and covers the cone's flat rim at 20.
        case 2: p.forma(Pincel::poligono({{-50, 20}, {50, 20}, {0, -120}}), color(Tono::hex(0xe8c39e))); p.forma(Pincel::circulo(0, 50, 56), color(t)); break;  // ice cream
        case 3: p.forma(Pincel::curva({{0, 100}, {90, -60}, {0, -80}, {-90, -60}}), color(Tono::hex(0xffffff))); p.forma(Pincel::rect(-40, -90, 80, 60, 6), color(Tono::hex(0x3f5d4a))); break;  // rice ball
        case 4: p.forma(Pincel::curva({{0, -100}, {80, 30}, {0, 70}, {-80, 30}}), color(Tono::hex(0xff5a6a))); p.forma(Pincel::estrella(0, 74, 40, 16, 5), color(Tono::hex(0x8fd69a))); break;  // strawberry
        case 5: p.forma(Pincel::poligono({{-70, -100}, {70, -100}, {90, 0}, {-90, 0}}), color(t)); p.forma(Pincel::curva({{-96, 0}, {-60, 80}, {0, 110}, {60, 80}, {96, 0}}), color(Tono::hex(0xfff1f6))); break;  // cupcake
        case 6: p.forma(Pincel::rect(-8, -120, 16, 130), color(Tono::hex(0xffffff))); p.forma(Pincel::circulo(0, 50, 70), color(t)); p.trazar(Pincel::circulo(0, 50, 36), 10, Pincel::TODAS, Tono::hex(0xffffff, 0.8)); break;  // lollipop
        // The pearls alternate between two heights by k % 2. The straw starts at 60, just under
        // the cup's rim at 70, and comes last so that it lies in front.
        case 7: p.forma(Pincel::poligono({{-60, 70}, {60, 70}, {46, -110}, {-46, -110}}), color(Tono::hex(0xf2dcc4))); for (int k = 0; k < 5; ++k) p.forma(Pincel::circulo(-30 + k * 15.0, -90 + (k % 2) * 12.0, 10), color(Tono::hex(0x4a2a26))); p.forma(Pincel::rect(10, 60, 14, 70), color(t)); break;  // tea
        case 8: p.forma(Pincel::poligono({{-80, -80}, {80, -80}, {60, 40}, {-60, 40}}), color(Tono::hex(0xffe08a))); p.forma(Pincel::curva({{-60, 40}, {0, 60}, {60, 40}, {0, 20}}), color(Tono::hex(0xb07040))); break;  // pudding
        case 9: p.forma(Pincel::circulo(0, -10, 90), color(Tono::hex(0xff6f6f))); p.forma(Pincel::elipse(30, 90, 26, 12), color(Tono::hex(0x8fd69a))); break;  // apple
        // The angles are plain radians, which scatters the chips irregularly but in the same
        // places each time. No chip can lie further than about 71 from the centre, so with its
        // radius of 12 it stays inside the cookie's 96.
        case 10: p.forma(Pincel::circulo(0, 0, 96), color(Tono::hex(0xe8c39e))); for (int k = 0; k < 6; ++k) p.forma(Pincel::circulo(std::cos(k) * 50, std::sin(k * 2) * 50, 12), color(Tono::hex(0x6b4a44))); break;  // cookie
        // The filling covers the lower edge of the upper shell and is then covered by the lower
        // shell, so only a strip remains visible between them.
        default: p.forma(Pincel::elipse(0, 40, 90, 40), color(t)); p.forma(Pincel::rect(-80, -10, 160, 24, 10), color(Tono::hex(0xfff1f6))); p.forma(Pincel::elipse(0, -40, 90, 40), color(t)); break;  // macaron
    }
}

// The remainder d fixes the species, and v, further down, fixes the variant. Ordinary pets go
// through the eight species three times, while locked ones start at species 4 and take their
// colour straight from the palette.
void animal(Pincel& p, const Item& it) {
    const int d = (it.indice + (it.compra ? 4 : 0)) % 8;
    Tono t = it.compra ? pastel(it.indice + 3) : std::vector<Tono>{Tono::hex(0xfff1e0), Tono::hex(0xe8c39e), Tono::hex(0xffffff), Tono::hex(0xc9a27e),
                                                                    Tono::hex(0xfff1a8), Tono::hex(0xa7dff9), Tono::hex(0xb9f2c9), Tono::hex(0xffd6c9)}[d];
    // Later rounds are tinted so that they differ from the first. Indices 8 and 16 end up with the
    // same tone, because the palette repeats every eight; the bow and the closed eyes tell them
    // apart.
    if (!it.compra && it.indice >= 8) t = t.mezcla(pastel(it.indice), 0.4);
    p.setGrosor(6);
    // Ears behind the head, then the body and head, then the face.
    auto orejas = [&](int k) {
        for (double l : {-1.0, 1.0}) {
            if (k == 0) p.forma(Pincel::poligono({{l * 40, 80}, {l * 86, 118}, {l * 96, 50}}), color(t));
            if (k == 1) p.forma(Pincel::elipse(l * 80, 40, 30, 60), color(t));
            if (k == 2) p.forma(Pincel::elipse(l * 30, 90, 20, 34), color(t));
            if (k == 3) p.forma(Pincel::circulo(l * 70, 90, 30), color(t));
        }
    };
    // Species 6 and 7 reuse the ears of 2 and 3. Species 4 and 5 would fall on 0 and 1, but the
    // next line leaves them without ears, as the one has a beak and the other a tail fin.
    const int forma = d % 4;
    if (d != 4 && d != 5) orejas(forma);
    // Painted before the body, which then covers the place where the fin joins it.
    if (d == 5) p.forma(Pincel::poligono({{90, -30}, {140, 20}, {140, -80}}), color(t));  // fish tail
    p.forma(Pincel::elipse(0, -50, 90, 60), color(t));
    p.forma(Pincel::elipse(0, 30, d == 5 ? 90 : 100, d == 5 ? 70 : 84), color(t));
    if (d == 4) p.forma(Pincel::poligono({{-14, 30}, {14, 30}, {0, 10}}), color(Tono::hex(0xffb347)));  // beak
    // With 24 ordinary pets the division gives 0, 1 or 2. An ordinary index of 24 or more would
    // reach 3 and grow wings.
    const int v = it.compra ? 3 : it.indice / 8;  // plain, with a bow, asleep; locked pets have wings
    for (double l : {-1.0, 1.0}) {
        if (v == 2) {
            // The middle of each stroke lies lower than its ends, which gives the downward curve
            // of a closed eye.
            p.trazar(Pincel::abierta({{l * 36 - 12, 44}, {l * 36, 34}, {l * 36 + 12, 44}}), 5, Pincel::TODAS);
        } else {
            p.pintar(Pincel::elipse(l * 36, 40, 10, 13), Tono::hex(0x2a1626), Pincel::TODAS);
            // The highlight is 3 units to the left in both eyes and not mirrored, so the light
            // seems to come from one side.
            p.pintar(Pincel::circulo(l * 36 - 3, 45, 4), Tono::hex(0xffffff), Pincel::TODAS);
        }
        p.pintar(Pincel::elipse(l * 56, 14, 14, 8), Tono::hex(0xff9ab0, 0.6), Pincel::TODAS);
    }
    // The species with the beak gets no mouth.
    if (d != 4) p.trazar(Pincel::abierta({{-12, 10}, {0, 2}, {12, 10}}), 4, Pincel::TODAS);
    if (v == 1) {
        p.forma(Pincel::curva({{60, 96}, {20, 120}, {24, 76}}), color(Tono::hex(0xff8fb1)));
        p.forma(Pincel::curva({{60, 96}, {100, 120}, {98, 76}}), color(Tono::hex(0xff8fb1)));
        // The knot goes on last, over the point (60, 96) where the two loops meet.
        p.forma(Pincel::circulo(60, 96, 10), color(Tono::hex(0xff8fb1)));
    }
    if (v == 2) p.forma(Pincel::corazon(80, 90, 20), color(Tono::hex(0xff8fb1)));
    // For locked pets 0 and 8, and likewise 1 and 9, both species and body colour repeat, so the
    // wing colour is the only thing that separates them.
    if (v == 3)
        for (double l : {-1.0, 1.0})
            p.forma(Pincel::curva({{l * 76, -30}, {l * 112, 14}, {l * 114, -50}, {l * 96, -70}}), color(Tono::hex(it.indice >= 8 ? 0xc9b6ff : 0xffffff)));
}

void texto(Pincel& p, const Item& it) {
    const int d = it.indice % 6;
    // The first six frames are white, and the next six repeat their shapes in palette tones mixed
    // towards white.
    Pincel::Estilo e = color(it.indice < 6 ? Tono::hex(0xffffff) : pastel(it.indice).mezcla(Tono::hex(0xffffff), 0.6));
    // The frame departs from the sticker style: a heavier line, no shine and a shade that falls
    // only downwards, which leaves the inside of the box calm.
    e.grosor = 7;
    e.brillo = 0;
    e.sombraX = 0;
    e.sombraY = -8;
    switch (d) {
        case 0: p.forma(Pincel::rect(-280, -130, 560, 260, 50), e); break;
        // The points (-160, -180) and (-170, -110) pull the outline out into the speech tail at
        // the lower left, still inside the frame's edge at -200.
        case 1: p.forma(Pincel::curva({{-280, 0}, {-200, 120}, {0, 140}, {200, 120}, {280, 0}, {200, -120}, {-100, -130}, {-160, -180}, {-170, -110}, {-240, -80}}), e); break;
        case 2: {  // a shout: a star flattened to the frame
            // The star is as wide as the box needs but too tall. Scaled by 0.64, its reach of 290
            // becomes about 186 vertically, which fits the half height of 200.
            Camino estrella = Pincel::estrella(0, 0, 290, 210, 14);
            p.forma([estrella](cairo_t* cr) {
                // Cairo transforms points as they are added to the path, so the flattened outline
                // survives the restore. Undoing the scale here matters, because a stroke made
                // under it would be thinner in one direction. The star is captured by copy.
                cairo_save(cr);
                cairo_scale(cr, 1, 0.64);
                estrella(cr);
                cairo_restore(cr);
            }, e);
            break;
        }
        case 3:
            p.forma(Pincel::elipse(0, 0, 280, 130), e);
            p.forma(Pincel::circulo(-220, -140, 22), e);
            p.forma(Pincel::circulo(-260, -175, 12), e);
            break;
        case 4: p.forma(Pincel::rect(-260, -120, 520, 240, 6), e); for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 260, 0, 24, 130), e); break;  // scroll
        default: p.forma(Pincel::corazon(0, 0, 200), e); break;
    }
}

}  // namespace

void registrarDecoracion(Catalogo& k) {
    // Collects what these categories have in common, above all that they are not drawn on the
    // figure. It reaches the catalogue by reference and is used only inside this function.
    auto agregar = [&](const char* hoja, int n, int compra, DibujoItem d, Marco m, double ppu, int laminas) {
        Categoria c;
        c.hoja = hoja;
        c.cantidad = n;
        c.compra = compra;
        c.dibujo = std::move(d);
        c.enFigura = false;
        c.marco = m;
        c.ppuSalida = ppu;
        // Zero means that the category's own setting stays untouched. The number is captured by
        // value because the stored function is called after this helper has returned.
        if (laminas) c.laminas = [laminas](const Item&) { return laminas; };
        k.agregar(std::move(c));
    };
    // A square of 256 units centred on the origin, which is why the drawings above place their
    // parts around (0, 0) and reach roughly 120 units outwards.
    const Marco pegatina{-128, -128, 128, 128, 1};
    agregar("sticker", 24, 0, sticker, pegatina, 256, 0);
    agregar("extra", 24, 0, extra, pegatina, 256, 0);
    agregar("muebles", 24, 0, muebles, pegatina, 256, 0);
    // The only call that passes a fixed picture count; the others pass 0.
    agregar("comida", 24, 0, comida, pegatina, 256, 1);
    agregar("animal", 24, 10, animal, pegatina, 256, 0);
    // The frames of backgrounds and floors are 1080 units wide, with heights of 1920 and 560. They
    // pass 0 where the stickers pass 256.
    agregar("fondo", 20, 0, dibujarFondo, Marco{-540, -960, 540, 960, 1}, 0, 0);
    agregar("piso", 20, 0, dibujarPiso, Marco{-540, -280, 540, 280, 1}, 0, 0);
    // Set up by hand because it needs nombreSimple, which the helper has no parameter for.
    Categoria t;
    t.hoja = "texto";
    // Two rounds of the six frame shapes, the white ones and the tinted ones.
    t.cantidad = 12;
    t.dibujo = texto;
    t.enFigura = false;
    t.marco = Marco{-300, -200, 300, 200, 1};
    t.nombreSimple = true;
    t.laminas = [](const Item&) { return 1; };
    k.agregar(std::move(t));
}

}  // namespace lirabelle
