// Clothes: the cloth toolkit every garment family draws with, and the registration of
// the garment sheets in store order. The garments themselves are drawn by family in
// gen_ropa_camisetas.cpp, gen_ropa_vestidos.cpp, gen_ropa_faldas.cpp,
// gen_ropa_abrigos.cpp and gen_ropa_calzado.cpp.
#include "gen_ropa.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

namespace ropa {

// Sets layer, colour, shadow offset and shine, and leaves grosor at the Estilo default, so cloth
// drawn through here keeps one common outline width.
Pincel::Estilo tela(int capa, Tono t) {
    Pincel::Estilo e;
    e.relleno = t;
    e.capaRelleno = capa;
    e.sombraX = 7;
    e.sombraY = -5;
    e.brillo = 0.25;
    return e;
}

// Places n buttons downwards from y0, since y grows upwards in these drawings: y0 = 500 and paso =
// 40 give 500, 460, 420. An n of zero or less draws nothing.
void botones(Pincel& p, double x, double y0, int n, double paso, Tono t) {
    for (int k = 0; k < n; ++k) {
        Pincel::Estilo e;
        e.relleno = t;
        e.capaRelleno = 1;
        e.grosor = 2.5;
        e.brillo = 0.5;
        p.forma(Pincel::circulo(x, y0 - k * paso, 6), e);
    }
}

// Catmull-Rom through all of the points gives the soft cloth edge.
Camino prenda(const std::vector<Punto>& lado, const std::vector<Punto>& bajo, const std::vector<Punto>& arriba) {
    // The points must run once round the outline: lado down the right side, bajo from right to
    // left, the mirrored side back up, then arriba from left to right. A list in another order
    // makes the curve cross itself.
    std::vector<Punto> q = lado;
    q.insert(q.end(), bajo.begin(), bajo.end());
    // Walks lado backwards with x negated, so callers describe just the right half. The signed
    // index lets the loop end below zero, and an empty lado adds nothing.
    for (int i = static_cast<int>(lado.size()) - 1; i >= 0; --i) q.push_back({-lado[i].x, lado[i].y});
    q.insert(q.end(), arriba.begin(), arriba.end());
    return Pincel::curva(q);
}

// Returns 2n + 1 points from x0 to -x0, which for a positive x0 is the right-to-left order prenda
// expects of bajo. n must be at least 1, because it is a divisor.
std::vector<Punto> ondas(double x0, double y, int n, double alto) {
    std::vector<Punto> q;
    for (int k = 0; k <= 2 * n; ++k) {
        // With x0 = 100 and n = 2 the x values are 100, 50, 0, -50, -100. With alto = 20 the
        // heights alternate between y + 20 and y - 7, so both ends are high points.
        double x = x0 - 2 * x0 * k / (2.0 * n);
        q.push_back({x, k % 2 ? y - alto * 0.35 : y + alto});
    }
    return q;
}

// y0 is the upper limit and y1 the lower one; the loops climb from y1 and draw nothing if the two
// are swapped. Zero or a negative tipo leaves the cloth plain, and larger values wrap round, so 6
// gives hearts and 7 gives dots again.
void estampado(Pincel& p, const Camino& c, int tipo, double y0, double y1) {
    if (tipo <= 0) return;
    // The patterns below cover a fixed span of about -300 to 300 whatever the garment's width, and
    // the last row may pass y0, so they rely on being confined to c.
    p.dentro(c, [&] {
        const Tono claro = Tono::hex(0xffffff, 0.6), oscuro = Pincel::TINTA.alfa(0.16);
        switch (tipo % 6) {
            case 1:  // polka dots
                // Odd rows shift by 22, half the spacing, to stagger the dots. Rows start 20 above
                // y1, so the division gives 0.45, 1.45 and so on, well away from a rounding edge.
                for (double y = y1 + 20; y < y0; y += 44)
                    for (double x = -300 + (int((y - y1) / 44) % 2) * 22; x < 300; x += 44) p.pintar(Pincel::circulo(x, y, 8), claro, 1);
                break;
            case 2:  // stripes
                for (double y = y1 + 14; y < y0; y += 42) p.pintar(Pincel::rect(-320, y, 640, 14), claro, 1);
                break;
            case 3:  // plaid
                for (double y = y1 + 10; y < y0; y += 60) p.pintar(Pincel::rect(-320, y, 640, 22), claro, 1);
                for (double x = -300; x < 300; x += 60) p.pintar(Pincel::rect(x, y1, 22, y0 - y1), claro, 1);
                // The thin dark line falls in the gap between pale bands: the first band covers y1
                // + 10 to y1 + 32, the line starts at y1 + 40, and the next band starts at y1 +
                // 70.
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

// Everything is measured from the knot at (x, y) and scaled by s. The knot goes last so that it
// covers the point where loops and tails meet.
void lazo(Pincel& p, double x, double y, double s, Tono t) {
    p.formaEn(Pincel::curva({{x, y}, {x - 30 * s, y + 18 * s}, {x - 34 * s, y - 16 * s}}), 1, t);
    p.formaEn(Pincel::curva({{x, y}, {x + 30 * s, y + 18 * s}, {x + 34 * s, y - 16 * s}}), 1, t);
    p.formaEn(Pincel::poligono({{x - 4 * s, y - 2 * s}, {x - 16 * s, y - 34 * s}, {x - 4 * s, y - 30 * s}}), 1, t);
    p.formaEn(Pincel::poligono({{x + 4 * s, y - 2 * s}, {x + 16 * s, y - 34 * s}, {x + 4 * s, y - 30 * s}}), 1, t);
    p.formaEn(Pincel::circulo(x, y, 7 * s), 1, t);
}

void hombreras(Pincel& p, double ancho, double y, int capa, Tono t) {
    // The sign l mirrors each x and also the fold's bend, so both shoulders match. The top stays
    // near 616 while ancho pushes the outer edge out: 40 puts it at 162.
    for (double l : {-1.0, 1.0}) {
        p.forma(Pincel::curva({{l * 92, 616}, {l * (112 + ancho * 0.5), 606}, {l * (122 + ancho), y + 10}, {l * (118 + ancho * 0.6), y - 8},
                               {l * 96, y + 4}}), tela(capa, t));
        p.pliegue({l * 104, 596}, {l * (110 + ancho * 0.5), y + 8}, l * 3);
    }
}

// punta is the height of the V's tip; the stripes and the bow are placed from it, so they follow a
// deeper or shallower neckline. The bow is drawn last, over the stripe ends.
void cuelloMarinero(Pincel& p, double punta, Tono cinta) {
    p.formaEn(Pincel::poligono({{-34, 632}, {-110, 604}, {-104, 572}, {0, punta}, {104, 572}, {110, 604}, {34, 632}, {0, 606}}), 1,
              BLANCO);
    p.trazar(Pincel::abierta({{-98, 586}, {-6, punta + 18}}), 4, 1, Tono::hex(0x5a7bd8));
    p.trazar(Pincel::abierta({{98, 586}, {6, punta + 18}}), 4, 1, Tono::hex(0x5a7bd8));
    lazo(p, 0, punta + 4, 0.8, cinta);
}

void motivo(Pincel& p, int m, double cx, double cy, double s) {
    Pincel::Estilo e;
    e.capaRelleno = 1;
    e.grosor = 2.5;
    // Values from 8 up repeat the set. 7 reaches the default disc, as does a negative m that is
    // not a multiple of 8.
    switch (m % 8) {
        case 0: e.relleno = Tono::hex(0xff6f91); p.forma(Pincel::corazon(cx, cy, 14 * s), e); break;
        case 1: e.relleno = Tono::hex(0xffe27a); p.forma(Pincel::estrella(cx, cy, 16 * s, 7 * s, 5), e); break;
        case 2: e.relleno = Tono::hex(0xff5a6a);  // nurse cross
            p.forma(Pincel::poligono({{cx - 5 * s, cy + 16 * s}, {cx + 5 * s, cy + 16 * s}, {cx + 5 * s, cy + 5 * s}, {cx + 16 * s, cy + 5 * s},
                                      {cx + 16 * s, cy - 5 * s}, {cx + 5 * s, cy - 5 * s}, {cx + 5 * s, cy - 16 * s}, {cx - 5 * s, cy - 16 * s},
                                      {cx - 5 * s, cy - 5 * s}, {cx - 16 * s, cy - 5 * s}, {cx - 16 * s, cy + 5 * s}, {cx - 5 * s, cy + 5 * s}}), e);
            break;
        case 3: e.relleno = Tono::hex(0xdfe3ea);  // spikes
            // Spacing and height scale with s but the half-width stays 7, so bases 14 wide sit 18
            // apart at s = 1 and begin to overlap below about 0.78.
            for (int k = -1; k <= 1; ++k) p.forma(Pincel::poligono({{cx + k * 18 * s - 7, cy}, {cx + k * 18 * s + 7, cy}, {cx + k * 18 * s, cy + 18 * s}}), e);
            break;
        case 4: p.trazar(Pincel::abierta({{cx - 30 * s, cy}, {cx - 10 * s, cy + 10 * s}, {cx + 10 * s, cy - 10 * s}, {cx + 30 * s, cy}}), 5, 1, Tono::hex(0x7ff6ff));  // neon
            break;
        case 5: e.relleno = Tono::hex(0xffffff); p.forma(Pincel::estrella(cx, cy, 14 * s, 10 * s, 12), e); break;  // ruffle rosette
        case 6: e.relleno = Tono::hex(0xb9f29a); p.forma(Pincel::curva({{cx, cy + 16 * s}, {cx + 12 * s, cy}, {cx, cy - 16 * s}, {cx - 12 * s, cy}}), e); break;
        default: e.relleno = Tono::hex(0xc7a3ff); p.forma(Pincel::circulo(cx, cy, 10 * s), e); break;
    }
}

// c and h are half-widths at the waist y0 and the hem y1, and curva pushes the middle of the side
// outwards: c = 60, h = 140 and curva = 10 give 110 there. A custom hem must run from right to
// left, as ondas returns it.
Camino faldon(double y0, double c, double y1, double h, double curva, std::vector<Punto> hem) {
    const double m = (y0 + y1) / 2;
    std::vector<Punto> lado = {{c, y0}, {(c + h) / 2 + curva, m}, {h, y1}};
    // An empty hem means a plain one that sags 10 units below y1 at the centre.
    if (hem.empty()) hem = {{h * 0.5, y1 - 8}, {0, y1 - 10}, {-h * 0.5, y1 - 8}};
    return prenda(lado, hem, {{0, y0 + 2}});
}

// Takes the same measurements as faldon so the folds fan out with the skirt. It draws n - 1 of
// them, skipping the side edges: n = 4, c = 60 and h = 140 start at -30, 0, 30 and end at -70, 0,
// 70.
void pliegues(Pincel& p, double y0, double c, double y1, double h, int n) {
    for (int k = 1; k < n; ++k) {
        double t = double(k) / n;
        p.pliegue({-c + 2 * c * t, y0 - 24}, {-h + 2 * h * t, y1 + 20}, 0);
    }
}

}  // namespace ropa

// The order of these calls is the order of registration, so moving a line moves its sheet. The two
// names need not match, as manga with mangaI shows.
void registrarRopa(Catalogo& k) {
    using namespace ropa;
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
