// Clothes: shirts ("camiseta"), corsets, dresses ("vestido"), sleeves ("manga"), short
// and long skirts, trousers ("pantalon"), overskirts ("faldilla"), sweaters ("sueter"),
// socks ("calcetines") and shoes ("zapatos"). Every garment follows the body's
// silhouette drawn a little wider than the broadest body shape, so it fits all of them.
#include <algorithm>
#include <cmath>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

const Tono BLANCO = Tono::hex(0xffffff);
const Tono ORO = Tono::hex(0xf6d77a);
const Tono ROSA = Tono::hex(0xffb7cf);

Pincel::Estilo tela(int capa = 0, Tono t = Pincel::BASE) {
    Pincel::Estilo e;
    e.relleno = t;
    e.capaRelleno = capa;
    e.sombraX = 7;
    e.sombraY = -5;
    e.brillo = 0.25;
    return e;
}

// A top from the neckline down to the hem, following the torso.
Camino torso(double escote, double hombro, double bajo, double vuelo, int cuello) {
    std::vector<Punto> d = {{34, 630}, {hombro, 602}, {hombro - 4, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40},
                            {96 + vuelo, bajo}};
    std::vector<Punto> p = d;
    p.push_back({0, bajo - 4});
    for (int i = static_cast<int>(d.size()) - 1; i >= 0; --i) p.push_back({-d[i].x, d[i].y});
    if (cuello == 1) p.push_back({0, escote - 40});  // V neck
    else p.push_back({0, escote});
    return Pincel::curva(p);
}

void botones(Pincel& p, double x, double y0, int n, double paso, Tono t = BLANCO) {
    for (int k = 0; k < n; ++k) {
        Pincel::Estilo e;
        e.relleno = t;
        e.capaRelleno = 1;
        e.grosor = 2.5;
        e.brillo = 0.5;
        p.forma(Pincel::circulo(x, y0 - k * paso, 6), e);
    }
}

// A garment outline from its right side (top to bottom, x > 0), mirrored for the left
// side; `bajo` are the hem's own points from right to left and `arriba` the neckline's
// from left to right. Catmull-Rom through all of them gives the soft cloth edge.
Camino prenda(const std::vector<Punto>& lado, const std::vector<Punto>& bajo, const std::vector<Punto>& arriba) {
    std::vector<Punto> q = lado;
    q.insert(q.end(), bajo.begin(), bajo.end());
    for (int i = static_cast<int>(lado.size()) - 1; i >= 0; --i) q.push_back({-lado[i].x, lado[i].y});
    q.insert(q.end(), arriba.begin(), arriba.end());
    return Pincel::curva(q);
}

// Hem points from x0 down to -x0 at height y: `n` scallops rising `alto` between them.
std::vector<Punto> ondas(double x0, double y, int n, double alto) {
    std::vector<Punto> q;
    for (int k = 0; k <= 2 * n; ++k) {
        double x = x0 - 2 * x0 * k / (2.0 * n);
        q.push_back({x, k % 2 ? y - alto * 0.35 : y + alto});
    }
    return q;
}

// A print over a garment, clipped to it, in a lighter or darker shade of the tint.
void estampado(Pincel& p, const Camino& c, int tipo, double y0, double y1) {
    if (tipo <= 0) return;
    p.dentro(c, [&] {
        const Tono claro = Tono::hex(0xffffff, 0.6), oscuro = Pincel::TINTA.alfa(0.16);
        switch (tipo % 6) {
            case 1:  // polka dots
                for (double y = y1 + 20; y < y0; y += 44)
                    for (double x = -300 + (int((y - y1) / 44) % 2) * 22; x < 300; x += 44) p.pintar(Pincel::circulo(x, y, 8), claro, 1);
                break;
            case 2:  // stripes
                for (double y = y1 + 14; y < y0; y += 42) p.pintar(Pincel::rect(-320, y, 640, 14), claro, 1);
                break;
            case 3:  // plaid
                for (double y = y1 + 10; y < y0; y += 60) p.pintar(Pincel::rect(-320, y, 640, 22), claro, 1);
                for (double x = -300; x < 300; x += 60) p.pintar(Pincel::rect(x, y1, 22, y0 - y1), claro, 1);
                for (double y = y1 + 40; y < y0; y += 60) p.pintar(Pincel::rect(-320, y, 640, 3), oscuro, 1);
                break;
            case 4:  // little flowers
                for (double y = y1 + 30; y < y0; y += 70)
                    for (double x = -290 + (int((y - y1) / 70) % 2) * 35; x < 300; x += 70) {
                        p.pintar(Pincel::estrella(x, y, 12, 7, 5), claro, 1);
                        p.pintar(Pincel::circulo(x, y, 4), Tono::hex(0xffe27a, 0.9), 1);
                    }
                break;
            case 5:  // vertical pinstripes
                for (double x = -300; x < 300; x += 30) p.pintar(Pincel::rect(x, y1, 5, y0 - y1), oscuro, 1);
                break;
            default:  // tiny hearts
                for (double y = y1 + 30; y < y0; y += 64)
                    for (double x = -290 + (int((y - y1) / 64) % 2) * 32; x < 300; x += 64) p.pintar(Pincel::corazon(x, y, 7), claro, 1);
                break;
        }
    });
}

// A bow of two loops and a knot, on layer 1 in its own colour.
void lazo(Pincel& p, double x, double y, double s, Tono t) {
    p.formaEn(Pincel::curva({{x, y}, {x - 30 * s, y + 18 * s}, {x - 34 * s, y - 16 * s}}), 1, t);
    p.formaEn(Pincel::curva({{x, y}, {x + 30 * s, y + 18 * s}, {x + 34 * s, y - 16 * s}}), 1, t);
    p.formaEn(Pincel::poligono({{x - 4 * s, y - 2 * s}, {x - 16 * s, y - 34 * s}, {x - 4 * s, y - 30 * s}}), 1, t);
    p.formaEn(Pincel::poligono({{x + 4 * s, y - 2 * s}, {x + 16 * s, y - 34 * s}, {x + 4 * s, y - 30 * s}}), 1, t);
    p.formaEn(Pincel::circulo(x, y, 7 * s), 1, t);
}

