// Dresses ("vestido"): a bodice and a skirt drawn as one garment.
#include <algorithm>
#include <cmath>

#include "gen_ropa.hpp"

namespace lirabelle::ropa {

namespace {

// The dress designs, each its own silhouette; the second round repeats them with a
// print and another length.
constexpr int CORTES_VESTIDO = 14;

// The dress bodice from the neckline to the waist; `tipo` picks the neckline.
Camino corpino(Pincel& p, int tipo, double cintura = 436) {
    // lado runs down the right side to the waist and holds positive x only, while arriba lists the
    // neckline from left to right. Each variant ends its side at {90, 470} and {92, cintura}, so
    // every neckline meets the same waist, 92 to each side, the half-width faldaSimple also starts
    // from.
    std::vector<Punto> lado, arriba;
    switch (tipo) {
        case 1: lado = {{64, 548}, {92, 530}, {90, 470}, {92, cintura}}; arriba = {{-40, 556}, {0, 536}, {40, 556}}; break;  // sweetheart
        case 2: lado = {{118, 574}, {110, 540}, {90, 470}, {92, cintura}}; arriba = {{-60, 566}, {0, 560}, {60, 566}}; break;  // off shoulder
        case 3: lado = {{30, 644}, {106, 602}, {102, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 650}}; break;  // high collar
        case 4: lado = {{26, 640}, {52, 600}, {86, 540}, {90, 470}, {92, cintura}}; arriba = {{-22, 640}, {0, 630}, {22, 640}}; break;  // halter
        case 5: lado = {{34, 630}, {108, 602}, {104, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 566}}; break;  // V
        default: lado = {{34, 630}, {108, 602}, {104, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 604}}; break;  // round
    }
    // The middle of the lower edge hangs 4 below the sides: 432 for the default waist. Skirts that
    // start at w + 6 = 442 are painted before the bodice, so this overlap hides their top edge.
    Camino c = prenda(lado, {{0, cintura - 4}}, arriba);
    p.forma(c, tela());
    return c;
}

// Builds one slanted strip per side by mirroring x with l. With ancho 10 the right strap goes from
// x 40..50 at y 552 to x 68..78 at y 616, so its foot overlaps the sweetheart bodice, whose
// neckline is at 556 there.
void tirantes(Pincel& p, double ancho, Tono t = Pincel::BASE) {
    for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 40, 552}, {l * (40 + ancho), 552}, {l * (68 + ancho), 616}, {l * 68, 616}}), tela(0, t));
}

}  // namespace

