// Tops: shirts ("camiseta"), plain cuts and the locked sets' themes, and corsets.
#include <algorithm>
#include <cmath>

#include "gen_ropa.hpp"

namespace lirabelle::ropa {

namespace {

// The locked shirts come in the packs' themes, by index range.
int temaCamiseta(int i) {
    // Maps the locked index to a theme; from 40 on each index has one of its own, so 42 gives 9.
    // Beyond 44 the result passes 11, and both users cope: detallesTema falls to its default,
    // camiseta caps its lookup at 11.
    if (i < 5) return 0;    // nurse
    if (i < 10) return 1;   // spikes
    if (i < 20) return 2;   // victorian
    if (i < 25) return 3;   // super pastel
    if (i < 30) return 4;   // oriental
    if (i < 35) return 5;   // cyberpunk
    if (i < 40) return 6;   // hidden
    return 7 + (i - 40);    // christmas, halloween, summer, easter, valentine
}

// Draws the theme over a finished shirt, so it has to run after cortarCamiseta. `bajo` must be
// that cut's real hem: the zip and pocket of theme 6 and the trim of theme 7 are placed from it,
// while the other themes use fixed heights.
void detallesTema(Pincel& p, int tema, double bajo, int i) {
    switch (tema) {
        case 0: motivo(p, 2, 0, 520, 2.0); p.formaEn(Pincel::curva({{-104, 600}, {0, 585}, {104, 600}, {100, 560}, {0, 548}, {-100, 560}}), 1, Tono::hex(0xffffff)); break;
        case 1:
            for (double l : {-1.0, 1.0}) {
                p.formaEn(Pincel::elipse(l * 96, 594, 30, 18), 1, Tono::hex(0x6b6470));
                for (int k = 0; k < 3; ++k) p.formaEn(Pincel::poligono({{l * (78 + k * 16.0), 604}, {l * (90 + k * 16.0), 604}, {l * (84 + k * 16.0), 634}}), 1, Tono::hex(0xdfe3ea));
            }
            break;
        case 2:  // ruffled jabot and puffed shoulders
            for (int k = 0; k < 3; ++k) p.formaEn(Pincel::curva({{-26 + k * 4.0, 600 - k * 26.0}, {0, 580 - k * 26.0}, {26 - k * 4.0, 600 - k * 26.0}, {0, 560 - k * 26.0}}), 1, Tono::hex(0xffffff));
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::elipse(l * 104, 590, 26, 22), 0);
            botones(p, 0, 500, 3, 36, Tono::hex(0xf6d77a));
            (void)i;
            break;
        // Integer division by 3 breaks the five motifs into rows and the parity staggers them: k =
        // 1 lands on (0, 520), k = 3 on (-60, 440), k = 4 on (0, 460).
        case 3: for (int k = 0; k < 5; ++k) motivo(p, 0, -60 + (k % 3) * 60.0, 540 - (k / 3) * 80.0 - (k % 2) * 20, 0.9);
            p.formaEn(Pincel::curva({{0, 600}, {-40, 625}, {-40, 580}, {0, 596}, {40, 580}, {40, 625}}), 1, Tono::hex(0xffb7cf));
            break;
        case 4:  // crossed collar and a sash
            p.formaEn(Pincel::poligono({{-34, 630}, {-14, 630}, {40, 520}, {26, 510}}), 1, Tono::hex(0xffffff));
            p.formaEn(Pincel::rect(-100, 430, 200, 40, 6), 1, Tono::hex(0xff8fb1));
            break;
        case 5:
            p.formaEn(Pincel::rect(-40, 600, 80, 44, 8), 1, Tono::hex(0x3a3448));
            for (int k = 0; k < 3; ++k) p.trazar(Pincel::abierta({{-100, 560.0 - k * 40}, {-40, 560.0 - k * 40}, {-20, 540.0 - k * 40}, {90, 540.0 - k * 40}}), 5, 1, Tono::hex(0xff4fd8));
            break;
        case 6:
            p.linea(Pincel::abierta({{0, 600}, {0, bajo}}), 3);
            for (int k = 0; k < 8; ++k) p.linea(Pincel::abierta({{-5, 590.0 - k * 26}, {5, 590.0 - k * 26}}), 2);
            p.formaEn(Pincel::rect(-70, bajo + 14, 140, 60, 16), 1);
            break;
        case 7: p.formaEn(Pincel::rect(-114, bajo - 8, 228, 30, 14), 1, Tono::hex(0xffffff)); p.formaEn(Pincel::circulo(0, 560, 16), 1, Tono::hex(0xf6d77a)); break;
        case 8: p.formaEn(Pincel::elipse(0, 500, 46, 38), 1, Tono::hex(0xffa24a));
            p.pintar(Pincel::poligono({{-24, 510}, {-8, 510}, {-16, 526}}), Pincel::TINTA, 1);
            p.pintar(Pincel::poligono({{24, 510}, {8, 510}, {16, 526}}), Pincel::TINTA, 1);
            break;
        case 9: for (int k = 0; k < 4; ++k) { p.formaEn(Pincel::estrella(-60 + k * 40.0, 480 + (k % 2) * 60.0, 22, 12, 6), 1, Tono::hex(0xff8fb1)); p.formaEn(Pincel::circulo(-60 + k * 40.0, 480 + (k % 2) * 60.0, 6), 1, Tono::hex(0xfff1a8)); } break;
        case 10: for (int k = 0; k < 3; ++k) p.formaEn(Pincel::elipse(-50 + k * 50.0, 500, 18, 24), 1, Tono::hex(k == 1 ? 0xb9f2c9 : 0xc9b6ff)); break;
        default: motivo(p, 0, 0, 510, 2.4); break;
    }
}

// The cuts of shirt, each its own silhouette; the second round of the plain sheet
// repeats them with a print.
constexpr int CORTES_CAMISETA = 16;

// Right side of a top: from the shoulder at the neck down to the hem.
std::vector<Punto> ladoTop(double hombro, double bajo, double vuelo) {
    // Order matters: prenda takes the side from top to bottom with x above 0 and mirrors it. The
    // flare counts in full at the hem and by half 40 above, so a hem of 372 with flare 10 gives
    // (95, 412) and (106, 372).
    return {{34, 630}, {hombro, 602}, {hombro - 4, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40}, {96 + vuelo, bajo}};
}

// What a cut hands back: the outline of its main piece and its hem height, which camiseta passes
// on to the theme's details.
struct Corte {
    Camino forma;
    double bajo = 372;
};

// Each case sets k.bajo, paints whatever lies behind the body, calls `base` once for the body and
// its print, and puts the details on top. Keep that order in a new cut, because the folds read
// k.bajo and clipping to the shirt needs k.forma.
Corte cortarCamiseta(Pincel& p, int estilo, int patron, Azar& az) {
    const Tono CINTA = Tono::hex(0xff6f91);
    // Both numbers are drawn here for each cut, even those with a fixed hem, so the generator
    // advances by the same two calls whatever the cut. The hem lands between 366 and 382.
    double bajo = 372 + az.entre(-6, 10), vuelo = az.entre(0, 14);
    Corte k;
    // Stores the outline as well as painting it, so k.forma is usable only after this call. It
    // also runs with patron 0, which is what unprinted shirts pass.
    auto base = [&](const Camino& c) {  // the body of the shirt, with its print under the details
        p.forma(c, tela());
        k.forma = c;
        estampado(p, c, patron, 700, 300);
    };
    // Within this function the name hides the skirt helper of the same name. The folds start 40
    // above k.bajo, which must therefore be set before the call.
    auto pliegues = [&] {
        p.pliegue({-60, k.bajo + 40}, {-40, 470}, 6);
        p.pliegue({60, k.bajo + 40}, {44, 480}, -6);
    };
    switch (estilo) {
        case 0: {  // t-shirt with a round print
            k.bajo = bajo;
            // Caps go before the body, so that its fill overlaps their inner ends.
            hombreras(p, 14, 548);
            base(prenda(ladoTop(110, bajo, vuelo), {{0, bajo - 4}}, {{0, 606}}));
            pliegues();
            p.formaEn(Pincel::curva({{-34, 630}, {0, 604}, {34, 630}, {30, 618}, {0, 596}, {-30, 618}}), 1);  // neck rib
            p.formaEn(Pincel::circulo(0, 500, 40), 1, Tono::hex(0xfff1a8));
            p.formaEn(Pincel::corazon(0, 498, 20), 1, CINTA);
            break;
        }
        case 1: {  // sailor top
            k.bajo = bajo - 10;
            hombreras(p, 10, 552);
            base(prenda(ladoTop(110, k.bajo, vuelo + 10), {{0, k.bajo - 4}}, {{0, 600}}));
            pliegues();
            cuelloMarinero(p, 540, CINTA);
            break;
        }
        case 2: {  // buttoned blouse with a pointed collar
            k.bajo = bajo - 6;
            base(prenda(ladoTop(110, k.bajo, vuelo), {{0, k.bajo - 8}}, {{0, 600}}));
            pliegues();
            p.linea(Pincel::abierta({{0, 600}, {0, k.bajo - 6}}), 3);
            botones(p, 10, 584, 5, 42);
            for (double l : {-1.0, 1.0})
                p.formaEn(Pincel::poligono({{l * 36, 634}, {l * 4, 606}, {l * 40, 570}, {l * 58, 612}}), 1, BLANCO);
            break;
        }
        case 3: {  // crop top
            // The common folds are left out here: with the hem at 480 they would start at 520 and
            // run down to 470, upside down and across the edge.
            k.bajo = 480;
            base(prenda({{34, 630}, {108, 602}, {104, 540}, {96, 500}, {96, 480}}, {{0, 478}}, {{0, 604}}));
            p.formaEn(Pincel::rect(-98, 472, 196, 20, 8), 0);
            for (int j = -4; j <= 4; ++j) p.pliegue({j * 20.0, 490}, {j * 20.0, 476}, 0);
            break;
        }
        case 4: {  // tank top with a scoop neck
            k.bajo = bajo;
            base(prenda({{40, 630}, {66, 628}, {78, 570}, {92, 520}, {92, 470}, {90 + vuelo * 0.5, bajo + 40}, {96 + vuelo, bajo}},
                        {{0, bajo - 4}}, {{-34, 586}, {0, 574}, {34, 586}}));
            pliegues();
            p.trazar(Pincel::abierta({{-40, 604}, {0, 580}, {40, 604}}), 3, 1, BLANCO.alfa(0.8));
            break;
        }
        case 5: {  // hoodie with a pouch pocket and drawstrings
            // A fixed hem, because the ribbing and pocket below are placed by plain numbers and
            // would come apart from a varying one.
            k.bajo = 352;
            p.forma(Pincel::curva({{-72, 596}, {-90, 648}, {0, 660}, {90, 648}, {72, 596}}), tela());
            hombreras(p, 18, 540);
            base(prenda(ladoTop(116, 352, 18), {{0, 348}}, {{0, 604}}));
            pliegues();
            p.formaEn(Pincel::rect(-116, 344, 232, 26, 8), 0);
            p.formaEn(Pincel::curva({{-64, 374}, {-70, 440}, {70, 440}, {64, 374}}), 0);
            for (double l : {-1.0, 1.0}) {
                p.linea(Pincel::abierta({{l * 18, 604}, {l * 22, 540}}), 3);
                p.formaEn(Pincel::circulo(l * 22, 536, 6), 1, BLANCO);
            }
            break;
        }
        case 6: {  // turtleneck
            k.bajo = bajo - 14;
            base(prenda(ladoTop(108, k.bajo, vuelo * 0.5), {{0, k.bajo - 4}}, {{0, 612}}));
            pliegues();
            p.formaEn(Pincel::curva({{-36, 604}, {-40, 650}, {0, 660}, {40, 650}, {36, 604}, {0, 596}}), 0);
            for (int j = -2; j <= 2; ++j) p.pliegue({j * 13.0, 648}, {j * 13.0, 608}, 0);
            break;
        }
        case 7: {  // off the shoulders, with a ruffle
            k.bajo = bajo;
            base(prenda({{118, 574}, {110, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40}, {96 + vuelo, bajo}}, {{0, bajo - 4}},
                        {{-60, 566}, {0, 560}, {60, 566}}));
            pliegues();
            // The ruffle's path goes left to right along the top, then takes the scallops, which
            // come right to left, and closes at -128. Listing either run the other way would make
            // the outline cross itself.
            std::vector<Punto> r = {{-126, 586}, {-60, 576}, {0, 572}, {60, 576}, {126, 586}, {128, 556}};
            std::vector<Punto> o = ondas(128, 540, 7, 12);
            for (Punto q : o) r.push_back({q.x, q.y});
            r.push_back({-128, 556});
            p.formaEn(Pincel::curva(r), 1, BLANCO);
            break;
        }
        case 8: {  // polo with a flat collar
            k.bajo = bajo;
            hombreras(p, 12, 550);
            base(prenda(ladoTop(110, bajo, vuelo), {{0, bajo - 4}}, {{0, 608}}));
            pliegues();
            p.formaEn(Pincel::rect(-12, 540, 24, 70, 4), 0);
            botones(p, 0, 590, 2, 34);
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::curva({{l * 34, 636}, {l * 2, 612}, {l * 30, 584}, {l * 66, 606}}), 1);
            break;
        }
        case 9: {  // peplum with a square neck
            k.bajo = 372;
            std::vector<Punto> lado = {{40, 624}, {108, 602}, {104, 540}, {92, 470}, {90, 440}, {128, 376}};
            std::vector<Punto> hem = ondas(128, 372, 5, 10);
            // The scallops' end points at 128 and -128 nearly coincide with the side's last point
            // (128, 376) and its mirror. Both are dropped, so the curve has a single corner at
            // each side.
            hem.pop_back();
            hem.erase(hem.begin());
            base(prenda(lado, hem, {{-40, 578}, {40, 578}}));
            p.formaEn(Pincel::rect(-94, 432, 188, 20, 6), 1, CINTA);
            for (int j = -2; j <= 2; ++j) p.pliegue({j * 32.0, 430}, {j * 44.0, 384}, 0);
            break;
        }
        case 10: {  // vest over a white shirt with a tie
            k.bajo = 360;
            // The white shirt is painted directly and not through `base`, so the print and the
            // returned outline belong to the vest alone. The shirt's hem at 370 ends above the
            // vest's 360, which is the one reported.
            p.forma(prenda(ladoTop(110, 370, vuelo), {{0, 366}}, {{0, 606}}), tela(1, BLANCO));
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::poligono({{l * 36, 634}, {l * 4, 606}, {l * 38, 578}, {l * 56, 614}}), 1, BLANCO);
            base(prenda({{44, 620}, {104, 600}, {100, 540}, {92, 470}, {94, 400}, {100, 360}}, {{30, 352}, {0, 340}, {-30, 352}},
                        {{-8, 470}}));
            p.formaEn(Pincel::poligono({{-10, 604}, {10, 604}, {16, 500}, {0, 484}, {-16, 500}}), 1, Tono::hex(0x5a7bd8));
            botones(p, 18, 450, 3, 36, ORO);
            break;
        }
        case 11: {  // kimono wrap with an obi
            k.bajo = 350;
            for (double l : {-1.0, 1.0})
                p.forma(Pincel::curva({{l * 96, 614}, {l * 150, 586}, {l * 168, 470}, {l * 112, 470}, {l * 100, 540}}), tela());
            base(prenda(ladoTop(114, 350, 24), {{0, 346}}, {{0, 600}}));
            // This lapel ends at 470, where the obi painted later, from 420 to 472, covers its
            // lower end.
            p.formaEn(Pincel::poligono({{-40, 632}, {-20, 632}, {44, 470}, {24, 470}}), 1, BLANCO);
            p.formaEn(Pincel::poligono({{40, 632}, {20, 632}, {10, 560}, {20, 540}}), 1, BLANCO);
            p.formaEn(Pincel::rect(-102, 420, 204, 52, 8), 1, Tono::hex(0xff8fb1));
            p.formaEn(Pincel::rect(-102, 440, 204, 10, 3), 1, ORO);
            break;
        }
        case 12: {  // halter with a keyhole
            k.bajo = bajo;
            base(prenda({{26, 640}, {52, 600}, {86, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40}, {96 + vuelo, bajo}}, {{0, bajo - 4}},
                        {{-22, 640}, {0, 632}, {22, 640}}));
            pliegues();
            p.formaEn(Pincel::elipse(0, 580, 12, 22), 1, Tono::hex(0xfff3ea));
            p.formaEn(Pincel::rect(-30, 628, 60, 14, 6), 1);
            break;
        }
        case 13: {  // shirt knotted at the front
            k.bajo = 420;
            hombreras(p, 12, 550);
            base(prenda({{34, 630}, {110, 602}, {106, 540}, {94, 470}, {86, 430}}, {{30, 404}, {0, 416}, {-30, 404}}, {{0, 570}}));
            p.formaEn(Pincel::curva({{-8, 418}, {-40, 392}, {-22, 370}, {0, 404}, {22, 370}, {40, 392}, {8, 418}}), 0);
            p.formaEn(Pincel::circulo(0, 412, 14), 0);
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::poligono({{l * 34, 632}, {l * 2, 572}, {l * 30, 566}, {l * 60, 614}}), 1, BLANCO);
            break;
        }
        case 14: {  // blouse with puffed caps and a big bow
            k.bajo = bajo;
            for (double l : {-1.0, 1.0}) p.forma(Pincel::elipse(l * 112, 580, 34, 38), tela());
            base(prenda(ladoTop(108, bajo, vuelo + 6), {{0, bajo - 4}}, {{0, 610}}));
            pliegues();
            lazo(p, 0, 598, 1.3, CINTA);
            for (int j = 0; j < 4; ++j) p.formaEn(Pincel::circulo(0, 548 - j * 40.0, 5), 1, BLANCO);
            break;
        }
        default: {  // boat neck with navy stripes
            k.bajo = bajo - 8;
            hombreras(p, 8, 556);
            base(prenda({{70, 626}, {114, 604}, {106, 540}, {92, 470}, {90 + vuelo * 0.5, k.bajo + 40}, {96 + vuelo, k.bajo}}, {{0, k.bajo - 4}},
                        {{-40, 620}, {0, 616}, {40, 620}}));
            pliegues();
            // Needs the outline stored by `base`. The stripes are wider than the shirt and rely on
            // the clip for their ends.
            p.dentro(k.forma, [&] {
                for (int j = 0; j < 6; ++j) p.pintar(Pincel::rect(-160, 580.0 - j * 40, 320, 14), Tono::hex(0x3a4f9a, 0.75), 1);
            });
            break;
        }
    }
    // Each cut above fills k.forma through `base`; for a new one that does not, an empty rectangle
    // stands in, so the caller still gets an outline.
    if (!k.forma) k.forma = Pincel::rect(-1, -1, 0, 0);
    return k;
}