// Short puffed caps over the shoulders (the sleeve sheet adds full sleeves).
void hombreras(Pincel& p, double ancho, double y, int capa = 0, Tono t = Pincel::BASE) {
    for (double l : {-1.0, 1.0}) {
        p.forma(Pincel::curva({{l * 92, 616}, {l * (112 + ancho * 0.5), 606}, {l * (122 + ancho), y + 10}, {l * (118 + ancho * 0.6), y - 8},
                               {l * 96, y + 4}}), tela(capa, t));
        p.pliegue({l * 104, 596}, {l * (110 + ancho * 0.5), y + 8}, l * 3);
    }
}

// A sailor collar: the square flap behind the shoulders, the lapels meeting in a V and
// a neckerchief knot.
void cuelloMarinero(Pincel& p, double punta, Tono cinta) {
    p.formaEn(Pincel::poligono({{-34, 632}, {-110, 604}, {-104, 572}, {0, punta}, {104, 572}, {110, 604}, {34, 632}, {0, 606}}), 1,
              BLANCO);
    p.trazar(Pincel::abierta({{-98, 586}, {-6, punta + 18}}), 4, 1, Tono::hex(0x5a7bd8));
    p.trazar(Pincel::abierta({{98, 586}, {6, punta + 18}}), 4, 1, Tono::hex(0x5a7bd8));
    lazo(p, 0, punta + 4, 0.8, cinta);
}

// Themes of the locked sets and the patterns of the plain ones.
void motivo(Pincel& p, int m, double cx, double cy, double s) {
    Pincel::Estilo e;
    e.capaRelleno = 1;
    e.grosor = 2.5;
    switch (m % 8) {
        case 0: e.relleno = Tono::hex(0xff6f91); p.forma(Pincel::corazon(cx, cy, 14 * s), e); break;
        case 1: e.relleno = Tono::hex(0xffe27a); p.forma(Pincel::estrella(cx, cy, 16 * s, 7 * s, 5), e); break;
        case 2: e.relleno = Tono::hex(0xff5a6a);  // nurse cross
            p.forma(Pincel::poligono({{cx - 5 * s, cy + 16 * s}, {cx + 5 * s, cy + 16 * s}, {cx + 5 * s, cy + 5 * s}, {cx + 16 * s, cy + 5 * s},
                                      {cx + 16 * s, cy - 5 * s}, {cx + 5 * s, cy - 5 * s}, {cx + 5 * s, cy - 16 * s}, {cx - 5 * s, cy - 16 * s},
                                      {cx - 5 * s, cy - 5 * s}, {cx - 16 * s, cy - 5 * s}, {cx - 16 * s, cy + 5 * s}, {cx - 5 * s, cy + 5 * s}}), e);
            break;
        case 3: e.relleno = Tono::hex(0xdfe3ea);  // spikes
            for (int k = -1; k <= 1; ++k) p.forma(Pincel::poligono({{cx + k * 18 * s - 7, cy}, {cx + k * 18 * s + 7, cy}, {cx + k * 18 * s, cy + 18 * s}}), e);
            break;
        case 4: p.trazar(Pincel::abierta({{cx - 30 * s, cy}, {cx - 10 * s, cy + 10 * s}, {cx + 10 * s, cy - 10 * s}, {cx + 30 * s, cy}}), 5, 1, Tono::hex(0x7ff6ff));  // neon
            break;
        case 5: e.relleno = Tono::hex(0xffffff); p.forma(Pincel::estrella(cx, cy, 14 * s, 10 * s, 12), e); break;  // ruffle rosette
        case 6: e.relleno = Tono::hex(0xb9f29a); p.forma(Pincel::curva({{cx, cy + 16 * s}, {cx + 12 * s, cy}, {cx, cy - 16 * s}, {cx - 12 * s, cy}}), e); break;
        default: e.relleno = Tono::hex(0xc7a3ff); p.forma(Pincel::circulo(cx, cy, 10 * s), e); break;
    }
}

// The locked shirts come in the packs' themes, by index range.
int temaCamiseta(int i) {
    if (i < 5) return 0;    // nurse
    if (i < 10) return 1;   // spikes
    if (i < 20) return 2;   // victorian
    if (i < 25) return 3;   // super pastel
    if (i < 30) return 4;   // oriental
    if (i < 35) return 5;   // cyberpunk
    if (i < 40) return 6;   // hidden
    return 7 + (i - 40);    // christmas, halloween, summer, easter, valentine
}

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
    return {{34, 630}, {hombro, 602}, {hombro - 4, 540}, {92, 470}, {90 + vuelo * 0.5, bajo + 40}, {96 + vuelo, bajo}};
}

struct Corte {
    Camino forma;
    double bajo = 372;
};

