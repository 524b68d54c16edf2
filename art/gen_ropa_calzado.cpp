// Socks ("calcetines") and shoes ("zapatos").
#include <algorithm>
#include <cmath>

#include "gen_ropa.hpp"

namespace lirabelle::ropa {

namespace {

// Outer edge of the broadest leg at height y, for hosiery that hugs it.
double bordePierna(double y) {
    // Each entry holds a height in x and a half width in y. Heights must ascend, since the search
    // takes the first entry at or above y. At 150 it blends 80 and 98: 80 + 18 * 30 / 140, about
    // 83.9. Outside -96 to 380 the end widths hold.
    static const Punto t[] = {{-96, 64}, {-40, 64}, {120, 80}, {260, 98}, {380, 108}};
    if (y <= t[0].x) return t[0].y;
    for (int k = 1; k < 5; ++k)
        if (y <= t[k].x) return t[k - 1].y + (t[k].y - t[k - 1].y) * (y - t[k - 1].x) / (t[k].x - t[k - 1].x);
    return t[4].y;
}

// Bounds the index into `tops`, so a new cut needs an entry there as well.
constexpr int CORTES_CALCETINES = 12;

constexpr int CORTES_ZAPATOS = 12;

}  // namespace

void calcetines(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_CALCETINES;
    const int ronda = it.indice / CORTES_CALCETINES;  // plain, then dotted or with a heart
    // ankle, crew, knee with bands, thigh-high with bows, striped over-knee, tights,
    // leg warmers, knee-high with a heart, lace-top thigh-high, argyle, garters, frilled ankle
    static const double tops[] = {-70, -10, 150, 260, 210, 380, 90, 60, 300, 180, 230, -50};
    const double top = tops[estilo];
    for (double l : {-1.0, 1.0}) {
        // The sock stands 2 outside the leg, leg warmers 10.
        const double ex = bordePierna(top) + (estilo == 6 ? 10 : 2);
        std::vector<Punto> q = {{l * 6, top}, {l * ex, top}};
        // A point halfway down lets the side follow the calf: with the top at 150 it lies at
        // height 55 and x = 75.5. Low socks go without, as a top of -70 would put it at -55, above
        // the sock.
        if (top > 0) q.push_back({l * (bordePierna((top - 40) / 2) + 2), (top - 40) / 2});
        // Replaces the points so far, the calf point included, but still comes before the foot is
        // appended below.
        if (estilo == 6) q = {{l * 4, top}, {l * ex, top}, {l * (ex + 6), 0}, {l * 72, -70}};
        for (Punto r : std::vector<Punto>{{60, -96}, {68, -118}, {60, -134}, {12, -134}, {6, -112}}) q.push_back({l * r.x, r.y});
        // The tights have a whole outline of their own, foot included, so this must follow the
        // loop above; placed earlier, the foot would be added twice.
        if (estilo == 5) q = {{l * 1, top}, {l * 108, top}, {l * 104, 260}, {l * 80, 120}, {l * 64, -40}, {l * 62, -96}, {l * 68, -118},
                              {l * 60, -134}, {l * 12, -134}, {l * 6, -112}, {l * 8, 120}, {l * 4, 330}};
        Camino media = Pincel::curva(q);
        p.forma(media, tela());
        const double bx = l > 0 ? 6 : -(ex + 2), bw = ex - 2;  // a band across the top
        switch (estilo) {
            case 0: case 11: {  // ankle socks: a frill or a lace edge
                std::vector<Punto> r = {{l * 4, top - 8}};
                // Seven points from x = 4 to ex + 12, alternately 8 and 18 above the top, make the
                // frill's waves.
                for (int k = 0; k <= 6; ++k) r.push_back({l * (4 + k * (ex + 8) / 6.0), top + (k % 2 ? 18 : 8)});
                r.push_back({l * (ex + 8), top - 10});
                p.formaEn(Pincel::curva(r), 1, estilo == 0 ? BLANCO : Pincel::BASE);
                if (estilo == 11) p.formaEn(Pincel::circulo(l * (ex + 4), top - 20, 11), 1, ROSA);  // pompom at the heel
                break;
            }
            case 1: p.formaEn(Pincel::rect(bx, top - 30, bw, 32, 6), 0);  // crew: ribbed cuff
                for (int k = 0; k < 5; ++k) p.pliegue({l * (14 + k * 11.0), top - 4}, {l * (14 + k * 11.0), top - 26}, 0);
                break;
            case 2: p.formaEn(Pincel::rect(bx, top - 14, bw, 16, 6), 1, Pincel::BASE);
                p.formaEn(Pincel::rect(bx, top - 40, bw, 10, 4), 1, Tono::hex(0x5a7bd8));
                p.formaEn(Pincel::rect(bx, top - 58, bw, 10, 4), 1, Tono::hex(0x5a7bd8));
                break;
            case 3: lazo(p, l * (ex * 0.55), top - 14, 0.8, ROSA); p.formaEn(Pincel::rect(bx, top - 12, bw, 14, 6), 1, ROSA); break;
            // Starting at 184, nine stripes 40 apart reach down to -136, past the sole at -134.
            // They are wider than the leg, and the clip trims them to it.
            case 4: p.dentro(media, [&] { for (int k = 0; k < 9; ++k) p.pintar(Pincel::rect(l > 0 ? 0 : -110, top - 26 - k * 40.0, 110, 18), Tono::hex(0x3a3448, 0.55), 1); }); break;
            case 5: p.dentro(media, [&] {  // tights with a fine diamond net
                    // Each pass draws two diagonals leaning opposite ways, 600 across and 600
                    // high; shifting both by 30 turns them into diamonds. Their ends at -140 and
                    // 460 lie beyond foot and waist, so the clip hides them.
                    for (int k = -12; k < 12; ++k) {
                        p.trazar(Pincel::abierta({{k * 30.0 - 300, -140}, {k * 30.0 + 300, 460}}), 1.5, 1, Pincel::TINTA.alfa(0.35));
                        p.trazar(Pincel::abierta({{k * 30.0 + 300, -140}, {k * 30.0 - 300, 460}}), 1.5, 1, Pincel::TINTA.alfa(0.35));
                    }
                });
                break;
            case 6: for (int k = 0; k < 4; ++k) p.linea(Pincel::abierta({{l * 14, top - 24 - k * 36.0}, {l * 40, top - 36 - k * 36.0}, {l * (ex - 6), top - 22 - k * 36.0}}), 2.5);  // slouched folds
                p.formaEn(Pincel::rect(bx, top - 20, bw + 8, 22, 8), 0);
                break;
            case 7: p.formaEn(Pincel::rect(bx, top - 14, bw, 16, 6), 0); motivo(p, 0, l * 36, top - 60, 0.9); break;
            case 8: {  // lace top
                std::vector<Punto> r = {{l * 4, top - 30}, {l * (ex + 2), top - 30}};
                // `ondas` gives its points from positive to negative x; flipping the sign on the
                // left leg makes them carry on from the outer corner just added.
                for (Punto o : ondas(ex + 2, top + 6, 4, 8)) r.push_back({l > 0 ? o.x : -o.x, o.y});
                p.formaEn(Pincel::curva(r), 1, BLANCO);
                break;
            }
            case 9: p.dentro(media, [&] {  // argyle diamonds
                    for (int k = 0; k < 4; ++k) p.pintar(Pincel::poligono({{l * 36, top - 20 - k * 56.0}, {l * 58, top - 48 - k * 56.0}, {l * 36, top - 76 - k * 56.0}, {l * 14, top - 48 - k * 56.0}}), Tono::hex(0xffffff, 0.6), 1);
                    p.trazar(Pincel::abierta({{l * 10, top - 20}, {l * 70, top - 240}}), 2, 1, Pincel::TINTA.alfa(0.4));
                    p.trazar(Pincel::abierta({{l * 70, top - 20}, {l * 10, top - 240}}), 2, 1, Pincel::TINTA.alfa(0.4));
                });
                p.formaEn(Pincel::rect(bx, top - 14, bw, 16, 6), 0);
                break;
            default:  // garter straps up to the hip
                p.formaEn(Pincel::rect(bx, top - 14, bw, 16, 6), 1, Pincel::BASE);
                // Subtracting half the width after the mirroring centres the strap on 50 or -50,
                // so the left leg needs no separate start.
                p.formaEn(Pincel::rect(l * 50 - 4, top, 8, 90, 3), 1, Tono::hex(0x3a3448));
                p.formaEn(Pincel::rect(l * 50 - 8, top - 4, 16, 12, 3), 1, ORO);
                break;
        }
        // Only round 1 is decorated; from index 24 on the socks are plain again.
        if (ronda == 1) {
            // Cuts 0, 3, 6 and 9 carry a motif. On high socks it is held at 50 or lower: a top of
            // 260 counts as 120, less 70. The ankle sock's top of -70 gives -104. Striped socks
            // and tights get nothing more.
            if (estilo % 3 == 0) motivo(p, it.indice, l * 36, top > 40 ? std::min(top, 120.0) - 70 : top - 34, 0.7);
            else if (estilo != 4 && estilo != 5 && estilo != 9) estampado(p, media, 1, top - 20, -140);
        }
    }
}

void zapatos(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_ZAPATOS;
    const int ronda = it.indice / CORTES_ZAPATOS;  // plain, then a detail of their own
    // Base height of the shoe; the sole's upper edge lies 22 below it, at -132.
    const double y0 = -110;
    // mary-janes, sneakers, ankle boots, knee boots, sandals, platforms, loafers,
    // ballet flats, rain boots, high-tops, bunny slippers, heels
    static const double altos[] = {0, 10, 80, 124, 0, 20, 6, -6, 120, 60, 30, 0};
    // Shaft height above y0; the outline adds 20 more, so knee boots end at y0 + 144 = 34.
    const double alto = altos[estilo];
    for (double l : {-1.0, 1.0}) {
        const double suela = estilo == 5 ? 30 : (estilo == 1 || estilo == 9 || estilo == 8 ? 18 : 10);
        const double ancho = estilo == 10 ? 76 : (estilo == 8 || estilo == 3 ? 72 : 66);
        Camino zapato;
        if (estilo == 4) {  // sandals: straps over the bare foot
            zapato = Pincel::rect(l > 0 ? 4 : -78, y0 - 26, 74, 10, 4);
            p.formaEn(Pincel::rect(l > 0 ? 0 : -84, y0 - 22 - suela, 84, suela, 4), 1, Tono::hex(0xc9a27a));
            for (double y : {y0 - 6, y0 + 22}) p.forma(Pincel::rect(l > 0 ? 8 : -70, y, 62, 10, 4), tela());
            p.forma(Pincel::poligono({{l * 30, y0 - 12}, {l * 40, y0 - 12}, {l * 40, y0 + 30}, {l * 30, y0 + 30}}), tela());
            if (ronda) p.formaEn(Pincel::estrella(l * 36, y0 + 26, 10, 5, 5), 1, ORO);
            // Sandals leave here, past the shared outline, sole and round detail, which is why
            // they draw their own sole and star above.
            continue;
        }
        std::vector<Punto> q = {{l * 6, y0 + alto + 20}, {l * (ancho - 4), y0 + alto + 20}, {l * (ancho + 2), y0 - 8}, {l * (ancho + 14), y0 - 22},
                                {l * (ancho + 4), y0 - 30}, {l * 6, y0 - 30}, {l * 2, y0 - 8}};
        // These four drop the shaft, so `alto` no longer shapes them and the opening stays at y0 +
        // 10 or below.
        if (estilo == 0 || estilo == 7 || estilo == 11 || estilo == 6)  // low cuts: the foot shows above the vamp
            q = {{l * 10, y0 + 4}, {l * 40, y0 + 10}, {l * (ancho + 2), y0 - 6}, {l * (ancho + 14), y0 - 22},
                 {l * (ancho + 4), y0 - 30}, {l * 6, y0 - 30}, {l * 4, y0 - 10}};
        // Index 3 is the toe in the list above; it moves from 80 to 88. This has to come after the
        // low cut is assigned and before the curve is built.
        if (estilo == 11) q[3] = {l * (ancho + 22), y0 - 26};  // pointed toe
        if (estilo == 10) q = {{l * 6, y0 + 50}, {l * 40, y0 + 56}, {l * 78, y0 + 30}, {l * 88, y0 - 20}, {l * 70, y0 - 34}, {l * 6, y0 - 34}, {l * 2, y0 + 10}};
        zapato = Pincel::curva(q);
        // Painted before the shoe, whose fill then covers the lower ends of the ears.
        if (estilo == 10) for (double dx : {22.0, 58.0}) p.forma(Pincel::elipse(l * dx, y0 + 80, 12, 32), tela());  // ears
        p.forma(zapato, tela());
        // The upper edge is fixed at y0 - 22 and thickness goes downwards, so the platform's 30
        // reaches -162. Sneakers and high-tops have white soles; the others take the base tone.
        if (estilo != 10) p.formaEn(Pincel::rect(l > 0 ? 0 : -(ancho + 18), y0 - 22 - suela, ancho + 18, suela, 4),
                                    estilo == 1 || estilo == 9 ? 1 : 0, estilo == 1 || estilo == 9 ? Tono::hex(0xffffff) : Pincel::BASE);
        switch (estilo) {
            case 0: p.formaEn(Pincel::rect(l > 0 ? 8 : -62, y0 + 14, 54, 10, 4), 0);  // strap and button
                botones(p, l * 50, y0 + 19, 1, 0, ORO);
                break;
            case 1: for (int k = 0; k < 3; ++k) p.linea(Pincel::abierta({{l * (16 + k * 12.0), y0 + 20}, {l * (26 + k * 12.0), y0 + 4}}), 2.5);
                p.formaEn(Pincel::curva({{l * (ancho - 6), y0 - 24}, {l * (ancho + 12), y0 - 22}, {l * (ancho + 2), y0 - 6}}), 1, BLANCO);
                break;
            case 2: p.pliegue({l * 30, y0 + 90}, {l * 34, y0 + 20}, 2);  // ankle boots with a fold-down cuff
                p.formaEn(Pincel::rect(l > 0 ? 4 : -(ancho + 2), y0 + alto + 2, ancho - 2, 26, 6), 0);
                break;
            case 3: p.formaEn(Pincel::rect(l > 0 ? 4 : -(ancho + 2), y0 + 110, ancho - 2, 14, 4), 1, Tono::hex(0x6b4a44));  // buckle strap
                p.formaEn(Pincel::rect(l * 40 - 10, y0 + 106, 20, 22, 4), 1, ORO);
                p.pliegue({l * 36, y0 + 120}, {l * 40, y0 + 20}, 2);
                break;
            case 5: p.formaEn(Pincel::rect(l > 0 ? 8 : -70, y0 + 2, 62, 12, 5), 1, ORO); break;  // platforms: a T-bar
            case 6: p.formaEn(Pincel::rect(l > 0 ? 20 : -56, y0 - 2, 36, 10, 3), 0); p.formaEn(Pincel::elipse(l * 38, y0 + 3, 8, 3), 1, Pincel::TINTA); break;  // loafers
            case 7: lazo(p, l * 36, y0 + 0, 0.55, ROSA); break;  // ballet flats
            case 8: p.formaEn(Pincel::rect(l > 0 ? 4 : -(ancho + 2), y0 + alto + 4, ancho - 2, 16, 6), 0);  // rain boots
                p.pliegue({l * 30, y0 + 110}, {l * 30, y0 + 30}, 0);
                break;
            case 9: p.formaEn(Pincel::estrella(l * 38, y0 + 40, 14, 6, 5), 1, Tono::hex(0xffe27a));  // high-tops
                for (int k = 0; k < 4; ++k) p.linea(Pincel::abierta({{l * 16, y0 + 60 - k * 14.0}, {l * 28, y0 + 52 - k * 14.0}}), 2.5);
                break;
            case 10: for (double dx : {-14.0, 14.0}) p.pintar(Pincel::circulo(l * 40 + dx, y0 + 10, 4), Pincel::TINTA, 1);  // bunny face
                p.formaEn(Pincel::circulo(l * 40, y0 - 2, 6), 1, ROSA);
                break;
            case 11: p.formaEn(Pincel::rect(l > 0 ? 8 : -62, y0 + 2, 54, 8, 4), 0);  // pointed pumps: an ankle strap and a gem
                p.formaEn(Pincel::poligono({{l * 62, y0 - 8}, {l * 72, y0 - 16}, {l * 62, y0 - 24}, {l * 52, y0 - 16}}), 1, Tono::hex(0xb9f2ff));
                break;
            default: break;
        }
        // Each later round repeats one detail, chosen by the cut's remainder by 4. The pompom
        // follows the shaft but never sits lower than y0 + 30: -80 on mary-janes, 30 on rain
        // boots.
        if (ronda) {
            switch (estilo % 4) {
                case 0: p.formaEn(Pincel::circulo(l * 40, y0 + std::max(alto, 10.0) + 20, 14), 1, BLANCO); break;  // pompom
                case 1: p.formaEn(Pincel::estrella(l * 44, y0 - 6, 11, 5, 5), 1, ORO); break;
                case 2: motivo(p, 0, l * 36, y0 + std::max(alto * 0.6, 0.0) - 4, 0.7); break;
                default: p.formaEn(Pincel::corazon(l * 40, y0 - 2, 9), 1, ROSA); break;
            }
        }
    }
}

}  // namespace lirabelle::ropa