// Both height tables in corset have this many entries and are indexed by the remainder, so the
// three change together.
constexpr int CORTES_CORSET = 12;

// Crossed lacing up the centre between y0 and y1.
void cordones(Pincel& p, double y0, double y1, int n, double ancho = 14) {
    for (int k = 0; k < n; ++k) {
        // Crosses are spread over the height less 20. From 520 to 400 with n = 4 the step is 25,
        // giving 506, 481, 456 and 431; the last one ends at 413, still above the lower edge.
        double y = y0 - 14 - k * (y0 - y1 - 20) / n;
        p.linea(Pincel::abierta({{-ancho, y}, {ancho, y - 18}}), 2.5);
        p.linea(Pincel::abierta({{ancho, y}, {-ancho, y - 18}}), 2.5);
    }
}

}  // namespace

void camiseta(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const int tema = it.compra ? temaCamiseta(it.indice) : -1;
    const int estilos[] = {2, 8, 14, 0, 11, 5, 6, 3, 1, 7, 9, 12};
    // Within a pack every shirt has a cut of its own; the theme's details mark the pack.
    const int estilo = it.compra ? (estilos[std::min(tema, 11)] + it.indice * 3) % CORTES_CAMISETA : it.indice % CORTES_CAMISETA;
    // Prints start with the second round; index 16 gets 1 + 16 % 6 = 5. Bought shirts have none
    // and are marked by their theme instead.
    const int patron = !it.compra && it.indice >= CORTES_CAMISETA ? 1 + it.indice % 6 : 0;
    Corte k = cortarCamiseta(p, estilo, patron, az);
    if (it.compra) detallesTema(p, tema, k.bajo, it.indice);
}