Corte cortarCamiseta(Pincel& p, int estilo, int patron, Azar& az) {
    const Tono CINTA = Tono::hex(0xff6f91);
    double bajo = 372 + az.entre(-6, 10), vuelo = az.entre(0, 14);
    Corte k;
    auto base = [&](const Camino& c) {  // the body of the shirt, with its print under the details
        p.forma(c, tela());
        k.forma = c;
        estampado(p, c, patron, 700, 300);
    };
    auto pliegues = [&] {
        p.pliegue({-60, k.bajo + 40}, {-40, 470}, 6);
        p.pliegue({60, k.bajo + 40}, {44, 480}, -6);
    };
    switch (estilo) {
        case 0: {  // t-shirt with a round print
            k.bajo = bajo;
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
            hem.pop_back();
            hem.erase(hem.begin());
            base(prenda(lado, hem, {{-40, 578}, {40, 578}}));
            p.formaEn(Pincel::rect(-94, 432, 188, 20, 6), 1, CINTA);
            for (int j = -2; j <= 2; ++j) p.pliegue({j * 32.0, 430}, {j * 44.0, 384}, 0);
            break;
        }
        case 10: {  // vest over a white shirt with a tie
            k.bajo = 360;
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
            p.dentro(k.forma, [&] {
                for (int j = 0; j < 6; ++j) p.pintar(Pincel::rect(-160, 580.0 - j * 40, 320, 14), Tono::hex(0x3a4f9a, 0.75), 1);
            });
            break;
        }
    }
    if (!k.forma) k.forma = Pincel::rect(-1, -1, 0, 0);
    return k;
}

void camiseta(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const int tema = it.compra ? temaCamiseta(it.indice) : -1;
    const int estilos[] = {2, 8, 14, 0, 11, 5, 6, 3, 1, 7, 9, 12};
    // Within a pack every shirt has a cut of its own; the theme's details mark the pack.
    const int estilo = it.compra ? (estilos[std::min(tema, 11)] + it.indice * 3) % CORTES_CAMISETA : it.indice % CORTES_CAMISETA;
    const int patron = !it.compra && it.indice >= CORTES_CAMISETA ? 1 + it.indice % 6 : 0;
    Corte k = cortarCamiseta(p, estilo, patron, az);
    if (it.compra) detallesTema(p, tema, k.bajo, it.indice);
}

constexpr int CORTES_CORSET = 12;

// Crossed lacing up the centre between y0 and y1.
void cordones(Pincel& p, double y0, double y1, int n, double ancho = 14) {
    for (int k = 0; k < n; ++k) {
        double y = y0 - 14 - k * (y0 - y1 - 20) / n;
        p.linea(Pincel::abierta({{-ancho, y}, {ancho, y - 18}}), 2.5);
        p.linea(Pincel::abierta({{ancho, y}, {-ancho, y - 18}}), 2.5);
    }
}

void corset(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_CORSET;
    const int ronda = it.indice / CORTES_CORSET;  // plain, then a print and a trim
    // underbust, overbust, cincher, ribbon bow, pointed basque, scalloped buttoned,
    // peplum, boned, obi, heart, with shoulder straps, harness belt
    static const double arribas[] = {520, 566, 476, 530, 540, 550, 520, 540, 480, 560, 530, 460};
    static const double abajos[] = {400, 400, 404, 396, 350, 396, 400, 380, 400, 396, 396, 420};
    const double arriba = arribas[estilo], abajo = abajos[estilo];
    std::vector<Punto> cima = {{0, arriba + (estilo == 4 ? 20 : -10)}};
    if (estilo == 1 || estilo == 9) cima = {{-40, arriba + 8}, {0, arriba - 22}, {40, arriba + 8}};
    if (estilo == 5) {
        cima.clear();
        for (Punto o : ondas(96, arriba, 4, 8)) cima.push_back({-o.x, o.y});
    }
    std::vector<Punto> bajo = {{0, abajo - 16}};
    if (estilo == 4) bajo = {{30, abajo + 20}, {0, abajo - 4}, {-30, abajo + 20}};
    Camino c = estilo == 11 ? Pincel::rect(-100, 420, 200, 26, 8)
                            : prenda({{96, arriba}, {84, (arriba + abajo) / 2 + 20}, {96, abajo}}, bajo, cima);
    if (estilo == 6) {  // the peplum frill under the corset
        std::vector<Punto> r = {{-96, abajo + 10}, {96, abajo + 10}};
        for (Punto o : ondas(130, abajo - 50, 6, 10)) r.push_back(o);
        p.forma(Pincel::curva(r), tela());
        for (int k = -2; k <= 2; ++k) p.pliegue({k * 30.0, abajo - 4}, {k * 42.0, abajo - 40}, 0);
    }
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
            for (double l : {-1.0, 1.0}) p.forma(Pincel::rect(l * 50 - 8, 396, 16, 30, 4), tela());
            p.formaEn(Pincel::circulo(0, 433, 14), 1, ORO);
            p.borrar(Pincel::circulo(0, 433, 7), 1);
            p.formaEn(Pincel::rect(-80, 384, 20, 12, 3), 1, ORO);
            break;
        }
        default: break;
    }
    for (double l : {-1.0, 1.0})
        if (estilo != 11 && estilo != 7 && estilo != 4 && estilo != 8) p.pliegue({l * 60, arriba - 10}, {l * 60, abajo + 10}, l * 4);
    if (ronda && estilo != 11) {
        estampado(p, c, estilo % 2 ? 5 : 2, 600, 330);
        for (int k = 0; k < 9; ++k) p.formaEn(Pincel::circulo(-80 + k * 20.0, arriba - 4, 7), 1, BLANCO);
    }
}

