// Skirts and trousers: overskirts ("faldilla"), short and long skirts and trousers
// ("pantalon"), from the waist down.
#include <algorithm>
#include <cmath>

#include "gen_ropa.hpp"

namespace lirabelle::ropa {

namespace {

// A skirt from the waist, `largo` down, with a flare; folds give it shape.
Camino falda(Pincel& p, double cintura, double largo, double vuelo, int estilo, int capa = 0) {
    // Y grows upward here, so the hem sits at 436 minus `largo`. A `largo` of 70 puts it at 366.
    double y0 = 436, y1 = y0 - largo;
    const double c = cintura, v = vuelo;
    // This local hides the helper function `ondas` inside falda. It is a scallop count, and zero
    // selects one of the other two hems.
    const int ondas = estilo == 2 ? 8 : 0;
    const bool recta = estilo == 1;
    // The outline is captured by value because it is returned and may be replayed after falda has
    // ended. A reference to `y1` or `c` would dangle by then.
    Camino forma = [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -c, y0);
        cairo_line_to(cr, c, y0);
        if (recta) cairo_line_to(cr, c + v, y1);
        else cairo_curve_to(cr, c + v * 0.15, y0 - largo * 0.35, c + v * 0.95, y1 + largo * 0.3, c + v, y1);
        if (ondas) {
            for (int k = 0; k < ondas; ++k) {
                // Scallops run from right to left, since the outline has just come down the right
                // side. With a waist of 92 and a flare of 40 the hem spans 264, so each of the 8
                // scallops is 33 wide and the first goes from 132 to 99.
                double xa = (c + v) * (1 - 2.0 * k / ondas), xb = (c + v) * (1 - 2.0 * (k + 1) / ondas);
                // Both control points lie 18 below the hem, but a cubic curve covers only three
                // quarters of that distance, so a scallop hangs 13.5 below `y1`.
                cairo_curve_to(cr, xa, y1 - 18, xb, y1 - 18, xb, y1);
            }
        } else if (recta) {
            cairo_line_to(cr, -(c + v), y1);
        } else {
            double caida = estilo == 4 ? 30 : 10;
            cairo_curve_to(cr, (c + v) * 0.5, y1 - caida, -(c + v) * 0.5, y1 - caida, -(c + v), y1);
        }
        if (recta) cairo_line_to(cr, -c, y0);
        else cairo_curve_to(cr, -(c + v * 0.95), y1 + largo * 0.3, -(c + v * 0.15), y0 - largo * 0.35, -c, y0);
        cairo_close_path(cr);
    };
    Pincel::Estilo e = tela(capa);
    p.forma(forma, e);
    // The loop starts at 1 and stops before this number, so the straight cut gets five folds and
    // the others two, with none on the side edges.
    int pliegues = recta ? 6 : 3;
    for (int k = 1; k < pliegues; ++k) {
        double t = double(k) / pliegues;
        // The same fraction is taken across the waist and across the wider hem, which makes the
        // folds fan out. For waist 92, flare 90 and k = 1 of 6, a fold starts at about -61 and
        // ends at about -121.
        double xa = -cintura + 2 * cintura * t, xb = -(cintura + vuelo) + 2 * (cintura + vuelo) * t;
        p.pliegue({xa, y0 - 20}, {xb, y1 + 10}, 0);
    }
    // The white band covers 418 to 442, straddling the waist edge at 436. A skirt on layer 0 has
    // its band on layer 1, while any other layer keeps the two together.
    p.formaEn(Pincel::rect(-cintura - 2, y0 - 18, 2 * cintura + 4, 24, 6), capa == 0 ? 1 : capa, Tono::hex(0xffffff));
    return forma;
}

// This must equal the number of branches in the faldilla switch, cases 0 to 10 plus the default.
// If it is too small the last cuts are never reached, and if it is too large the default repeats.
constexpr int CORTES_FALDILLA = 12;

// A waistband in the garment's own colour.
void pretina(Pincel& p, double y, double c, double alto = 24) { p.formaEn(Pincel::rect(-c - 2, y - alto + 6, 2 * c + 4, alto, 6), 0); }

// Scalloped hem shapes overlapping one another (tulle, tiers), drawn top to bottom.
Camino volantes(Pincel& p, double y0, double c, double y1, double h, int n, double curva) {
    // `c` and `h` are half-widths, at the top `y0` and at the hem `y1`. The path is returned so
    // that a caller can use it as the area for a pattern.
    Camino f = faldon(y0, c, y1, h, curva, ondas(h, y1, n, 12));
    p.forma(f, tela());
    return f;
}

constexpr int CORTES_FALDA = 12;

// The switch in faldaLarga has ten branches, two fewer than the other garments, so its second
// round starts at index 10.
constexpr int CORTES_FALDA_LARGA = 10;

// This is also the length of the `piernas` table in pantalon, so a new cut needs a new row there
// as well as a new count here.
constexpr int CORTES_PANTALON = 12;


}  // namespace