void corset(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_CORSET;
    const int ronda = it.indice / CORTES_CORSET;  // plain, then a print and a trim
    // underbust, overbust, cincher, ribbon bow, pointed basque, scalloped buttoned,
    // peplum, boned, obi, heart, with shoulder straps, harness belt
    static const double arribas[] = {520, 566, 476, 530, 540, 550, 520, 540, 480, 560, 530, 460};
    static const double abajos[] = {400, 400, 404, 396, 350, 396, 400, 380, 400, 396, 396, 420};
    const double arriba = arribas[estilo], abajo = abajos[estilo];
    // Centre of the neckline: 10 below the corners, except on the basque, where it peaks 20 above
    // them.
    std::vector<Punto> cima = {{0, arriba + (estilo == 4 ? 20 : -10)}};
    if (estilo == 1 || estilo == 9) cima = {{-40, arriba + 8}, {0, arriba - 22}, {40, arriba + 8}};
    if (estilo == 5) {
        cima.clear();
        // `ondas` runs right to left but a neckline goes left to right, so x changes sign.
        for (Punto o : ondas(96, arriba, 4, 8)) cima.push_back({-o.x, o.y});
    }
    std::vector<Punto> bajo = {{0, abajo - 16}};
    if (estilo == 4) bajo = {{30, abajo + 20}, {0, abajo - 4}, {-30, abajo + 20}};
    // Where prenda shapes the corset, the waist point lies 20 above the middle: for 520 and 400 it
    // is at 480, drawn in from 96 to 84.
    Camino c = estilo == 11 ? Pincel::rect(-100, 420, 200, 26, 8)
                            : prenda({{96, arriba}, {84, (arriba + abajo) / 2 + 20}, {96, abajo}}, bajo, cima);
    if (estilo == 6) {  // the peplum frill under the corset
        // The frill's top edge at abajo + 10 is tucked under the corset, which is painted
        // afterwards.
        std::vector<Punto> r = {{-96, abajo + 10}, {96, abajo + 10}};
        for (Punto o : ondas(130, abajo - 50, 6, 10)) r.push_back(o);
        p.forma(Pincel::curva(r), tela());
        for (int k = -2; k <= 2; ++k) p.pliegue({k * 30.0, abajo - 4}, {k * 42.0, abajo - 40}, 0);
    }
    // Straps reach 6 below the top edge and are painted first, so the corset covers their lower
    // ends.
    if (estilo == 10)
        for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 40, arriba - 6}, {l * 58, arriba - 6}, {l * 70, 590}, {l * 52, 590}}), tela());
    p.forma(c, tela());
    switch (estilo) {
        case 0: case 1: cordones(p, arriba, abajo, 4); break;
        case 2: cordones(p, arriba, abajo, 3);
            for (double l : {-1.0, 1.0}) p.linea(Pincel::abierta({{l * 50, arriba - 6}, {l * 52, abajo + 6}}), 2.5);
            break;
        case 3: for (int k = 0; k < 4; ++k) {  // ribbon lacing and a bow
                double y = arriba - 40 - k * 30.0;
                p.trazar(Pincel::abierta({{-20, y}, {20, y - 24}}), 6, 1, ROSA);
                p.trazar(Pincel::abierta({{20, y}, {-20, y - 24}}), 6, 1, ROSA);
            }
            lazo(p, 0, arriba - 14, 1.0, ROSA);
            break;
        // The bones draw together from 32 apart at the top to 26 at the bottom. The term with
        // std::abs(k) raises the outer ones, so the centre ends at 366 and the outermost at 386.
        case 4: for (int k = -2; k <= 2; ++k) p.linea(Pincel::abierta({{k * 32.0, arriba - 10}, {k * 26.0, abajo + 16 + std::abs(k) * 10.0}}), 2.5); break;
        case 5: botones(p, 0, arriba - 30, 4, 36, ORO); break;
        case 6: cordones(p, arriba, abajo, 3); break;
        case 7: for (int k = -3; k <= 3; ++k) p.linea(Pincel::abierta({{k * 24.0, arriba - 12}, {k * 22.0, abajo + 6}}), 2.2);
            p.formaEn(Pincel::rect(-96, arriba - 16, 192, 14, 5), 1, Tono::hex(0x3a3448));
            break;
        case 8: p.formaEn(Pincel::rect(-96, 430, 192, 10, 3), 1, ORO);  // obi with a cord and a knot
            p.formaEn(Pincel::curva({{0, 436}, {-30, 470}, {-40, 430}, {-30, 396}}), 1, ROSA);
            p.formaEn(Pincel::curva({{0, 436}, {30, 470}, {40, 430}, {30, 396}}), 1, ROSA);
            p.formaEn(Pincel::circulo(0, 436, 12), 1, ROSA);
            break;
        case 9: for (int k = 0; k < 3; ++k) p.formaEn(Pincel::corazon(0, arriba - 50 - k * 44.0, 10), 1, Tono::hex(0xff6f91));
            cordones(p, arriba - 10, abajo, 3, 22);
            break;
        case 10: cordones(p, arriba, abajo, 4);
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::circulo(l * 49, arriba - 4, 7), 1, ORO);
            break;
        case 11: {  // a harness: two belts joined by a ring
            p.forma(Pincel::rect(-96, 380, 192, 20, 8), tela());
            // The uprights run from 396 to 426, overlapping the lower belt (380 to 400) and the
            // upper one (420 to 446), so no gaps show at the joints.
            for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 50 - 8, 396, 16, 30, 4), tela());
            p.formaEn(Pincel::circulo(0, 433, 14), 1, ORO);
            // The ring is a gold disc with its middle erased, so this has to follow the disc.
            p.borrar(Pincel::circulo(0, 433, 7), 1);
            p.formaEn(Pincel::rect(-80, 384, 20, 12, 3), 1, ORO);
            break;
        }
        default: break;
    }
    for (double l : {-1.0, 1.0})
        if (estilo != 11 && estilo != 7 && estilo != 4 && estilo != 8) p.pliegue({l * 60, arriba - 10}, {l * 60, abajo + 10}, l * 4);
    // Any later round adds print 5 for odd cuts and 2 for even ones, plus nine beads from -80 to
    // 80 along the top. The harness is left as it is.
    if (ronda && estilo != 11) {
        estampado(p, c, estilo % 2 ? 5 : 2, 600, 330);
        for (int k = 0; k < 9; ++k) p.formaEn(Pincel::circulo(-80 + k * 20.0, arriba - 4, 7), 1, BLANCO);
    }
}

}  // namespace lirabelle::ropa
