// Clothes: shirts ("camiseta"), corsets, dresses ("vestido"), sleeves ("manga"), short
// and long skirts, trousers ("pantalon"), overskirts ("faldilla"), sweaters ("sueter"),
// socks ("calcetines") and shoes ("zapatos"). Every garment follows the body's
// silhouette drawn a little wider than the broadest body shape, so it fits all of them.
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

void camiseta(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const int tema = it.compra ? temaCamiseta(it.indice) : -1;
    const int estilos[] = {8, 4, 2, 0, 1, 7, 5, 0, 6, 0, 0, 0};
    // Within a pack every shirt has a cut of its own; the theme's details mark the pack.
    const int estilo = it.compra ? (estilos[tema] + it.indice * 2) % 9 : it.indice % 9;
    double bajo = 372 + az.entre(-6, 10), hombro = 110, escote = 606, vuelo = az.entre(0, 16);
    int cuello = 0;
    if (estilo == 3) bajo = 470;            // crop top
    if (estilo == 4) hombro = 96;           // tank top
    if (estilo == 1 || estilo == 6) cuello = 1;
    if (estilo == 7) escote = 640;          // turtleneck
    if (estilo == 8) escote = 570, hombro = 104;
    Camino c = torso(escote, hombro, bajo, vuelo, cuello);
    if (estilo == 5) {  // hoodie: the hood behind the neck
        p.forma(Pincel::curva({{-70, 600}, {-80, 660}, {0, 676}, {80, 660}, {70, 600}}), tela());
    }
    p.forma(c, tela());
    p.pliegue({-60, bajo + 40}, {-40, 470}, 6);
    p.pliegue({60, bajo + 40}, {44, 480}, -6);
    switch (estilo) {
        case 0: break;
        case 1:  // sailor collar
            p.formaEn(Pincel::poligono({{-36, 628}, {36, 628}, {0, 560}}), 1, Tono::hex(0x9fc4ff));
            p.formaEn(Pincel::curva({{-8, 565}, {-26, 545}, {-6, 540}, {0, 552}, {6, 540}, {26, 545}, {8, 565}}), 1, Tono::hex(0xff6f91));
            break;
        case 2: p.linea(Pincel::abierta({{0, 604}, {0, bajo}}), 3); botones(p, 10, 586, 5, 40); break;
        case 3: p.pliegue({-80, 480}, {80, 480}, 0); break;
        case 4: p.pliegue({-30, 600}, {-60, 520}, 6); break;
        case 5: p.formaEn(Pincel::rect(-56, bajo + 16, 112, 54, 14), 1); break;  // pocket
        case 6: p.dentro(c, [&] { for (int k = 0; k < 4; ++k) p.pintar(Pincel::rect(-120, 560.0 - k * 50, 240, 16), Tono::hex(0x9fc4ff, 0.55), 1); }); break;
        case 7: for (int k = -2; k <= 2; ++k) p.pliegue({k * 12.0, 640}, {k * 12.0, 610}, 0); break;
        default: p.formaEn(Pincel::curva({{-104, 600}, {0, 585}, {104, 600}, {100, 560}, {0, 548}, {-100, 560}}), 1, BLANCO); break;
    }
    if (it.compra) detallesTema(p, tema, bajo, it.indice);
    else if (it.indice >= 9) motivo(p, it.indice, -40, 540, 0.8);
}