void faldilla(Pincel& p, const Item& it) {
    // The remainder picks the cut and the quotient the round, so index 17 is cut 5 in round 1.
    // Shapes are painted in call order, which is why belts and knots come after the cloth they
    // hold.
    const int estilo = it.indice % CORTES_FALDILLA;
    const int variante = it.indice / CORTES_FALDILLA;  // plain, then hearts or lace
    Pincel::Estilo e = tela(0);
    switch (estilo) {
        case 0: falda(p, 92, 70, 40, 2, 0); break;                        // peplum
        case 1: p.forma(Pincel::curva({{-60, 440}, {60, 440}, {70, 280}, {0, 266}, {-70, 280}}), e);  // apron
            p.formaEn(Pincel::rect(-30, 360, 60, 40, 8), 0);
            break;
        case 2: p.forma(Pincel::rect(-94, 420, 188, 26, 6), e);           // belt with a pouch
            p.forma(Pincel::rect(40, 360, 50, 60, 10), e);
            p.forma(Pincel::rect(40, 396, 50, 24, 8), e);
            break;
        case 3: p.forma(Pincel::rect(-94, 418, 188, 30, 8), e);           // sash and bow
            p.forma(Pincel::curva({{60, 434}, {20, 470}, {16, 400}}), e);
            p.forma(Pincel::curva({{60, 434}, {110, 470}, {112, 400}}), e);
            p.forma(Pincel::curva({{54, 420}, {40, 340}, {70, 350}}), e);
            break;
        case 4: falda(p, 92, 90, 90, 1, 0); break;                       // pleated overskirt
        case 5:  // open-front train falling to the sides
            // `l` is a side sign: multiplying each x by -1 and then 1 draws one set of points as a
            // mirrored pair. The same idiom is used throughout the garments below.
            for (double l : {-1.0, 1.0}) {
                p.forma(Pincel::curva({{l * 20, 446}, {l * 96, 446}, {l * 146, 340}, {l * 176, 234}, {l * 120, 240}, {l * 70, 320}, {l * 36, 400}}), e);
                p.pliegue({l * 80, 420}, {l * 140, 260}, l * 6);
            }
            p.forma(Pincel::rect(-96, 424, 192, 24, 6), e);
            break;
        case 6:  // a big bow at the hip with long tails
            p.forma(Pincel::rect(-94, 424, 188, 20, 6), e);
            p.forma(Pincel::poligono({{-70, 430}, {-96, 260}, {-76, 280}, {-56, 250}, {-50, 430}}), e);
            p.forma(Pincel::poligono({{-60, 430}, {-30, 280}, {-14, 300}, {-6, 270}, {-40, 430}}), e);
            p.forma(Pincel::curva({{-60, 434}, {-130, 480}, {-140, 400}}), e);
            p.forma(Pincel::curva({{-60, 434}, {10, 480}, {16, 400}}), e);
            p.forma(Pincel::circulo(-60, 434, 14), e);
            break;
        case 7:  // a chain belt with a charm
            for (int k = 0; k < 10; ++k) {
                // The links run from -90 to 90 in steps of 20, and the row drops towards the hips:
                // y is 428.8 at x = 10 and 419.2 at x = 90.
                double x = -90 + k * 20.0;
                p.forma(Pincel::elipse(x, 430 - std::abs(x) * 0.12, 11, 7), tela(0, ORO));
            }
            p.forma(Pincel::corazon(0, 400, 16), e);
            p.forma(Pincel::circulo(0, 422, 5), tela(0, ORO));
            break;
        case 8:  // a draped half skirt on one side
            p.forma(Pincel::curva({{-96, 446}, {40, 446}, {-10, 380}, {-80, 290}, {-150, 270}, {-130, 360}}), e);
            p.pliegue({-20, 420}, {-110, 300}, 6);
            p.pliegue({-60, 430}, {-130, 320}, 4);
            p.forma(Pincel::rect(-96, 428, 192, 18, 6), e);
            p.forma(Pincel::circulo(40, 436, 12), e);
            break;
        case 9:  // fringed belt
            p.forma(Pincel::rect(-96, 420, 192, 26, 6), e);
            // Odd strands are 14 shorter but also start 14 higher, so every strand tops out at
            // 424, tucked 4 into the belt whose lower edge is 420. Change both terms together or
            // the tops go uneven.
            for (int k = 0; k < 12; ++k) p.forma(Pincel::rect(-88 + k * 15.5, 340 + (k % 2) * 14.0, 8, 84 - (k % 2) * 14.0, 4), e);
            break;
        case 10: {  // hip scarf with coins
            Camino pano = Pincel::curva({{-110, 446}, {110, 446}, {60, 370}, {0, 300}, {-60, 370}});
            p.forma(pano, e);
            for (int k = 0; k < 9; ++k) {
                // The coins trace a V along the scarf's lower edge. At t = 0 and 1 the height is
                // 440, at t = 0.5 it is 304, close to the tip at 300, and t = 0.25 gives (-50,
                // 372), near the scarf's point (-60, 370).
                double t = k / 8.0, x = -100 + 200 * t, y = 440 - (1 - std::abs(2 * t - 1)) * 136;
                p.forma(Pincel::circulo(x, y - 6, 8), tela(0, ORO));
            }
            p.pliegue({-40, 420}, {0, 340}, 4);
            break;
        }
        default:  // two layers of frills
            // The longer frill goes first, with its hem at 336. The second ends at 376, so
            // painting it on top leaves 40 of the first showing; in the reverse order it would be
            // hidden.
            falda(p, 92, 100, 70, 2, 0);
            falda(p, 92, 60, 40, 2, 0);
            break;
    }
    // Only indices 12 to 23 get a trim; a higher round is drawn plain. Twelve is even, so the
    // parity of the index is that of the cut: odd cuts get two hearts and even cuts a row of nine
    // dots.
    if (variante == 1) {
        if (it.indice % 2) for (int k = -1; k <= 1; k += 2) p.forma(Pincel::corazon(k * 60.0, 432, 10), tela(0, Tono::hex(0xff8fb1)));
        else for (int k = 0; k < 9; ++k) p.forma(Pincel::circulo(-88 + k * 22.0, 414, 8), tela(0, BLANCO));
    }
}