// A skirt from the waist, `largo` down, with a flare; folds give it shape.
Camino falda(Pincel& p, double cintura, double largo, double vuelo, int estilo, int capa = 0) {
    double y0 = 436, y1 = y0 - largo;
    const double c = cintura, v = vuelo;
    const int ondas = estilo == 2 ? 8 : 0;
    const bool recta = estilo == 1;
    Camino forma = [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -c, y0);
        cairo_line_to(cr, c, y0);
        if (recta) cairo_line_to(cr, c + v, y1);
        else cairo_curve_to(cr, c + v * 0.15, y0 - largo * 0.35, c + v * 0.95, y1 + largo * 0.3, c + v, y1);
        if (ondas) {
            for (int k = 0; k < ondas; ++k) {
                double xa = (c + v) * (1 - 2.0 * k / ondas), xb = (c + v) * (1 - 2.0 * (k + 1) / ondas);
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
    int pliegues = recta ? 6 : 3;
    for (int k = 1; k < pliegues; ++k) {
        double t = double(k) / pliegues;
        double xa = -cintura + 2 * cintura * t, xb = -(cintura + vuelo) + 2 * (cintura + vuelo) * t;
        p.pliegue({xa, y0 - 20}, {xb, y1 + 10}, 0);
    }
    p.formaEn(Pincel::rect(-cintura - 2, y0 - 18, 2 * cintura + 4, 24, 6), capa == 0 ? 1 : capa, Tono::hex(0xffffff));
    return forma;
}

constexpr int CORTES_FALDILLA = 12;

void faldilla(Pincel& p, const Item& it) {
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
            for (int k = 0; k < 12; ++k) p.forma(Pincel::rect(-88 + k * 15.5, 340 + (k % 2) * 14.0, 8, 84 - (k % 2) * 14.0, 4), e);
            break;
        case 10: {  // hip scarf with coins
            Camino pano = Pincel::curva({{-110, 446}, {110, 446}, {60, 370}, {0, 300}, {-60, 370}});
            p.forma(pano, e);
            for (int k = 0; k < 9; ++k) {
                double t = k / 8.0, x = -100 + 200 * t, y = 440 - (1 - std::abs(2 * t - 1)) * 136;
                p.forma(Pincel::circulo(x, y - 6, 8), tela(0, ORO));
            }
            p.pliegue({-40, 420}, {0, 340}, 4);
            break;
        }
        default:  // two layers of frills
            falda(p, 92, 100, 70, 2, 0);
            falda(p, 92, 60, 40, 2, 0);
            break;
    }
    if (variante == 1) {
        if (it.indice % 2) for (int k = -1; k <= 1; k += 2) p.forma(Pincel::corazon(k * 60.0, 432, 10), tela(0, Tono::hex(0xff8fb1)));
        else for (int k = 0; k < 9; ++k) p.forma(Pincel::circulo(-88 + k * 22.0, 414, 8), tela(0, BLANCO));
    }
}

// The dress designs, each its own silhouette; the second round repeats them with a
// print and another length.
constexpr int CORTES_VESTIDO = 14;

// A skirt shape from the waist (`y0`, half width `c`) to the hem (`y1`, half width `h`),
// bulging by `curva` between; `hem` replaces the plain hem when given.
Camino faldon(double y0, double c, double y1, double h, double curva, std::vector<Punto> hem = {}) {
    const double m = (y0 + y1) / 2;
    std::vector<Punto> lado = {{c, y0}, {(c + h) / 2 + curva, m}, {h, y1}};
    if (hem.empty()) hem = {{h * 0.5, y1 - 8}, {0, y1 - 10}, {-h * 0.5, y1 - 8}};
    return prenda(lado, hem, {{0, y0 + 2}});
}

void pliegues(Pincel& p, double y0, double c, double y1, double h, int n) {
    for (int k = 1; k < n; ++k) {
        double t = double(k) / n;
        p.pliegue({-c + 2 * c * t, y0 - 24}, {-h + 2 * h * t, y1 + 20}, 0);
    }
}

// The dress bodice from the neckline to the waist; `tipo` picks the neckline.
Camino corpino(Pincel& p, int tipo, double cintura = 436) {
    std::vector<Punto> lado, arriba;
    switch (tipo) {
        case 1: lado = {{64, 548}, {92, 530}, {90, 470}, {92, cintura}}; arriba = {{-40, 556}, {0, 536}, {40, 556}}; break;  // sweetheart
        case 2: lado = {{118, 574}, {110, 540}, {90, 470}, {92, cintura}}; arriba = {{-60, 566}, {0, 560}, {60, 566}}; break;  // off shoulder
        case 3: lado = {{30, 644}, {106, 602}, {102, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 650}}; break;  // high collar
        case 4: lado = {{26, 640}, {52, 600}, {86, 540}, {90, 470}, {92, cintura}}; arriba = {{-22, 640}, {0, 630}, {22, 640}}; break;  // halter
        case 5: lado = {{34, 630}, {108, 602}, {104, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 566}}; break;  // V
        default: lado = {{34, 630}, {108, 602}, {104, 540}, {90, 470}, {92, cintura}}; arriba = {{0, 604}}; break;  // round
    }
    Camino c = prenda(lado, {{0, cintura - 4}}, arriba);
    p.forma(c, tela());
    return c;
}

void tirantes(Pincel& p, double ancho, Tono t = Pincel::BASE) {
    for (double l : {-1.0, 1.0}) p.forma(Pincel::poligono({{l * 40, 552}, {l * (40 + ancho), 552}, {l * (68 + ancho), 616}, {l * 68, 616}}), tela(0, t));
}

void vestido(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_VESTIDO;
    const int ronda = it.indice / CORTES_VESTIDO;
    const double w = 436;
    const Tono CINTA = Tono::hex(0xff8fb1);
    double alarga = ronda ? 60 : 0;
    Camino total = Pincel::rect(-1, -1, 0, 0);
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
            p.borrar(Pincel::poligono({{64, 64 + alarga}, {96, 64 + alarga}, {98, 240}, {80, 240}}), 0);
            p.borrar(Pincel::poligono({{64, 64 + alarga}, {96, 64 + alarga}, {98, 240}, {80, 240}}), 1);
            p.linea(Pincel::abierta({{66, 64 + alarga}, {82, 244}, {98, 66 + alarga}}), 4);
            corpino(p, 3);
            p.formaEn(Pincel::rect(-30, 626, 60, 26, 6), 1, ORO);
            p.linea(Pincel::abierta({{-6, 626}, {40, 590}, {80, 560}}), 3);
            for (int k = 0; k < 3; ++k) p.formaEn(Pincel::rect(34 + k * 14.0, 584 - k * 14.0, 22, 6, 3), 1, ORO);
            break;
        }
        case 7: {  // sailor dress with a pleated skirt
            Camino f = prenda({{92, w + 6}, {140, 330}, {170, 230 - alarga}}, {{0, 224 - alarga}}, {{0, w + 8}});
            p.forma(f, tela());
            total = f;
            for (int k = -4; k <= 4; ++k) p.linea(Pincel::abierta({{k * 18.0, w - 20}, {k * 32.0, 236 - alarga}}), 2.5);
            p.formaEn(Pincel::rect(-175, 240 - alarga, 350, 14, 4), 1, BLANCO);
            corpino(p, 0);
            cuelloMarinero(p, 540, Tono::hex(0xff5a6a));
            break;
        }
        case 8: {  // off the shoulders, with a full mid-calf skirt
            faldaSimple(60 - alarga * 0.5, 220, 24, 6);
            corpino(p, 2);
            std::vector<Punto> r = {{-126, 586}, {-60, 576}, {0, 572}, {60, 576}, {126, 586}, {128, 556}};
            for (Punto q : ondas(128, 540, 7, 12)) r.push_back(q);
            r.push_back({-128, 556});
            p.formaEn(Pincel::curva(r), 1, BLANCO);
            break;
        }
        case 9: {  // ballet dress with layered tulle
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
            volante.insert(volante.begin(), {120, 250 - alarga});
            volante.push_back({-120, 250 - alarga});
            p.formaEn(Pincel::curva(volante), 1, BLANCO);
            p.formaEn(Pincel::curva({{-60, 436}, {-44, 560}, {44, 560}, {60, 436}}), 1, BLANCO);
            lazo(p, 0, 436, 1.0, BLANCO);
            break;
        }
        case 12: {  // ball gown with a wide bell skirt
            faldaSimple(-40 + alarga * 0.5, 280, 50, 7, ondas(280, -40 + alarga * 0.5, 7, 10));
            for (int k = 0; k < 4; ++k) {  // draped swags with roses where they meet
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
    if (ronda) estampado(p, total, 1 + (it.indice * 5) % 6, 460, -200);
}

// A waistband in the garment's own colour.
void pretina(Pincel& p, double y, double c, double alto = 24) { p.formaEn(Pincel::rect(-c - 2, y - alto + 6, 2 * c + 4, alto, 6), 0); }

// Scalloped hem shapes overlapping one another (tulle, tiers), drawn top to bottom.
Camino volantes(Pincel& p, double y0, double c, double y1, double h, int n, double curva) {
    Camino f = faldon(y0, c, y1, h, curva, ondas(h, y1, n, 12));
    p.forma(f, tela());
    return f;
}

constexpr int CORTES_FALDA = 12;

void faldaCorta(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_FALDA;
    const int ronda = it.indice / CORTES_FALDA;
    const double w = 442, c = 94;
    const double largo = ronda ? 20 : 0;  // the second round is a little longer
    Camino f = Pincel::rect(-1, -1, 0, 0);
    switch (estilo) {
        case 0: {  // pleated
            f = prenda({{c, w}, {150, 260 - largo}}, {{0, 258 - largo}}, {{0, w + 2}});
            p.forma(f, tela());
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
            f = Pincel::curva({{c, w}, {150, 320}, {160, 200 - largo}, {60, 250 - largo}, {-80, 300 - largo}, {-140, 300 - largo},
                               {-120, 380}, {-c, w}, {0, w + 2}});
            p.forma(f, tela());
            p.linea(Pincel::abierta({{60, w - 16}, {90, 330}, {150, 210 - largo}}), 3);
            pretina(p, w, c);
            botones(p, 70, 410, 1, 0, ORO);
            break;
        }
        case 4: {  // high-waisted with two rows of buttons
            f = prenda({{c - 8, 478}, {c - 4, 436}, {c + 10, 380}, {136, 270 - largo}}, {{0, 264 - largo}}, {{0, 480}});
            p.forma(f, tela());
            for (double l : {-1.0, 1.0}) botones(p, l * 28, 462, 3, 30, ORO);
            for (double l : {-1.0, 1.0}) p.pliegue({l * 60, 370}, {l * 90, 280 - largo}, l * 4);
            break;
        }
        case 5: {  // tutu in layers of tulle
            for (int k = 0; k < 3; ++k) {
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
                p.formaEn(Pincel::rect(l > 0 ? 4 : -118, 290 - largo, 114, 26, 6), 0);
                if (l > 0) f = q;
            }
            pretina(p, w, c);
            p.linea(Pincel::abierta({{0, 430}, {0, 370}}), 2.5);
            break;
        }
        case 9: {  // two tiers of ruffles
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
            estampado(p, f, 3, 460, 200);
            p.forma(Pincel::poligono({{20, w - 10}, {c + 2, w - 10}, {130, 272 - largo}, {50, 272 - largo}}), tela());
            for (int k = -3; k <= 0; ++k) p.linea(Pincel::abierta({{k * 24.0, w - 22}, {k * 36.0, 272 - largo}}), 2.5);
            p.formaEn(Pincel::rect(84, 300, 8, 70, 3), 1, ORO);
            pretina(p, w, c);
            break;
        }
    }
    if (ronda) estampado(p, f, 1 + (it.indice * 7) % 6, 500, 150);
}

constexpr int CORTES_FALDA_LARGA = 10;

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
            const Camino corte = Pincel::poligono({{16, y1 - 20}, {120, y1 - 20}, {62, 220}});
            p.borrar(corte, 0);
            p.borrar(corte, 1);
            p.linea(Pincel::abierta({{60, w - 16}, {64, 300}, {62, 220}, {18, y1 + 4}}), 3.5);
            p.linea(Pincel::abierta({{62, 220}, {118, y1 + 2}}), 3.5);
            pretina(p, w, c);
            lazo(p, 70, w - 10, 0.8, ROSA);
            break;
        }
        case 5: {  // high-waisted with buttons down the front
            f = prenda({{c - 8, 490}, {c - 4, 436}, {c + 10, 380}, {170, y1}}, {{0, y1 - 2}}, {{0, 492}});
            p.forma(f, tela());
            botones(p, 0, 470, 8, (470 - y1) / 8.6, ORO);
            for (double l : {-1.0, 1.0}) p.pliegue({l * 60, 360}, {l * 110, y1 + 20}, l * 4);
            break;
        }
        case 6: {  // a deep flounce at the hem
            f = prenda({{c, w}, {110, 300}, {120, 160}}, {{0, 156}}, {{0, w + 2}});
            p.forma(f, tela());
            volantes(p, 176, 118, y1, 240, 8, 10);
            for (int k = -3; k <= 3; ++k) p.pliegue({k * 36.0, 150}, {k * 64.0, y1 + 20}, 0);
            pretina(p, w, c);
            break;
        }
        case 7: {  // pencil with a front slit
            f = prenda({{c, w}, {c + 14, 370}, {112, 200}, {104, y1 + 30}}, {{0, y1 + 28}}, {{0, w + 2}});
            p.forma(f, tela());
            p.borrar(Pincel::poligono({{-20, y1 + 20}, {20, y1 + 20}, {0, y1 + 140}}), 0);
            p.borrar(Pincel::poligono({{-20, y1 + 20}, {20, y1 + 20}, {0, y1 + 140}}), 1);
            p.linea(Pincel::abierta({{-22, y1 + 32}, {0, y1 + 140}, {22, y1 + 32}}), 3.5);
            pretina(p, w, c);
            break;
        }
        case 8: {  // layered tulle
            for (int k = 0; k < 3; ++k) {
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
            std::reverse(o.begin(), o.end());
            e.insert(e.end(), o.begin(), o.end());
            p.formaEn(Pincel::curva(e), 1, BLANCO);
            for (int k = -4; k <= 4; ++k) p.formaEn(Pincel::circulo(k * 46.0, y1 + 24, 5), 1, Tono::hex(0xf0e4ee));
            pretina(p, w, c);
            break;
        }
    }
    if (ronda) estampado(p, f, 1 + (it.indice * 5) % 6, 500, -200);
}