void corset(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    double arriba = estilo == 2 ? 560 : 520, abajo = estilo == 3 ? 360 : 400;
    Camino c = Pincel::curva({{-96, arriba}, {-84, 470}, {-96, abajo}, {0, abajo - 16}, {96, abajo}, {84, 470}, {96, arriba}, {0, arriba + (estilo == 4 ? 30 : -10)}});
    p.forma(c, tela());
    for (int k = 0; k < 4; ++k) {  // lacing
        double y = arriba - 24 - k * (arriba - abajo - 30) / 4;
        p.linea(Pincel::abierta({{-14, y}, {14, y - 18}}), 2.5);
        p.linea(Pincel::abierta({{14, y}, {-14, y - 18}}), 2.5);
    }
    for (double l : {-1.0, 1.0}) p.pliegue({l * 50, arriba - 10}, {l * 50, abajo + 10}, l * 4);
    if (estilo == 1 || estilo == 5) p.formaEn(Pincel::curva({{-20, arriba + 4}, {-44, arriba + 24}, {-44, arriba - 14}, {0, arriba - 4}, {44, arriba - 14}, {44, arriba + 24}, {20, arriba + 4}}), 1, ROSA);
    if (it.indice >= 6) botones(p, 0, arriba - 30, 3, 40, ORO);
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

void faldaCorta(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    double largo = 140 + (it.indice / 6) * 14, vuelo = estilo == 3 ? 10 : 50 + (it.indice % 3) * 15;
    if (estilo == 5) {  // tutu: layers of scallops
        for (int k = 0; k < 3; ++k) falda(p, 90, 110 - k * 20, 90 - k * 10, 2);
    } else {
        falda(p, 90, largo, vuelo, estilo);
    }
    if (estilo == 4) p.formaEn(Pincel::curva({{-20, 430}, {-50, 455}, {-50, 410}, {0, 426}, {50, 410}, {50, 455}, {20, 430}}), 1, ROSA);
}

void faldaLarga(Pincel& p, const Item& it) {
    const int estilo = it.indice % 5;
    double largo = 420 + (it.indice % 3) * 40, vuelo = 80 + (it.indice / 5) * 25;
    Camino forma = falda(p, 90, largo, vuelo, estilo == 2 ? 2 : (estilo == 1 ? 1 : 0));
    if (estilo == 3) p.dentro(forma, [&] { for (int k = 0; k < 3; ++k) p.pintar(Pincel::rect(-300, 436 - largo + 30 + k * 26.0, 600, 10), Tono::hex(0xffffff, 0.6), 1); });
    if (estilo == 4) p.formaEn(Pincel::curva({{-(90 + vuelo), 436 - largo + 40}, {0, 436 - largo + 20}, {90 + vuelo, 436 - largo + 40}, {90 + vuelo + 6, 436 - largo - 4}, {0, 436 - largo - 20}, {-(90 + vuelo + 6), 436 - largo - 4}}), 1, BLANCO);
}

void faldilla(Pincel& p, const Item& it) {
    const int estilo = it.indice % 5;
    const int variante = it.indice / 5;  // plain, with a bow, buttons, lace, hearts
    Pincel::Estilo e = tela(0);
    switch (estilo) {
        case 0: falda(p, 92, 70, 40, 2, 0); break;                        // peplum
        case 1: p.forma(Pincel::curva({{-60, 440}, {60, 440}, {70, 280}, {0, 266}, {-70, 280}}), e);  // apron
            p.formaEn(Pincel::rect(-30, 360, 60, 40, 8), 0);
            break;
        case 2: p.forma(Pincel::rect(-94, 420, 188, 26, 6), e);           // belt with a pouch
            p.forma(Pincel::rect(40, 360, 50, 60, 10), e);
            break;
        case 3: p.forma(Pincel::rect(-94, 418, 188, 30, 8), e);           // sash and bow
            p.forma(Pincel::curva({{60, 434}, {20, 470}, {16, 400}}), e);
            p.forma(Pincel::curva({{60, 434}, {110, 470}, {112, 400}}), e);
            p.forma(Pincel::curva({{54, 420}, {40, 340}, {70, 350}}), e);
            break;
        default: falda(p, 92, 90, 90, 1, 0); break;                       // pleated overskirt
    }
    if (variante == 1) {
        p.forma(Pincel::curva({{-70, 430}, {-100, 456}, {-100, 404}}), tela(0, ROSA));
        p.forma(Pincel::curva({{-70, 430}, {-40, 456}, {-40, 404}}), tela(0, ROSA));
    }
    if (variante == 2) for (int k = -1; k <= 1; ++k) p.forma(Pincel::circulo(k * 40.0, 432, 7), tela(0, ORO));
    if (variante == 3) for (int k = 0; k < 9; ++k) p.forma(Pincel::circulo(-88 + k * 22.0, 414, 8), tela(0, BLANCO));
    if (variante >= 4) for (int k = -1; k <= 1; k += 2) p.forma(Pincel::corazon(k * 60.0, 432, 10), tela(0, Tono::hex(0xff8fb1)));
}

void pantalon(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    const int variante = it.indice / 6;  // straight, flared, cuffed, side stripes
    const double bajos[] = {-96, 280, 120, -96, 200, -60};
    double bajo = bajos[estilo], ancho = estilo == 3 ? 80 : (estilo == 5 ? 70 : 58);
    if (variante == 1) ancho += bajo < 100 ? 34 : 14;
    for (double l : {-1.0, 1.0}) {
        std::vector<Punto> q = {{l * 2, 446}, {l * 100, 446}, {l * 104, 380}, {l * (ancho + 30), (bajo + 380) / 2},
                                {l * (ancho + 18), bajo}, {l * 6, bajo}, {l * 8, (bajo + 330) / 2}, {l * 3, 330}};
        Camino pierna = Pincel::poligono(q);
        p.forma(pierna, tela());
        p.pliegue({l * 50, 300}, {l * 44, std::max(bajo + 20, 150.0)}, l * 4);
        if (variante == 2) p.formaEn(Pincel::rect(l > 0 ? 4 : -(ancho + 22), bajo - 4, ancho + 18, 30, 6), 1, Pincel::BASE);
        if (variante == 3) p.dentro(pierna, [&] { p.pintar(Pincel::rect(l > 0 ? ancho + 2 : -(ancho + 26), bajo, 24, 460), Tono::hex(0xffffff, 0.7), 1); });
    }
    p.formaEn(Pincel::rect(-104, 420, 208, 28, 6), 1, Tono::hex(0xffffff));
    if (estilo == 4) for (double l : {-1.0, 1.0}) p.formaEn(Pincel::rect(l * 60 - 20, 360, 40, 40, 6), 1);
    if (estilo == 2 || estilo == 5) p.formaEn(Pincel::rect(-6, 420, 12, 28, 3), 1, Tono::hex(0xf6d77a));
}

void vestido(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    double largo = estilo < 3 ? 170 + estilo * 40 : 420;
    double vuelo = 60 + (it.indice / 6) * 20;
    falda(p, 92, largo, vuelo, estilo == 2 || estilo == 5 ? 2 : 0);
    p.forma(torso(estilo == 4 ? 560 : 604, estilo == 3 ? 98 : 108, 430, 0, estilo == 1 ? 1 : 0), tela());
    if (estilo == 0 || estilo == 5) p.formaEn(Pincel::curva({{-104, 600}, {0, 580}, {104, 600}, {100, 566}, {0, 552}, {-100, 566}}), 1, BLANCO);
    if (estilo == 3) p.formaEn(Pincel::rect(-96, 424, 192, 22, 6), 1, ROSA);
    botones(p, 0, 560, estilo == 2 ? 3 : 0, 40);
}

// Sleeves: drawn for the figure's right arm (the left of the screen); the other side
// shows the same picture mirrored.
void manga(Pincel& p, const Item& it) {
    const int estilo = it.indice % 8;
    const double fines[] = {520, 520, 460, 384, 384, 384, 470, 384};
    double fin = fines[estilo];
    double ext = estilo == 1 ? 30 : (estilo == 4 ? 26 : 10);
    auto brazo = [&](double y) {  // outer and inner edge of the arm at height y (negative x)
        double t = (600 - y) / 240;
        return std::pair<double, double>{-(110 + t * 24), -(86 + t * 18)};
    };
    auto [a0, b0] = brazo(fin);
    std::vector<Punto> q = {{-80, 612}, {-110 - ext * 0.3, 600}, {-122 - ext, 550}, {a0 - 8 - ext, fin}, {b0 + 6, fin - 4},
                            {-86, 530}, {-78, 590}};
    Camino c = (estilo == 1 || estilo == 6) ? Pincel::curva(q) : Pincel::poligono(q);
    Camino forma = Pincel::curva(q);
    p.forma(forma, tela());
    (void)c;
    p.pliegue({-100, 580}, {(a0 + b0) / 2, fin + 30}, 6);
    if (estilo == 3 || estilo == 7) p.formaEn(Pincel::rect(a0 - 8, fin - 6, (b0 - a0) + 16, 24, 6), 1, BLANCO);  // cuff
    if (estilo == 5) for (int k = 0; k < 4; ++k) p.formaEn(Pincel::circulo(a0 + k * 10.0, fin - 4, 7), 1, BLANCO);  // lace
    if (estilo == 7) p.dentro(forma, [&] { for (int k = 0; k < 4; ++k) p.pintar(Pincel::rect(-160, 560.0 - k * 44, 100, 12), Tono::hex(0xffffff, 0.6), 1); });
    if (estilo == 6) p.formaEn(Pincel::rect(a0 - 6, fin - 4, (b0 - a0) + 12, 14, 6), 1, ROSA);
    const int variante = it.indice / 8;  // plain, a frill at the opening, a heart patch
    if (variante == 1) for (int k = 0; k < 4; ++k) p.formaEn(Pincel::circulo(a0 - 2 + k * ((b0 - a0) / 3.0), fin - 2, 8), 1, Tono::hex(0xffffff));
    if (variante == 2) motivo(p, 0, (a0 + b0) / 2 + 6, (fin + 590) / 2, 0.8);
}

void sueter(Pincel& p, const Item& it) {
    const int estilo = (it.indice + (it.compra ? 2 : 0)) % 8;
    const bool holgado = (it.indice / 8) % 2 == 1;
    double bajo = estilo == 7 ? 462 : (holgado ? 300 : 350);
    double puno = holgado ? 372 : 384;
    if (estilo == 6) p.forma(Pincel::curva({{-80, 596}, {-92, 668}, {0, 690}, {92, 668}, {80, 596}}), tela());  // hood
    for (double l : {-1.0, 1.0}) {  // both sleeves, long
        if (estilo == 4) break;     // vest
        std::vector<Punto> q = {{l * 80, 616}, {l * 118, 600}, {l * (holgado ? 146 : 138), 520}, {l * 150, puno}, {l * 96, puno - 6}, {l * 92, 520}};
        p.forma(Pincel::curva(q), tela());
        p.formaEn(Pincel::rect(l > 0 ? 94 : -152, puno - 14, 58, 24, 8), 1, Pincel::BASE);
        p.pliegue({l * 112, 560}, {l * 124, 440}, l * 6);
    }
    p.forma(torso(estilo == 1 || estilo == 3 ? 560 : 610, 116, bajo, holgado ? 36 : 18, estilo == 1 ? 1 : 0), tela());
    p.formaEn(Pincel::rect(-118 - (holgado ? 18 : 0), bajo - 6, 236 + (holgado ? 36 : 0), 28, 8), 1, Pincel::BASE);  // ribbed hem
    for (int k = -5; k <= 5; ++k) p.pliegue({k * 20.0, bajo + 18}, {k * 20.0, bajo - 2}, 0);
    switch (estilo) {
        case 2: p.formaEn(Pincel::rect(-38, 598, 76, 48, 14), 1, Pincel::BASE);  // turtleneck
            for (int k = -2; k <= 2; ++k) p.pliegue({k * 12.0, 640}, {k * 12.0, 604}, 0);
            break;
        case 3: p.linea(Pincel::abierta({{0, 560}, {0, bajo}}), 3); botones(p, 12, 530, 4, 40); break;  // cardigan
        case 4: p.linea(Pincel::abierta({{-40, 610}, {0, 540}, {40, 610}}), 3); break;  // vest
        case 5: for (int k = 0; k < 3; ++k) motivo(p, 5 + k + it.indice, -50 + k * 50, 470, 0.9); break;
        case 6: p.formaEn(Pincel::rect(-60, bajo + 26, 120, 56, 16), 1, Pincel::BASE); break;  // pocket
        case 7: p.pliegue({-60, 500}, {60, 500}, 0); break;
        default: p.formaEn(Pincel::curva({{-40, 612}, {0, 596}, {40, 612}, {36, 600}, {0, 584}, {-36, 600}}), 1, Pincel::BASE); break;
    }
    if (it.compra) motivo(p, it.indice / 5 + 1, 40, 520, 1.1);
}

void calcetines(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    const double tops[] = {-60, 150, 260, 150, -20, 260};
    double top = tops[estilo];
    for (double l : {-1.0, 1.0}) {
        std::vector<Punto> q = {{l * 8, top}, {l * (top > 200 ? 82 : (top > 100 ? 66 : 58)), top}, {l * 60, -96}, {l * 68, -118},
                                {l * 60, -134}, {l * 12, -134}, {l * 6, -112}};
        Camino media = Pincel::curva(q);
        p.forma(media, tela());
        if (estilo == 3) p.dentro(media, [&] { for (int k = 0; k < 8; ++k) p.pintar(Pincel::rect(l > 0 ? 4 : -90, top - 30 - k * 50.0, 86, 18), Tono::hex(0xffffff, 0.65), 1); });
        if (estilo == 4 || estilo == 5) for (int k = 0; k < 4; ++k) p.formaEn(Pincel::circulo(l * (16 + k * 16), top, 9), 1, BLANCO);
        p.formaEn(Pincel::rect(l > 0 ? 8 : -88, top - 14, 80, 16, 6), 1, Pincel::BASE);
        const int variante = it.indice / 6;  // plain, a heart, a second band, a bow
        if (variante == 1) motivo(p, 0, l * 40, std::min(top, 100.0) - 60, 0.8);
        if (variante == 2) p.formaEn(Pincel::rect(l > 0 ? 8 : -88, top - 40, 80, 12, 5), 1, Tono::hex(0xffffff));
        if (variante == 3) {
            p.formaEn(Pincel::curva({{l * 44, top - 6}, {l * 24, top + 14}, {l * 22, top - 24}}), 1, Tono::hex(0xffb7cf));
            p.formaEn(Pincel::curva({{l * 44, top - 6}, {l * 64, top + 14}, {l * 66, top - 24}}), 1, Tono::hex(0xffb7cf));
        }
    }
}

void zapatos(Pincel& p, const Item& it) {
    const int estilo = it.indice % 6;
    const int variante = it.indice / 6;  // plain, platform, pompom, star buckle
    const double y0 = -110;
    for (double l : {-1.0, 1.0}) {
        double alto = estilo == 2 ? 110 + variante * 20 : (estilo == 5 ? 50 : 20);
        std::vector<Punto> q = {{l * 6, y0 + alto}, {l * 64, y0 + alto}, {l * 70, y0 - 8}, {l * 80, y0 - 22},
                                {l * 70, y0 - 30}, {l * 6, y0 - 30}, {l * 2, y0 - 8}};
        p.forma(Pincel::curva(q), tela());
        double suela = variante == 1 ? 22 : 10;
        p.formaEn(Pincel::rect(l > 0 ? 0 : -84, y0 - 22 - suela, 84, suela, 4), 1, Tono::hex(0xf2e6e0));  // sole
        if (variante == 2) p.formaEn(Pincel::circulo(l * 40, y0 + alto + 4, 14), 1, Tono::hex(0xffffff));
        if (variante == 3) p.formaEn(Pincel::estrella(l * 44, y0 + 6, 11, 5, 5), 1, Tono::hex(0xf6d77a));
        switch (estilo) {
            case 0: p.formaEn(Pincel::rect(l > 0 ? 10 : -62, y0 + 2, 52, 10, 4), 1, Tono::hex(0x6b4a44)); break;  // strap
            case 1: for (int k = 0; k < 3; ++k) p.linea(Pincel::abierta({{l * (20 + k * 12.0), y0 + 10}, {l * (28 + k * 12.0), y0 - 2}}), 2.5); break;  // laces
            case 2: p.pliegue({l * 30, y0 + 100}, {l * 34, y0 + 10}, 2); break;  // boots
            case 3: p.formaEn(Pincel::curva({{l * 30, y0 + 8}, {l * 12, y0 + 24}, {l * 14, y0 - 6}, {l * 36, y0 + 2}, {l * 58, y0 - 6}, {l * 60, y0 + 24}}), 1, ROSA); break;  // bow
            case 4: p.formaEn(Pincel::elipse(l * 52, y0 + 20, 10, 24), 1, BLANCO); p.formaEn(Pincel::elipse(l * 30, y0 + 22, 10, 26), 1, BLANCO); break;  // bunny slippers
            default: p.formaEn(Pincel::rect(l > 0 ? 8 : -70, y0 + 34, 62, 12, 5), 1, ORO); break;
        }
    }
}

}  // namespace