void faldaCorta(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_FALDA;
    const int ronda = it.indice / CORTES_FALDA;
    const double w = 442, c = 94;
    const double largo = ronda ? 20 : 0;  // the second round is a little longer
    // A tiny placeholder, since `f` must exist before the switch. Each branch has to replace it
    // with a real outline, because the pattern after the switch is applied to `f`.
    Camino f = Pincel::rect(-1, -1, 0, 0);
    switch (estilo) {
        case 0: {  // pleated
            f = prenda({{c, w}, {150, 260 - largo}}, {{0, 258 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
            // Seven lines fan out from a spacing of 24 to one of 40, so the outermost goes from x
            // = 72 to 120. They start at 420, just under the waistband, whose lower edge is 424.
            for (int k = -3; k <= 3; ++k) p.linea(Pincel::abierta({{k * 24.0, w - 22}, {k * 40.0, 264 - largo}}), 2.5);
            pretina(p, w, c);
            break;
        }
        case 1: {  // tulip: two petals crossing in front
            f = prenda({{c, w}, {140, 340}, {120, 276 - largo}}, {{40, 250 - largo}, {0, 280 - largo}, {-40, 250 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
            p.linea(Pincel::abierta({{-60, w - 16}, {-10, 340}, {30, 256 - largo}}), 3);
            p.pliegue({50, w - 30}, {80, 300}, -6);
            pretina(p, w, c);
            lazo(p, -60, w - 8, 0.7, ROSA);
            break;
        }
        case 2: {  // bubble: puffed out, gathered at the hem
            f = prenda({{c, w}, {150, 360}, {150, 300 - largo}, {116, 262 - largo}}, {{0, 256 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
            for (int k = -3; k <= 3; ++k) p.pliegue({k * 26.0, w - 24}, {k * 34.0, 280 - largo}, k * 4.0);
            p.trazar(Pincel::abierta({{-116, 276 - largo}, {0, 266 - largo}, {116, 276 - largo}}), 3, 1);
            pretina(p, w, c);
            break;
        }
        case 3: {  // asymmetric wrap with a side button
            // Both sides are written out point by point because the hem is lopsided. The other
            // cuts that use prenda list only the right-hand side points.
            f = Pincel::curva({{c, w}, {150, 320}, {160, 200 - largo}, {60, 250 - largo}, {-80, 300 - largo}, {-140, 300 - largo},
                               {-120, 380}, {-c, w}, {0, w + 2}});
            p.forma(f, tela());
            p.linea(Pincel::abierta({{60, w - 16}, {90, 330}, {150, 210 - largo}}), 3);
            pretina(p, w, c);
            botones(p, 70, 410, 1, 0, ORO);
            break;
        }
        case 4: {  // high-waisted with two rows of buttons
            // The body itself rises to 478 instead of 442, so this cut has no separate waistband,
            // and its buttons begin at 462, above the usual waist.
            f = prenda({{c - 8, 478}, {c - 4, 436}, {c + 10, 380}, {136, 270 - largo}}, {{0, 264 - largo}}, {{0, 480}});
            p.forma(f, tela());
            for (double l : {-1.0, 1.0}) botones(p, l * 28, 462, 3, 30, ORO);
            for (double l : {-1.0, 1.0}) p.pliegue({l * 60, 370}, {l * 90, 280 - largo}, l * 4);
            break;
        }
        case 5: {  // tutu in layers of tulle
            for (int k = 0; k < 3; ++k) {
                // Each later layer is longer but narrower. The hems are 330, 312 and 294 with
                // half-widths of 200, 172 and 144, so the wide top layer lies at the back and
                // still sticks out at the sides.
                Camino t = volantes(p, w, c, 330 - k * 18.0 - largo, 200 - k * 28.0, 9 - k, 30);
                if (k == 0) f = t;
            }
            pretina(p, w, c, 20);
            break;
        }
        case 6: {  // straight denim mini with pockets and stitching
            f = prenda({{c, w}, {c + 12, 376}, {112, 280 - largo}}, {{0, 278 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
            for (double l : {-1.0, 1.0}) p.linea(Pincel::abierta({{l * 30, 424}, {l * 50, 400}, {l * 90, 396}}), 2.5);
            p.linea(Pincel::abierta({{0, 424}, {0, 340}, {-10, 330}}), 2.5);
            p.trazar(Pincel::abierta({{-108, 294 - largo}, {108, 294 - largo}}), 2, 1, ORO);
            pretina(p, w, c);
            botones(p, 0, w - 8, 1, 0, ORO);
            break;
        }
        case 7: {  // circle skirt with a rippled hem
            f = faldon(w, c, 280 - largo, 210, 10, ondas(210, 280 - largo, 4, 18));
            p.forma(f, tela());
            for (int k = -3; k <= 3; k += 2) p.pliegue({k * 20.0, w - 24}, {k * 52.0, 290 - largo}, 0);
            pretina(p, w, c);
            break;
        }
        case 8: {  // shorts with rolled cuffs
            for (double l : {-1.0, 1.0}) {
                Camino q = Pincel::curva({{l * 2, w}, {l * c, w}, {l * 110, 370}, {l * 112, 300 - largo}, {l * 8, 300 - largo}, {l * 6, 360}});
                p.forma(q, tela());
                // A rectangle is given by its left edge, so the mirrored cuff can't just change
                // sign. The right one covers 4 to 118, and the left one starts at -118 to end at
                // -4.
                p.formaEn(Pincel::rect(l > 0 ? 4 : -118, 290 - largo, 114, 26, 6), 0);
                if (l > 0) f = q;
            }
            pretina(p, w, c);
            p.linea(Pincel::abierta({{0, 430}, {0, 370}}), 2.5);
            break;
        }
        case 9: {  // two tiers of ruffles
            // The lower tier is painted first and starts at 360, above the upper tier's hem at
            // 340, so the upper tier hides the join. `f` keeps the upper tier.
            volantes(p, 360, 124, 270 - largo, 180, 7, 6);
            f = volantes(p, w, c, 340, 136, 6, 4);
            pretina(p, w, c);
            break;
        }
        case 10: {  // skater with a belt and a bow
            f = faldon(w, c, 290 - largo, 190, 16);
            p.forma(f, tela());
            pliegues(p, w, c, 290 - largo, 190, 5);
            p.formaEn(Pincel::rect(-c - 2, w - 20, 2 * c + 4, 22, 6), 1, Tono::hex(0x3a3448));
            lazo(p, 0, w - 8, 0.9, ROSA);
            break;
        }
        default: {  // kilt with a wrap flap and a pin
            f = prenda({{c, w}, {132, 270 - largo}}, {{0, 268 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
            // The pattern goes on before the wrap flap, so the flap covers it with plain cloth.
            estampado(p, f, 3, 460, 200);
            p.forma(Pincel::poligono({{20, w - 10}, {c + 2, w - 10}, {130, 272 - largo}, {50, 272 - largo}}), tela());
            // Pleats stop at the centre because the flap covers the skirt from x = 20 to the
            // right.
            for (int k = -3; k <= 0; ++k) p.linea(Pincel::abierta({{k * 24.0, w - 22}, {k * 36.0, 272 - largo}}), 2.5);
            p.formaEn(Pincel::rect(84, 300, 8, 70, 3), 1, ORO);
            pretina(p, w, c);
            break;
        }
    }
    // Seven leaves a remainder of 1 when divided by 6, so the pattern number steps by one with
    // each index and stays within 1 to 6: index 12 gives 1, 17 gives 6 and 18 gives 1 again. The
    // range 500 to 150 has to enclose the tallest waist and the lowest hem.
    if (ronda) estampado(p, f, 1 + (it.indice * 7) % 6, 500, 150);
}

void faldaLarga(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_FALDA_LARGA;
    const int ronda = it.indice / CORTES_FALDA_LARGA;
    const double w = 442, c = 94, y1 = ronda ? 20 : -40;  // maxi, then mid-calf
    Camino f = Pincel::rect(-1, -1, 0, 0);
    switch (estilo) {
        case 0: {  // A-line with a belt
            f = faldon(w, c, y1, 200, 0);
            p.forma(f, tela());
            pliegues(p, w, c, y1, 200, 4);
            p.formaEn(Pincel::rect(-c - 2, w - 20, 2 * c + 4, 22, 6), 1, Tono::hex(0x8a5a44));
            p.formaEn(Pincel::rect(-14, w - 22, 28, 26, 4), 1, ORO);
            break;
        }
        case 1: {  // accordion pleats
            f = prenda({{c, w}, {c + 16, 380}, {150, 170}, {190, y1}}, {{0, y1 - 2}}, {{0, w + 2}});
            p.forma(f, tela());
            for (int k = -6; k <= 6; ++k) p.linea(Pincel::abierta({{k * 13.0, w - 22}, {k * 27.0, y1 + 6}}), 2);
            pretina(p, w, c);
            break;
        }
        case 2: {  // tiered
            // Tiers are painted from the bottom up, each starting 10 above the hem of the next one
            // up (180 against 170, 320 against 310), so no gap shows between them.
            volantes(p, 180, 150, y1, 230, 8, 0);
            volantes(p, 320, 120, 170, 170, 7, 0);
            f = volantes(p, w, c, 310, 130, 6, 0);
            pretina(p, w, c);
            break;
        }
        case 3: {  // fishtail
            f = prenda({{c, w}, {112, 360}, {96, 160}, {150, y1 + 10}, {200, y1}}, ondas(200, y1, 6, 14), {{0, w + 2}});
            p.forma(f, tela());
            p.trazar(Pincel::abierta({{-96, 170}, {0, 154}, {96, 170}}), 3, 1);
            for (double l : {-1.0, 1.0}) p.pliegue({l * 50, 150}, {l * 90, y1 + 20}, l * 4);
            pretina(p, w, c);
            break;
        }
        case 4: {  // wrap with a high slit
            f = faldon(w, c, y1, 180, 0);
            p.forma(f, tela());
            // The wedge runs 20 past the hem so that the cut opens it completely, and its tip is
            // at (62, 220).
            const Camino corte = Pincel::poligono({{16, y1 - 20}, {120, y1 - 20}, {62, 220}});
            // Both layers are cut, since anything left on one of them would still fill the slit.
            // This has to come after the skirt and before the waistband and bow.
            p.borrar(corte, 0);
            p.borrar(corte, 1);
            // The cut takes the skirt's own outline with it, so these two lines draw new edges
            // along the slit, meeting at its tip.
            p.linea(Pincel::abierta({{60, w - 16}, {64, 300}, {62, 220}, {18, y1 + 4}}), 3.5);
            p.linea(Pincel::abierta({{62, 220}, {118, y1 + 2}}), 3.5);
            pretina(p, w, c);
            lazo(p, 70, w - 10, 0.8, ROSA);
            break;
        }
        case 5: {  // high-waisted with buttons down the front
            f = prenda({{c - 8, 490}, {c - 4, 436}, {c + 10, 380}, {170, y1}}, {{0, y1 - 2}}, {{0, 492}});
            p.forma(f, tela());
            // The gap follows the length: (470 + 40) / 8.6 is about 59.3 for the maxi and (470 -
            // 20) / 8.6 about 52.3 for mid-calf. Eight buttons have seven gaps, so the divisor of
            // 8.6 leaves the hem free.
            botones(p, 0, 470, 8, (470 - y1) / 8.6, ORO);
            for (double l : {-1.0, 1.0}) p.pliegue({l * 60, 360}, {l * 110, y1 + 20}, l * 4);
            break;
        }
        case 6: {  // a deep flounce at the hem
            f = prenda({{c, w}, {110, 300}, {120, 160}}, {{0, 156}}, {{0, w + 2}});
            p.forma(f, tela());
            // The flounce starts at 176, above the body's lower edge at about 160, and is painted
            // over it to hide the seam.
            volantes(p, 176, 118, y1, 240, 8, 10);
            for (int k = -3; k <= 3; ++k) p.pliegue({k * 36.0, 150}, {k * 64.0, y1 + 20}, 0);
            pretina(p, w, c);
            break;
        }
        case 7: {  // pencil with a front slit
            f = prenda({{c, w}, {c + 14, 370}, {112, 200}, {104, y1 + 30}}, {{0, y1 + 28}}, {{0, w + 2}});
            p.forma(f, tela());
            // The wedge starts 8 below the hem centre at `y1 + 28`, so the hem is cut right
            // through, and the same shape has to go from both layers.
            p.borrar(Pincel::poligono({{-20, y1 + 20}, {20, y1 + 20}, {0, y1 + 140}}), 0);
            p.borrar(Pincel::poligono({{-20, y1 + 20}, {20, y1 + 20}, {0, y1 + 140}}), 1);
            p.linea(Pincel::abierta({{-22, y1 + 32}, {0, y1 + 140}, {22, y1 + 32}}), 3.5);
            pretina(p, w, c);
            break;
        }
        case 8: {  // layered tulle
            for (int k = 0; k < 3; ++k) {
                // Unlike the tutu, later layers are shorter here: the hems rise by 70 and the
                // half-widths shrink from 240 to 210 and 180. The longest layer lies at the back
                // and is the one kept for the pattern.
                Camino t = volantes(p, w, c, y1 + k * 70.0, 240 - k * 30.0, 10 - k, 8);
                if (k == 0) f = t;
            }
            pretina(p, w, c, 20);
            break;
        }
        default: {  // bell with a lace hem
            f = faldon(w, c, y1, 220, 30);
            p.forma(f, tela());
            pliegues(p, w, c, y1, 220, 5);
            std::vector<Punto> e = {{226, y1 + 50}, {-226, y1 + 50}};
            std::vector<Punto> o = ondas(220, y1 - 8, 10, 10);
            // The straight top edge was listed from right to left, and `ondas` also gives its
            // points from right to left. Reversing them lets the outline go on from the left end;
            // without it the band would cross itself like a bow tie.
            std::reverse(o.begin(), o.end());
            e.insert(e.end(), o.begin(), o.end());
            p.formaEn(Pincel::curva(e), 1, BLANCO);
            for (int k = -4; k <= 4; ++k) p.formaEn(Pincel::circulo(k * 46.0, y1 + 24, 5), 1, Tono::hex(0xf0e4ee));
            pretina(p, w, c);
            break;
        }
    }
    // Five is one less than 6, so the pattern number steps down by one as the index rises: index
    // 10 gives 3, 11 gives 2 and 12 gives 1. The lower limit of -200 leaves room for the maxi hem.
    if (ronda) estampado(p, f, 1 + (it.indice * 5) % 6, 500, -200);
}

// Trousers: each leg from the waist to the hem `bajo`, `ancho` wide at the hem.
void pantalon(Pincel& p, const Item& it) {
    // The remainder indexes `piernas` directly, so `indice` must not be negative.
    const int estilo = it.indice % CORTES_PANTALON;
    const int ronda = it.indice / CORTES_PANTALON;  // plain, then side stripes or cuffs
    // `bajo` is the height of the hem. `muslo` is extra room on the outer side, added in full
    // halfway down and by half at 380; a negative value, as for the leggings, narrows the leg.
    struct Pierna { double bajo, ancho, muslo; };
    static const Pierna piernas[] = {{-96, 62, 0},  {-100, 96, 0}, {290, 56, 8},  {-96, 76, 14}, {110, 84, 10}, {-96, 66, 4},
                                     {-90, 44, 6},  {-100, 50, -10}, {-104, 118, 20}, {180, 64, 6}, {330, 70, 24}, {-96, 64, 0}};
    const Pierna g = piernas[estilo];
    const double w = 446;
    std::vector<Camino> lados;
    for (double l : {-1.0, 1.0}) {
        // The points go down the outer side, across the hem and back up the inner seam. For cut 0
        // the outer edge is 96 halfway down, at y = 142, and 80 at the hem. The inner hem is at 6,
        // so the true hem width is `ancho` + 12, here 74.
        std::vector<Punto> q = {{l * 2, w}, {l * 102, w}, {l * (106 + g.muslo * 0.5), 380}, {l * (g.ancho + 34 + g.muslo), (g.bajo + 380) / 2},
                                {l * (g.ancho + 18), g.bajo}, {l * 6, g.bajo}, {l * 8, (g.bajo + 330) / 2}, {l * 3, 330}};
        Camino pierna = estilo == 10 ? Pincel::curva(q) : Pincel::poligono(q);
        p.forma(pierna, tela());
        lados.push_back(pierna);
        // The fold normally ends at 150, but a higher hem pushes its end up to stay 20 above it: a
        // hem at 180 gives 200.
        if (estilo != 7) p.pliegue({l * 50, 300}, {l * 44, std::max(g.bajo + 20, 150.0)}, l * 4);
        // Left edge and width of a band across the hem. The right leg covers 4 to `ancho` + 22,
        // and the left leg starts at the negative of that to end at -4.
        const double x0 = l > 0 ? 4 : -(g.ancho + 22), an = g.ancho + 18;
        switch (estilo) {
            case 2: p.formaEn(Pincel::rect(x0, g.bajo - 4, an, 30, 6), 0); break;  // rolled cuffs
            case 3:  // cargo pockets on the thighs
                p.formaEn(Pincel::rect(l > 0 ? g.ancho + 4 : -(g.ancho + 50), 170, 46, 70, 6), 0);
                // The flap is 2 wider than the pocket on each side and overlaps its top, 226 to
                // 246 against 170 to 240, so it must be painted second.
                p.formaEn(Pincel::rect(l > 0 ? g.ancho + 2 : -(g.ancho + 52), 226, 50, 20, 5), 0);
                break;
            case 6: p.formaEn(Pincel::rect(x0 + 2, g.bajo - 2, an - 4, 34, 10), 0);  // joggers: ribbed ankles
                for (int k = 0; k < 4; ++k) p.pliegue({l * (16 + k * 12.0), g.bajo + 28}, {l * (16 + k * 12.0), g.bajo + 4}, 0);
                break;
            case 7: p.linea(Pincel::abierta({{l * 40, 200}, {l * 30, 110}}), 2); break;  // leggings: only a seam
            case 9: p.formaEn(Pincel::rect(x0, g.bajo - 4, an, 22, 6), 0); p.formaEn(Pincel::rect(x0, g.bajo + 20, an, 18, 6), 0); break;
            case 10: p.formaEn(Pincel::curva({{l * 4, g.bajo + 10}, {l * (g.ancho + 24), g.bajo + 10}, {l * (g.ancho + 20), g.bajo - 16},
                                             {l * 4, g.bajo - 16}}), 1, BLANCO);  // bloomers: lace frill
                break;
            case 11: p.formaEn(Pincel::elipse(l * 42, 140, 22, 10), 1, Tono::hex(0xfff3ea));  // ripped knees
                p.linea(Pincel::abierta({{l * 26, 140}, {l * 58, 140}}), 2);
                break;
            default: break;
        }
        // Trims belong to round 1 alone, and cut 10 is left out. They come after the leg's own
        // details and before the waist, which is painted over them once both legs are done.
        if (ronda == 1 && estilo != 10) {
            if (estilo % 2 == 0) {
                // The stripe is a plain upright rectangle, and clipping it to the leg gives it the
                // shape of the outer edge. On cut 0 it spans 66 to 90, but the leg ends at 80 at
                // the hem, so only 14 of its 24 remain there.
                p.dentro(pierna, [&] { p.pintar(Pincel::rect(l > 0 ? g.ancho + 4 : -(g.ancho + 28), g.bajo, 24, 460), Tono::hex(0xffffff, 0.7), 1); });
            } else {
                // Among the odd cuts, 1, 5 and 9 get pattern 3, and 3, 7 and 11 get pattern 5.
                estampado(p, pierna, estilo % 4 == 1 ? 3 : 5, 460, -160);
            }
        }
    }
    switch (estilo) {
        case 0: case 11:  // jeans: pockets, fly and stitching
            for (double l : {-1.0, 1.0}) p.linea(Pincel::abierta({{l * 30, 424}, {l * 50, 396}, {l * 96, 392}}), 2.5);
            p.linea(Pincel::abierta({{0, 424}, {0, 340}, {-14, 330}}), 2.5);
            break;
        case 1: p.linea(Pincel::abierta({{0, 424}, {0, 340}}), 2.5); break;
        case 5: {  // paper-bag waist with a tie
            std::vector<Punto> r = {{-104, 446}, {104, 446}};
            // The base runs from left to right, so the ruffle points, which come from right to
            // left, close the outline in their own order and need no reversing.
            for (Punto q : ondas(110, 468, 6, 8)) r.push_back(q);
            p.forma(Pincel::curva(r), tela());
            p.formaEn(Pincel::rect(-106, 426, 212, 24, 8), 0);
            lazo(p, 30, 438, 0.8, Pincel::BASE);
            break;
        }
        case 8: p.formaEn(Pincel::rect(-106, 420, 212, 40, 8), 0); break;  // palazzo: a wide sash waist
        default: break;
    }
    // Cuts 5 and 8 have already drawn their own waist in the switch, and a second band would cover
    // it.
    if (estilo != 5 && estilo != 8) p.formaEn(Pincel::rect(-104, 420, 208, 28, 6), 0);
    if (estilo == 0 || estilo == 11 || estilo == 3) p.formaEn(Pincel::rect(-6, 420, 12, 28, 3), 1, ORO);
    if (estilo == 6 || estilo == 7) for (double l : {-1.0, 1.0}) p.linea(Pincel::abierta({{l * 10, 430}, {l * 16, 400}}), 2.5);  // drawstring
    if (estilo == 4) for (double l : {-1.0, 1.0}) p.formaEn(Pincel::circulo(l * 50, 434, 7), 1, ORO);
}

}  // namespace lirabelle::ropa
