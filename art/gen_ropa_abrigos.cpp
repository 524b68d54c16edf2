// Sleeves ("manga") and sweaters ("sueter"): what is worn over the arms and over a top.
#include <algorithm>
#include <cmath>

#include "gen_ropa.hpp"

namespace lirabelle::ropa {

namespace {

// A top from the neckline down to the hem, following the torso.
Camino torso(double escote, double hombro, double bajo, double vuelo, int cuello) {
    // The right half runs from the neck down to the hem. `vuelo` counts in full at the hem and by
    // half 40 above it, so 18 gives (99, bajo + 40) and (114, bajo).
    std::vector<Punto> d = {{34, 630}, {hombro, 602}, {hombro - 4, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40},
                            {96 + vuelo, bajo}};
    std::vector<Punto> p = d;
    p.push_back({0, bajo - 4});
    // The left half is the right one read backwards, which keeps the points in order around the
    // outline. The index has to be signed: an unsigned one would never fall below zero and the
    // loop would not end.
    for (int i = static_cast<int>(d.size()) - 1; i >= 0; --i) p.push_back({-d[i].x, d[i].y});
    if (cuello == 1) p.push_back({0, escote - 40});  // V neck
    else p.push_back({0, escote});
    return Pincel::curva(p);
}

// Has to match the number of entries in `fines` in manga, which is indexed by a remainder of this
// number.
constexpr int CORTES_MANGA = 12;

constexpr int CORTES_SUETER = 12;

}  // namespace

// Sleeves: drawn for the figure's right arm (the left of the screen); the other side
// shows the same picture mirrored.
void manga(Pincel& p, const Item& it) {
    // The index is split into cut and round: 17 gives cut 5 in round 1. It must not be negative,
    // or the remainder would read before the start of `fines`.
    const int estilo = it.indice % CORTES_MANGA;
    const int ronda = it.indice / CORTES_MANGA;  // plain, then a print
    // Linear in height: at 600 the edges are -110 and -86, at 360 they are -134 and -104. A wrist
    // at 384 gives t = 0.9, so -131.6 and -102.2.
    auto brazo = [](double y) {  // outer and inner edge of the arm at height y (negative x)
        double t = (600 - y) / 240;
        return std::pair<double, double>{-(110 + t * 24), -(86 + t * 18)};
    };
    // cap, puff, flutter, elbow, long, bishop, bell, juliet, lace cuff, kimono, three-quarter, lantern
    static const double fines[] = {540, 524, 520, 460, 384, 384, 400, 384, 384, 360, 430, 500};
    const double fin = fines[estilo];
    // a0 is the outer edge and so the smaller x; the band widths below count on b0 - a0 being
    // positive.
    auto [a0, b0] = brazo(fin);
    std::vector<Punto> q;
    switch (estilo) {
        case 1: case 11: q = {{-80, 612}, {-118, 614}, {-150, 570}, {-146, 530}, {a0 - 6, fin}, {b0 + 6, fin - 2}, {-88, 540}, {-78, 590}}; break;
        case 2: {
            q = {{-80, 612}, {-112, 604}, {-132, 560}};
            // Seven points zigzag across the hem while k * 3 lifts them towards the body: 506,
            // 523, 512, 529 and so on, ending with 524 at x = -84.
            for (int k = 0; k <= 6; ++k) q.push_back({-150 + k * 11.0, (k % 2 ? 520.0 : 506.0) + k * 3});
            q.push_back({-86, 540});
            q.push_back({-78, 590});
            break;
        }
        case 5: q = {{-80, 612}, {-112, 602}, {-126, 540}, {-150, 450}, {-158, 410}, {a0 - 4, fin}, {b0 + 6, fin - 4}, {-96, 420}, {-92, 500}, {-78, 590}}; break;
        case 6: {
            q = {{-80, 612}, {-112, 602}, {-124, 540}, {-176, 420}};
            for (int k = 0; k <= 6; ++k) q.push_back({-176 + k * 13.0, (k % 2 ? 396.0 : 384.0) + k * 6});
            q.push_back({-92, 470});
            q.push_back({-78, 590});
            break;
        }
        case 7: q = {{-80, 612}, {-118, 616}, {-150, 570}, {-138, 520}, {-128, 500}, {a0 - 4, fin}, {b0 + 4, fin - 4}, {-90, 500}, {-86, 530}, {-78, 590}}; break;
        case 9: q = {{-80, 612}, {-112, 604}, {-130, 560}, {-196, 380}, {-180, 350}, {-118, 360}, {-96, 480}, {-78, 590}}; break;
        // Cuts 0, 3, 4, 8 and 10 share this outline; their length comes from `fin` alone.
        default: q = {{-80, 612}, {-110, 600}, {-122, 550}, {a0 - 8, fin}, {b0 + 6, fin - 4}, {-86, 530}, {-78, 590}}; break;
    }
    Camino forma = Pincel::curva(q);
    p.forma(forma, tela());
    // Flutter and kimono are left out because their hems do not follow `brazo`, so a0 and b0 say
    // nothing about where their middle is.
    if (estilo != 2 && estilo != 9) p.pliegue({-100, 580}, {(a0 + b0) / 2, fin + 30}, 6);
    switch (estilo) {
        case 1: p.formaEn(Pincel::rect(a0 - 8, fin - 8, (b0 - a0) + 16, 20, 6), 0);  // puff with a band
            for (int k = 0; k < 3; ++k) p.pliegue({-100 - k * 14.0, 600}, {-104 - k * 14.0, 560}, 0);
            break;
        case 3: case 4: p.formaEn(Pincel::rect(a0 - 8, fin - 6, (b0 - a0) + 16, 24, 6), 0); break;  // cuff
        case 5: p.formaEn(Pincel::rect(a0 - 6, fin - 10, (b0 - a0) + 12, 30, 8), 0);  // bishop: gathered into a cuff
            for (int k = 0; k < 3; ++k) p.pliegue({a0 + 6 + k * 10.0, fin + 60}, {a0 + 10 + k * 10.0, fin + 24}, 0);
            botones(p, (a0 + b0) / 2, fin + 4, 1, 0, ORO);
            break;
        case 6: p.pliegue({-130, 500}, {-150, 410}, 6); p.pliegue({-110, 500}, {-112, 410}, 0); break;
        case 7: p.formaEn(Pincel::rect(-146, 504, 56, 16, 6), 0);  // juliet: a band below the puff
            p.formaEn(Pincel::rect(a0 - 8, fin - 6, (b0 - a0) + 16, 22, 6), 0);
            break;
        // Five circles need four gaps, hence the division by 4: the first is centred at a0 - 6 and
        // the last at b0 + 6.
        case 8: for (int k = 0; k < 5; ++k) p.formaEn(Pincel::circulo(a0 - 6 + k * ((b0 - a0 + 12) / 4.0), fin - 6, 9), 1, BLANCO);  // lace frill
            p.formaEn(Pincel::rect(a0 - 8, fin, (b0 - a0) + 16, 18, 6), 0);
            break;
        case 9: p.formaEn(Pincel::rect(-196, 372, 70, 14, 4), 1, Tono::hex(0xff8fb1));  // kimono: a trim on the hanging edge
            p.pliegue({-120, 560}, {-160, 400}, 4);
            break;
        case 10: p.dentro(forma, [&] { for (int k = 0; k < 4; ++k) p.pintar(Pincel::rect(-180, 570.0 - k * 40, 120, 12), Tono::hex(0xffffff, 0.6), 1); });
            p.formaEn(Pincel::rect(a0 - 6, fin - 4, (b0 - a0) + 12, 14, 6), 1, ROSA);
            break;
        case 11: for (int k = 0; k < 4; ++k) p.formaEn(Pincel::circulo(a0 - 2 + k * ((b0 - a0) / 3.0), fin - 2, 8), 1, BLANCO); break;  // lantern
        default: break;
    }
    if (ronda) {
        // There are twelve cuts, so a cut keeps its parity in each round: odd ones get the motif,
        // even ones a print. With an even index the print type can only be 1, 3 or 5. The floor of
        // 470 holds the motif at 510 or higher, so on a long sleeve it stays well above the cuff.
        if (it.indice % 2) motivo(p, 0, (a0 + b0) / 2 + 6, std::max(fin, 470.0) + 40, 0.8);
        else estampado(p, forma, 1 + it.indice % 6, 640, 340);
    }
}

void sueter(Pincel& p, const Item& it) {
    // Bought sweaters start five cuts further on, so bought index 0 gets cut 5. The loose fit on
    // the next line still goes by the unshifted index.
    const int estilo = (it.indice + (it.compra ? 5 : 0)) % CORTES_SUETER;
    const bool holgado = (it.indice / CORTES_SUETER) % 2 == 1 || estilo == 9;
    double bajo = estilo == 7 ? 462 : (estilo == 11 ? 500 : (holgado ? 300 : 350));
    if (estilo == 9) bajo = 290;
    double puno = holgado ? 372 : 384;
    const double hombro = estilo == 9 ? 124 : 116;
    // Drawn first, so that the body painted later lies over its lower edge.
    if (estilo == 6) p.forma(Pincel::curva({{-80, 596}, {-92, 656}, {0, 670}, {92, 656}, {80, 596}}), tela());  // hood
    for (double l : {-1.0, 1.0}) {  // both sleeves, long
        // Leaves the whole loop on its first pass, so the vest gets neither sleeve.
        if (estilo == 4) break;     // vest
        const double alto = estilo == 9 ? 570 : 600;
        std::vector<Punto> q = {{l * 80, alto + 16}, {l * 118, alto}, {l * (holgado ? 146 : 138), 520}, {l * 150, puno}, {l * 96, puno - 6}, {l * 92, 520}};
        if (estilo == 9) q[0] = {l * 96, alto};
        p.forma(Pincel::curva(q), tela());
        // `rect` starts at its left edge, so mirroring needs a start of its own instead of a
        // factor l: 94 to 152 on the right, -152 to -94 on the left.
        p.formaEn(Pincel::rect(l > 0 ? 94 : -152, puno - 14, 58, 24, 8), 1, Pincel::BASE);
        p.pliegue({l * 112, 560}, {l * 124, 440}, l * 6);
    }
    Camino cuerpo;
    if (estilo == 3 || estilo == 11) {  // open fronts: cardigan and bolero, the shirt shows between them
        for (double l : {-1.0, 1.0}) {
            std::vector<Punto> q = estilo == 3
                ? std::vector<Punto>{{34, 630}, {hombro, 602}, {112, 540}, {96, 470}, {100 + (holgado ? 18.0 : 0.0), bajo + 40}, {112 + (holgado ? 18.0 : 0.0), bajo}, {16, bajo}, {12, 470}, {26, 590}}
                : std::vector<Punto>{{34, 630}, {hombro, 602}, {112, 540}, {104, 500}, {70, 488}, {30, 520}, {24, 600}};
            for (Punto& r : q) r.x *= l;
            Camino mitad = Pincel::curva(q);
            p.forma(mitad, tela());
            cuerpo = mitad;
        }
        if (estilo == 3) {
            // The band widens with the loose fit by the same 18 as the front, so on the right it
            // runs from 14 to 118, or to 136.
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::rect(l > 0 ? 14 : -(118 + (holgado ? 18 : 0)), bajo - 6, 104 + (holgado ? 18 : 0), 26, 8), 1, Pincel::BASE);
            botones(p, -20, 520, 4, 40);
        } else {
            for (double l : {-1.0, 1.0}) p.trazar(Pincel::abierta({{l * 30, 606}, {l * 32, 520}, {l * 70, 494}, {l * 102, 504}}), 8, 1, BLANCO.alfa(0.5));
        }
    } else {
        cuerpo = torso(estilo == 1 || estilo == 4 ? 560 : 610, hombro, bajo, holgado ? 36 : 18, estilo == 1 || estilo == 4 ? 1 : 0);
        if (estilo == 9) cuerpo = prenda({{128, 576}, {140, 540}, {130, 470}, {140, 360}, {150, bajo}}, {{0, bajo - 4}}, {{-70, 568}, {0, 562}, {70, 568}});
        p.forma(cuerpo, tela());
        // On the cuts shaped by torso the band stands out by 4: 118 over a half width of 114, or
        // 136 over 132.
        p.formaEn(Pincel::rect(-118 - (holgado ? 18 : 0), bajo - 6, 236 + (holgado ? 36 : 0), 28, 8), 1, Pincel::BASE);  // ribbed hem
        for (int k = -5; k <= 5; ++k) p.pliegue({k * 20.0, bajo + 18}, {k * 20.0, bajo - 2}, 0);
    }
    switch (estilo) {
        case 2: p.formaEn(Pincel::rect(-38, 598, 76, 48, 14), 1, Pincel::BASE);  // turtleneck
            for (int k = -2; k <= 2; ++k) p.pliegue({k * 12.0, 640}, {k * 12.0, 604}, 0);
            break;
        case 4: p.linea(Pincel::abierta({{-40, 610}, {0, 540}, {40, 610}}), 3);  // vest with a diamond
            p.formaEn(Pincel::poligono({{0, 520}, {30, 470}, {0, 420}, {-30, 470}}), 1, Tono::hex(0xffffff, 1));
            break;
        case 5: p.dentro(cuerpo, [&] {  // a knitted band across the chest
                p.pintar(Pincel::rect(-160, 520, 320, 56), Tono::hex(0xffffff, 0.55), 1);
                for (int k = -8; k < 8; ++k) {
                    p.pintar(Pincel::poligono({{k * 20.0, 530}, {k * 20.0 + 10, 548}, {k * 20.0 + 20, 530}}), Pincel::TINTA.alfa(0.25), 1);
                    p.pintar(Pincel::poligono({{k * 20.0, 566}, {k * 20.0 + 10, 548}, {k * 20.0 + 20, 566}}), Tono::hex(0xff6f91, 0.5), 1);
                }
            });
            // The motif number grows with the index and is not wrapped here: index 17 asks for 22,
            // 23 and 24.
            for (int k = 0; k < 3; ++k) motivo(p, 5 + k + it.indice, -50 + k * 50, 440, 0.9);
            break;
        case 6: p.formaEn(Pincel::rect(-60, bajo + 26, 120, 56, 16), 1, Pincel::BASE); break;  // pocket
        case 7: p.pliegue({-60, 500}, {60, 500}, 0); break;
        case 8: for (double x : {-44.0, 44.0})  // cables
                for (int k = 0; k < 6; ++k) {
                    // Strands cross between y and y - 20 and run straight to y - 36, two short of
                    // the next stitch. Hems of 350 or 300 leave room for six stitches; the test
                    // below stops the column on a shorter body.
                    double y = 590 - k * 38.0;
                    if (y < bajo + 30) break;
                    p.linea(Pincel::abierta({{x - 12, y}, {x + 12, y - 20}, {x + 12, y - 36}}), 3);
                    p.linea(Pincel::abierta({{x + 12, y}, {x - 12, y - 20}, {x - 12, y - 36}}), 3);
                }
            break;
        case 9: for (int k = 0; k < 6; ++k) p.pliegue({-110.0 + k * 44, 560}, {-100.0 + k * 40, 520}, 0); break;  // slouchy
        case 10:  // zip-up jacket with a stand collar
            p.formaEn(Pincel::curva({{-40, 600}, {-44, 646}, {44, 646}, {40, 600}, {0, 596}}), 0);
            p.linea(Pincel::abierta({{0, 644}, {0, bajo + 6}}), 3);
            for (int k = 0; k < 16; ++k) p.linea(Pincel::abierta({{-5, 630.0 - k * 16}, {5, 630.0 - k * 16}}), 1.8);
            p.formaEn(Pincel::rect(-6, 600, 12, 24, 3), 1, Tono::hex(0xdfe3ea));
            for (double l : {-1.0, 1.0}) p.trazar(Pincel::abierta({{l * 116, 600}, {l * 150, 400}}), 10, 1, BLANCO.alfa(0.8));
            break;
        case 0: default: p.formaEn(Pincel::curva({{-40, 612}, {0, 596}, {40, 612}, {36, 600}, {0, 584}, {-36, 600}}), 1, Pincel::BASE); break;
    }
    // Five consecutive bought sweaters share a motif: indices 0 to 4 use number 1, 5 to 9 number
    // 2. Prints are for the others from index 12 on, with type 2, 6 or 1 for remainders 0, 1 and
    // 2; the knitted band and the cables stay without.
    if (it.compra) motivo(p, it.indice / 5 + 1, 40, 520, 1.1);
    else if (it.indice >= CORTES_SUETER && estilo != 5 && estilo != 8) estampado(p, cuerpo, (it.indice % 3 == 0) ? 2 : (it.indice % 3 == 1 ? 6 : 1), 660, 280);
}

}  // namespace lirabelle::ropa