void registrarRopa(Catalogo& k) {
    auto agregar = [&](const char* hoja, const char* objeto, int n, int compra, DibujoItem d, Tono t0, Tono t1) {
        Categoria c;
        c.hoja = hoja;
        c.objeto = objeto;
        c.cantidad = n;
        c.compra = compra;
        c.dibujo = std::move(d);
        c.tinte0 = t0;
        c.tinte1 = t1;
        k.agregar(c);
    };
    agregar("camiseta", "camiseta", 24, 45, camiseta, Tono::hex(0xa7dff9), Tono::hex(0xffffff));
    agregar("corset", "corset", 24, 0, corset, Tono::hex(0xd67787), Tono::hex(0xffffff));
    agregar("vestido", "vestido", 24, 0, vestido, Tono::hex(0xc696ff), Tono::hex(0xffffff));
    agregar("manga", "mangaI", 24, 0, manga, Tono::hex(0xa7dff9), Tono::hex(0xffffff));
    agregar("faldaCorta", "faldaCorta", 24, 0, faldaCorta, Tono::hex(0xff96f4), Tono::hex(0xffffff));
    agregar("faldaLarga", "faldaLarga", 20, 0, faldaLarga, Tono::hex(0x96a9ff), Tono::hex(0xffffff));
    agregar("pantalon", "pantalon", 24, 0, pantalon, Tono::hex(0x7f93c9), Tono::hex(0xffffff));
    agregar("faldilla", "faldilla", 24, 0, faldilla, Tono::hex(0xffdd35), {});
    agregar("sueter", "sueter", 24, 20, sueter, Tono::hex(0xa7f9da), Tono::hex(0xffffff));
    agregar("calcetines", "calcetines", 24, 0, calcetines, Tono::hex(0xf4fcdd), Tono::hex(0xffffff));
    agregar("zapatos", "zapatos", 24, 0, zapatos, Tono::hex(0xd67787), Tono::hex(0xffffff));
}

}  // namespace lirabelle