constexpr int CORTES_PANTALON = 12;

// Trousers: each leg from the waist to the hem `bajo`, `ancho` wide at the hem.
void pantalon(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_PANTALON;
    const int ronda = it.indice / CORTES_PANTALON;  // plain, then side stripes or cuffs
    struct Pierna { double bajo, ancho, muslo; };
    static const Pierna piernas[] = {{-96, 62, 0},  {-100, 96, 0}, {290, 56, 8},  {-96, 76, 14}, {110, 84, 10}, {-96, 66, 4},
                                     {-90, 44, 6},  {-100, 50, -10}, {-104, 118, 20}, {180, 64, 6}, {330, 70, 24}, {-96, 64, 0}};
    const Pierna g = piernas[estilo];
    const double w = 446;
    std::vector<Camino> lados;
    for (double l : {-1.0, 1.0}) {
        std::vector<Punto> q = {{l * 2, w}, {l * 102, w}, {l * (106 + g.muslo * 0.5), 380}, {l * (g.ancho + 34 + g.muslo), (g.bajo + 380) / 2},
                                {l * (g.ancho + 18), g.bajo}, {l * 6, g.bajo}, {l * 8, (g.bajo + 330) / 2}, {l * 3, 330}};
        Camino pierna = estilo == 10 ? Pincel::curva(q) : Pincel::poligono(q);
        p.forma(pierna, tela());
        lados.push_back(pierna);
        if (estilo != 7) p.pliegue({l * 50, 300}, {l * 44, std::max(g.bajo + 20, 150.0)}, l * 4);
        const double x0 = l > 0 ? 4 : -(g.ancho + 22), an = g.ancho + 18;
        switch (estilo) {
            case 2: p.formaEn(Pincel::rect(x0, g.bajo - 4, an, 30, 6), 0); break;  // rolled cuffs
            case 3:  // cargo pockets on the thighs
                p.formaEn(Pincel::rect(l > 0 ? g.ancho + 4 : -(g.ancho + 50), 170, 46, 70, 6), 0);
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
        if (ronda == 1 && estilo != 10) {
            if (estilo % 2 == 0) {
                p.dentro(pierna, [&] { p.pintar(Pincel::rect(l > 0 ? g.ancho + 4 : -(g.ancho + 28), g.bajo, 24, 460), Tono::hex(0xffffff, 0.7), 1); });
            } else {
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
            for (Punto q : ondas(110, 468, 6, 8)) r.push_back(q);
            p.forma(Pincel::curva(r), tela());
            p.formaEn(Pincel::rect(-106, 426, 212, 24, 8), 0);
            lazo(p, 30, 438, 0.8, Pincel::BASE);
            break;
        }
        case 8: p.formaEn(Pincel::rect(-106, 420, 212, 40, 8), 0); break;  // palazzo: a wide sash waist
        default: break;
    }
    if (estilo != 5 && estilo != 8) p.formaEn(Pincel::rect(-104, 420, 208, 28, 6), 0);
    if (estilo == 0 || estilo == 11 || estilo == 3) p.formaEn(Pincel::rect(-6, 420, 12, 28, 3), 1, ORO);
    if (estilo == 6 || estilo == 7) for (double l : {-1.0, 1.0}) p.linea(Pincel::abierta({{l * 10, 430}, {l * 16, 400}}), 2.5);  // drawstring
    if (estilo == 4) for (double l : {-1.0, 1.0}) p.formaEn(Pincel::circulo(l * 50, 434, 7), 1, ORO);
}

// Sleeves: drawn for the figure's right arm (the left of the screen); the other side
// shows the same picture mirrored.
constexpr int CORTES_MANGA = 12;

void manga(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_MANGA;
    const int ronda = it.indice / CORTES_MANGA;  // plain, then a print
    auto brazo = [](double y) {  // outer and inner edge of the arm at height y (negative x)
        double t = (600 - y) / 240;
        return std::pair<double, double>{-(110 + t * 24), -(86 + t * 18)};
    };
    // cap, puff, flutter, elbow, long, bishop, bell, juliet, lace cuff, kimono, three-quarter, lantern
    static const double fines[] = {540, 524, 520, 460, 384, 384, 400, 384, 384, 360, 430, 500};
    const double fin = fines[estilo];
    auto [a0, b0] = brazo(fin);
    std::vector<Punto> q;
    switch (estilo) {
        case 1: case 11: q = {{-80, 612}, {-118, 614}, {-150, 570}, {-146, 530}, {a0 - 6, fin}, {b0 + 6, fin - 2}, {-88, 540}, {-78, 590}}; break;
        case 2: {
            q = {{-80, 612}, {-112, 604}, {-132, 560}};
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
        default: q = {{-80, 612}, {-110, 600}, {-122, 550}, {a0 - 8, fin}, {b0 + 6, fin - 4}, {-86, 530}, {-78, 590}}; break;
    }
    Camino forma = Pincel::curva(q);
    p.forma(forma, tela());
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
        if (it.indice % 2) motivo(p, 0, (a0 + b0) / 2 + 6, std::max(fin, 470.0) + 40, 0.8);
        else estampado(p, forma, 1 + it.indice % 6, 640, 340);
    }
}

constexpr int CORTES_SUETER = 12;

void sueter(Pincel& p, const Item& it) {
    const int estilo = (it.indice + (it.compra ? 5 : 0)) % CORTES_SUETER;
    const bool holgado = (it.indice / CORTES_SUETER) % 2 == 1 || estilo == 9;
    double bajo = estilo == 7 ? 462 : (estilo == 11 ? 500 : (holgado ? 300 : 350));
    if (estilo == 9) bajo = 290;
    double puno = holgado ? 372 : 384;
    const double hombro = estilo == 9 ? 124 : 116;
    if (estilo == 6) p.forma(Pincel::curva({{-80, 596}, {-92, 656}, {0, 670}, {92, 656}, {80, 596}}), tela());  // hood
    for (double l : {-1.0, 1.0}) {  // both sleeves, long
        if (estilo == 4) break;     // vest
        const double alto = estilo == 9 ? 570 : 600;
        std::vector<Punto> q = {{l * 80, alto + 16}, {l * 118, alto}, {l * (holgado ? 146 : 138), 520}, {l * 150, puno}, {l * 96, puno - 6}, {l * 92, 520}};
        if (estilo == 9) q[0] = {l * 96, alto};
        p.forma(Pincel::curva(q), tela());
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
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::rect(l > 0 ? 14 : -(118 + (holgado ? 18 : 0)), bajo - 6, 104 + (holgado ? 18 : 0), 26, 8), 1, Pincel::BASE);
            botones(p, -20, 520, 4, 40);
        } else {
            for (double l : {-1.0, 1.0}) p.trazar(Pincel::abierta({{l * 30, 606}, {l * 32, 520}, {l * 70, 494}, {l * 102, 504}}), 8, 1, BLANCO.alfa(0.5));
        }
    } else {
        cuerpo = torso(estilo == 1 || estilo == 4 ? 560 : 610, hombro, bajo, holgado ? 36 : 18, estilo == 1 || estilo == 4 ? 1 : 0);
        if (estilo == 9) cuerpo = prenda({{128, 576}, {140, 540}, {130, 470}, {140, 360}, {150, bajo}}, {{0, bajo - 4}}, {{-70, 568}, {0, 562}, {70, 568}});
        p.forma(cuerpo, tela());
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
            for (int k = 0; k < 3; ++k) motivo(p, 5 + k + it.indice, -50 + k * 50, 440, 0.9);
            break;
        case 6: p.formaEn(Pincel::rect(-60, bajo + 26, 120, 56, 16), 1, Pincel::BASE); break;  // pocket
        case 7: p.pliegue({-60, 500}, {60, 500}, 0); break;
        case 8: for (double x : {-44.0, 44.0})  // cables
                for (int k = 0; k < 6; ++k) {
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
    if (it.compra) motivo(p, it.indice / 5 + 1, 40, 520, 1.1);
    else if (it.indice >= CORTES_SUETER && estilo != 5 && estilo != 8) estampado(p, cuerpo, (it.indice % 3 == 0) ? 2 : (it.indice % 3 == 1 ? 6 : 1), 660, 280);
}

// Outer edge of the broadest leg at height y, for hosiery that hugs it.
double bordePierna(double y) {
    static const Punto t[] = {{-96, 64}, {-40, 64}, {120, 80}, {260, 98}, {380, 108}};
    if (y <= t[0].x) return t[0].y;
    for (int k = 1; k < 5; ++k)
        if (y <= t[k].x) return t[k - 1].y + (t[k].y - t[k - 1].y) * (y - t[k - 1].x) / (t[k].x - t[k - 1].x);
    return t[4].y;
}

constexpr int CORTES_CALCETINES = 12;

void calcetines(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_CALCETINES;
    const int ronda = it.indice / CORTES_CALCETINES;  // plain, then dotted or with a heart
    // ankle, crew, knee with bands, thigh-high with bows, striped over-knee, tights,
    // leg warmers, knee-high with a heart, lace-top thigh-high, argyle, garters, frilled ankle
    static const double tops[] = {-70, -10, 150, 260, 210, 380, 90, 60, 300, 180, 230, -50};
    const double top = tops[estilo];
    for (double l : {-1.0, 1.0}) {
        const double ex = bordePierna(top) + (estilo == 6 ? 10 : 2);
        std::vector<Punto> q = {{l * 6, top}, {l * ex, top}};
        if (top > 0) q.push_back({l * (bordePierna((top - 40) / 2) + 2), (top - 40) / 2});
        if (estilo == 6) q = {{l * 4, top}, {l * ex, top}, {l * (ex + 6), 0}, {l * 72, -70}};
        for (Punto r : std::vector<Punto>{{60, -96}, {68, -118}, {60, -134}, {12, -134}, {6, -112}}) q.push_back({l * r.x, r.y});
        if (estilo == 5) q = {{l * 1, top}, {l * 108, top}, {l * 104, 260}, {l * 80, 120}, {l * 64, -40}, {l * 62, -96}, {l * 68, -118},
                              {l * 60, -134}, {l * 12, -134}, {l * 6, -112}, {l * 8, 120}, {l * 4, 330}};
        Camino media = Pincel::curva(q);
        p.forma(media, tela());
        const double bx = l > 0 ? 6 : -(ex + 2), bw = ex - 2;  // a band across the top
        switch (estilo) {
            case 0: case 11: {  // ankle socks: a frill or a lace edge
                std::vector<Punto> r = {{l * 4, top - 8}};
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
            case 4: p.dentro(media, [&] { for (int k = 0; k < 9; ++k) p.pintar(Pincel::rect(l > 0 ? 0 : -110, top - 26 - k * 40.0, 110, 18), Tono::hex(0x3a3448, 0.55), 1); }); break;
            case 5: p.dentro(media, [&] {  // tights with a fine diamond net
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
                p.formaEn(Pincel::rect(l * 50 - 4, top, 8, 90, 3), 1, Tono::hex(0x3a3448));
                p.formaEn(Pincel::rect(l * 50 - 8, top - 4, 16, 12, 3), 1, ORO);
                break;
        }
        if (ronda == 1) {
            if (estilo % 3 == 0) motivo(p, it.indice, l * 36, top > 40 ? std::min(top, 120.0) - 70 : top - 34, 0.7);
            else if (estilo != 4 && estilo != 5 && estilo != 9) estampado(p, media, 1, top - 20, -140);
        }
    }
}

constexpr int CORTES_ZAPATOS = 12;

void zapatos(Pincel& p, const Item& it) {
    const int estilo = it.indice % CORTES_ZAPATOS;
    const int ronda = it.indice / CORTES_ZAPATOS;  // plain, then a detail of their own
    const double y0 = -110;
    // mary-janes, sneakers, ankle boots, knee boots, sandals, platforms, loafers,
    // ballet flats, rain boots, high-tops, bunny slippers, heels
    static const double altos[] = {0, 10, 80, 124, 0, 20, 6, -6, 120, 60, 30, 0};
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
            continue;
        }
        std::vector<Punto> q = {{l * 6, y0 + alto + 20}, {l * (ancho - 4), y0 + alto + 20}, {l * (ancho + 2), y0 - 8}, {l * (ancho + 14), y0 - 22},
                                {l * (ancho + 4), y0 - 30}, {l * 6, y0 - 30}, {l * 2, y0 - 8}};
        if (estilo == 0 || estilo == 7 || estilo == 11 || estilo == 6)  // low cuts: the foot shows above the vamp
            q = {{l * 10, y0 + 4}, {l * 40, y0 + 10}, {l * (ancho + 2), y0 - 6}, {l * (ancho + 14), y0 - 22},
                 {l * (ancho + 4), y0 - 30}, {l * 6, y0 - 30}, {l * 4, y0 - 10}};
        if (estilo == 11) q[3] = {l * (ancho + 22), y0 - 26};  // pointed toe
        if (estilo == 10) q = {{l * 6, y0 + 50}, {l * 40, y0 + 56}, {l * 78, y0 + 30}, {l * 88, y0 - 20}, {l * 70, y0 - 34}, {l * 6, y0 - 34}, {l * 2, y0 + 10}};
        zapato = Pincel::curva(q);
        if (estilo == 10) for (double dx : {22.0, 58.0}) p.forma(Pincel::elipse(l * dx, y0 + 80, 12, 32), tela());  // ears
        p.forma(zapato, tela());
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

}  // namespace

void registrarRopa(Catalogo& k) {
    k.agregar("camiseta", "camiseta", 24, 45, bajoCabeza(camiseta), Tono::hex(0xa7dff9), Tono::hex(0xffffff));
    k.agregar("corset", "corset", 24, 0, bajoCabeza(corset), Tono::hex(0xd67787), Tono::hex(0xffffff));
    k.agregar("vestido", "vestido", 24, 0, bajoCabeza(vestido), Tono::hex(0xc696ff), Tono::hex(0xffffff));
    k.agregar("manga", "mangaI", 24, 0, manga, Tono::hex(0xa7dff9), Tono::hex(0xffffff));
    k.agregar("faldaCorta", "faldaCorta", 24, 0, faldaCorta, Tono::hex(0xff96f4), Tono::hex(0xffffff));
    k.agregar("faldaLarga", "faldaLarga", 20, 0, faldaLarga, Tono::hex(0x96a9ff), Tono::hex(0xffffff));
    k.agregar("pantalon", "pantalon", 24, 0, pantalon, Tono::hex(0x7f93c9), Tono::hex(0xffffff));
    k.agregar("faldilla", "faldilla", 24, 0, faldilla, Tono::hex(0xffdd35), {});
    k.agregar("sueter", "sueter", 24, 20, bajoCabeza(sueter), Tono::hex(0xa7f9da), Tono::hex(0xffffff));
    k.agregar("calcetines", "calcetines", 24, 0, calcetines, Tono::hex(0xf4fcdd), Tono::hex(0xffffff));
    k.agregar("zapatos", "zapatos", 24, 0, zapatos, Tono::hex(0xd67787), Tono::hex(0xffffff));
}

}  // namespace lirabelle