// Splits the index into a design and a round: index 17 gives design 3 in round 1. Each case paints
// back to front, usually the skirt, then the bodice, then trimmings, and leaves in total the
// outline that the print at the end is laid on.
void vestido(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_VESTIDO;
    const int ronda = it.indice / CORTES_VESTIDO;
    const double w = 436;
    const Tono CINTA = Tono::hex(0xff8fb1);
    // y grows upwards, so designs that subtract alarga get a lower hem in later rounds, and the
    // long ones that add it get a higher hem. Any round above 0 uses the same 60.
    double alarga = ronda ? 60 : 0;
    // An empty rectangle as a starting value; a new case must replace it, or the print has no area
    // to cover.
    Camino total = Pincel::rect(-1, -1, 0, 0);
    // Paints a skirt from just above the waist and records it in total through the reference
    // capture, so cases that call it need not set total themselves. y1 is the hem's height and h
    // its half-width.
    auto faldaSimple = [&](double y1, double h, double curva, int n, std::vector<Punto> hem = {}) {
        Camino f = faldon(w + 6, 92, y1, h, curva, std::move(hem));
        p.forma(f, tela());
        pliegues(p, w, 92, y1, h, n);
        total = f;
        return f;
    };
    switch (estilo) {
        case 0: {  // sundress with thin straps and a knee-length A-line
            faldaSimple(190 - alarga, 170, 0, 4);
            tirantes(p, 10);
            corpino(p, 1);
            lazo(p, 0, 440, 0.9, CINTA);
            break;
        }
        case 1: {  // simple A-line with a belt and a collar
            faldaSimple(250 - alarga, 150, -6, 3);
            corpino(p, 0);
            p.formaEn(Pincel::rect(-94, 426, 188, 22, 6), 1, Tono::hex(0x8a5a44));
            p.formaEn(Pincel::rect(-14, 424, 28, 26, 4), 1, ORO);
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::curva({{l * 34, 632}, {l * 2, 606}, {l * 30, 576}, {l * 70, 604}}), 1, BLANCO);
            break;
        }
        case 2: {  // mermaid: fitted to the knee, then a flare
            Camino f = prenda({{92, w + 6}, {104, 360}, {80, 200}, {70, 140}, {120, 20}, {170, -90 + alarga * 0.3}},
                              ondas(170, -96 + alarga * 0.3, 6, 14), {{0, w + 8}});
            p.forma(f, tela());
            total = f;
            for (double l : {-1.0, 1.0}) {
                p.pliegue({l * 60, 140}, {l * 80, -60}, l * 4);
                p.pliegue({l * 20, 120}, {l * 20, -70}, 0);
            }
            p.trazar(Pincel::abierta({{-72, 150}, {0, 132}, {72, 150}}), 3, 1);
            corpino(p, 1);
            tirantes(p, 8);
            break;
        }
        case 3: {  // three tiers of ruffles
            const double ys[] = {300, 180, 60};
            // The lowest tier is painted first so that each upper one falls over it. Tier k starts
            // 30 above the hem of the tier before it: k = 2 starts at 180 + 30 = 210 and hangs to
            // 60. Only that lowest tier goes into total, so the print stays on it.
            for (int k = 2; k >= 0; --k) {
                double y1 = ys[k] - alarga * 0.5, h = 130 + k * 40.0;
                Camino f = faldon(k == 0 ? w + 6 : ys[k - 1] + 30, 92 + k * 24.0, y1, h, 0, ondas(h, y1, 5 + k, 12));
                p.forma(f, tela());
                if (k == 2) total = f;
                pliegues(p, k == 0 ? w : ys[k - 1] + 24, 92 + k * 24.0, y1, h, 4);
            }
            corpino(p, 0);
            p.formaEn(Pincel::rect(-94, 426, 188, 20, 6), 1, CINTA);
            break;
        }
        case 4: {  // empire waist with a long flowing skirt
            // The waist is at about 522 here rather than at w, so the case shapes its own bodice
            // instead of calling corpino. The ribbon from 512 to 532 covers the seam.
            Camino f = prenda({{96, 522}, {130, 300}, {200, -40 + alarga}}, {{100, -52 + alarga}, {0, -56 + alarga}, {-100, -52 + alarga}},
                              {{0, 524}});
            p.forma(f, tela());
            total = f;
            pliegues(p, 530, 96, -40 + alarga, 200, 5);
            Camino c = prenda({{34, 630}, {106, 602}, {100, 540}, {96, 520}}, {{0, 516}}, {{0, 576}});
            p.forma(c, tela());
            p.formaEn(Pincel::rect(-100, 512, 200, 20, 8), 1, CINTA);
            lazo(p, 0, 522, 0.8, CINTA);
            break;
        }
        case 5: {  // pinafore over a white blouse
            p.forma(prenda({{34, 630}, {108, 602}, {104, 540}, {90, 470}, {92, w}}, {{0, w - 4}}, {{0, 606}}), tela(1, BLANCO));
            for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 112, 584, 30, 32), tela(1, BLANCO));
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::curva({{l * 34, 634}, {l * 2, 606}, {l * 34, 582}, {l * 72, 608}}), 1, BLANCO);
            faldaSimple(220 - alarga, 180, 0, 5);
            p.forma(Pincel::curva({{-70, 540}, {70, 540}, {80, w}, {-80, w}}), tela());
            for (double l : {-1.0, 1.0}) {
                p.forma(Pincel::poligono({{l * 50, 538}, {l * 72, 538}, {l * 86, 606}, {l * 64, 606}}), tela());
                p.formaEn(Pincel::circulo(l * 58, 524, 7), 1, ORO);
            }
            p.formaEn(Pincel::rect(-36, 320, 72, 50, 10), 0);
            break;
        }
        case 6: {  // high collar, frog closures and a side slit
            Camino f = prenda({{92, w + 6}, {104, 360}, {96, 200}, {90, 60 + alarga}}, {{0, 56 + alarga}}, {{0, w + 8}});
            p.forma(f, tela());
            total = f;
            // The same wedge is erased with 0 and with 1, the two numbers formaEn also draws with,
            // so both polygons must stay identical. The edge line follows the erasing, which would
            // otherwise cut it away.
            p.borrar(Pincel::poligono({{64, 64 + alarga}, {96, 64 + alarga}, {98, 240}, {80, 240}}), 0);
            p.borrar(Pincel::poligono({{64, 64 + alarga}, {96, 64 + alarga}, {98, 240}, {80, 240}}), 1);
            p.linea(Pincel::abierta({{66, 64 + alarga}, {82, 244}, {98, 66 + alarga}}), 4);
            corpino(p, 3);
            p.formaEn(Pincel::rect(-30, 626, 60, 26, 6), 1, ORO);
            p.linea(Pincel::abierta({{-6, 626}, {40, 590}, {80, 560}}), 3);
            // Each closure moves 14 right and 14 down, from (34, 584) to (62, 556), to follow the
            // slanted flap line above.
            for (int k = 0; k < 3; ++k) p.formaEn(Pincel::rect(34 + k * 14.0, 584 - k * 14.0, 22, 6, 3), 1, ORO);
            break;
        }
        case 7: {  // sailor dress with a pleated skirt
            Camino f = prenda({{92, w + 6}, {140, 330}, {170, 230 - alarga}}, {{0, 224 - alarga}}, {{0, w + 8}});
            p.forma(f, tela());
            total = f;
            // Nine pleats fan out: they are 18 apart near the waist and 32 apart at the hem, so
            // the outermost runs from x 72 to x 128.
            for (int k = -4; k <= 4; ++k) p.linea(Pincel::abierta({{k * 18.0, w - 20}, {k * 32.0, 236 - alarga}}), 2.5);
            p.formaEn(Pincel::rect(-175, 240 - alarga, 350, 14, 4), 1, BLANCO);
            corpino(p, 0);
            cuelloMarinero(p, 540, Tono::hex(0xff5a6a));
            break;
        }
        case 8: {  // off the shoulders, with a full mid-calf skirt
            faldaSimple(60 - alarga * 0.5, 220, 24, 6);
            corpino(p, 2);
            // The frill is one closed outline: its upper edge from left to right, the right end,
            // the waves back from right to left, then the left end. Another order would make the
            // curve cross itself.
            std::vector<Punto> r = {{-126, 586}, {-60, 576}, {0, 572}, {60, 576}, {126, 586}, {128, 556}};
            for (Punto q : ondas(128, 540, 7, 12)) r.push_back(q);
            r.push_back({-128, 556});
            p.formaEn(Pincel::curva(r), 1, BLANCO);
            break;
        }
        case 9: {  // ballet dress with layered tulle
            // The widest and lowest layer comes first, and each later one is 30 narrower per side
            // and 14 higher, so the rims below stay visible. Layer 0 becomes total because it
            // reaches furthest.
            for (int k = 0; k < 3; ++k) {
                double h = 230 - k * 30.0, y1 = 300 - k * 14.0 - alarga * 0.3;
                Camino f = faldon(w + 6, 92, y1, h, 30, ondas(h, y1, 9, 10));
                p.forma(f, tela());
                if (k == 0) total = f;
            }
            pliegues(p, w, 92, 300, 200, 7);
            tirantes(p, 6);
            corpino(p, 1);
            for (int k = 0; k < 5; ++k) p.formaEn(Pincel::estrella(-60 + k * 30.0, 536 - (k % 2) * 8.0, 9, 4, 5), 1, Tono::hex(0xfff1a8));
            break;
        }
        case 10: {  // hoodie dress
            // The hood is painted before the body, which then covers its lower part.
            p.forma(Pincel::curva({{-72, 596}, {-90, 648}, {0, 660}, {90, 648}, {72, 596}}), tela());
            hombreras(p, 18, 540);
            Camino f = prenda({{34, 630}, {116, 602}, {112, 540}, {98, 470}, {108, 360}, {122, 240 - alarga * 0.5}},
                              {{0, 236 - alarga * 0.5}}, {{0, 604}});
            p.forma(f, tela());
            total = f;
            p.formaEn(Pincel::rect(-124, 232 - alarga * 0.5, 248, 26, 8), 0);
            p.formaEn(Pincel::curva({{-70, 330}, {-78, 410}, {78, 410}, {70, 330}}), 0);
            for (double l : {-1.0, 1.0}) {
                p.linea(Pincel::abierta({{l * 18, 604}, {l * 22, 540}}), 3);
                p.formaEn(Pincel::circulo(l * 22, 536, 6), 1, BLANCO);
                p.pliegue({l * 80, 450}, {l * 96, 300}, l * 4);
            }
            break;
        }
        case 11: {  // dress with a frilled apron
            faldaSimple(200 - alarga, 190, 6, 5);
            corpino(p, 0);
            for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 112, 584, 30, 32), tela());
            Camino m = Pincel::curva({{-70, 430}, {70, 430}, {120, 240 - alarga}, {0, 226 - alarga}, {-120, 240 - alarga}});
            p.formaEn(m, 1, BLANCO);
            std::vector<Punto> volante = ondas(124, 226 - alarga, 8, 10);
            // The two end points lie 10 above the apron's lower corners, so the frill overlaps the
            // apron and hides its edge.
            volante.insert(volante.begin(), {120, 250 - alarga});
            volante.push_back({-120, 250 - alarga});
            p.formaEn(Pincel::curva(volante), 1, BLANCO);
            p.formaEn(Pincel::curva({{-60, 436}, {-44, 560}, {44, 560}, {60, 436}}), 1, BLANCO);
            lazo(p, 0, 436, 1.0, BLANCO);
            break;
        }
        case 12: {  // ball gown with a wide bell skirt
            // The waves repeat the hem height and half-width given to the skirt; change both pairs
            // together or the hem leaves the sides.
            faldaSimple(-40 + alarga * 0.5, 280, 50, 7, ondas(280, -40 + alarga * 0.5, 7, 10));
            for (int k = 0; k < 4; ++k) {  // draped swags with roses where they meet
                // Swags start at -250, -125, 0 and 125 and each spans 125. The loop places roses
                // at the three inner joints; the outer ends at 250 and -250 get theirs afterwards.
                double xa = -250 + k * 125.0;
                p.linea(Pincel::abierta({{xa, 90}, {xa + 62, 54}, {xa + 125, 90}}), 3.5);
                if (k) p.formaEn(Pincel::circulo(xa, 92, 12), 1, CINTA);
            }
            p.formaEn(Pincel::circulo(250, 92, 12), 1, CINTA);
            p.formaEn(Pincel::circulo(-250, 92, 12), 1, CINTA);
            lazo(p, 0, 438, 1.1, CINTA);
            corpino(p, 2);
            for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 118, 570, 28, 22), tela());
            p.formaEn(Pincel::estrella(0, 560, 16, 8, 6), 1, ORO);
            break;
        }
        default: {  // halter with a high-low hem
            // The hem differs from left to right, so the whole outline is listed here instead of
            // half a side for prenda.
            Camino f = Pincel::curva({{92, w + 6}, {130, 320}, {190, 40 - alarga * 0.5}, {100, 100}, {0, 210}, {-100, 240}, {-170, 220},
                                      {-130, 320}, {-92, w + 6}, {0, w + 8}});
            p.forma(f, tela());
            total = f;
            for (int k = -2; k <= 2; ++k) p.pliegue({k * 30.0, w - 24}, {k * 60.0 + 20, 220 - k * 20.0}, 0);
            corpino(p, 4);
            p.formaEn(Pincel::rect(-30, 628, 60, 14, 6), 1);
            p.formaEn(Pincel::rect(-94, 426, 188, 20, 6), 1, ORO);
            break;
        }
    }
    // Printing comes last, over the finished garment. The pattern number stays within 1 to 6, and
    // since 5 and 6 share no factor, six indices in a row get six different patterns: 14 gives 5
    // and 15 gives 4.
    if (ronda) estampado(p, total, 1 + (it.indice * 5) % 6, 460, -200);
}

}  // namespace lirabelle::ropa
