// Hair and what grows from the head or back: front hair ("cabelloFrente"), back hair
// ("cabelloAtras"), pigtails ("colitas"), locks ("mechones"), horns ("cuernos") and wings
// ("alas"). Hair is drawn as overlapping locks with a shine band, in a pale cream that
// the player's tint multiplies into the hair colour.
#include <cmath>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

const Tono PELO = Tono::hex(0xf6eadb);

Pincel::Estilo estiloPelo(int capa = 0) {
    Pincel::Estilo e;
    e.relleno = PELO;
    e.capaRelleno = capa;
    e.sombraX = 0;
    e.sombraY = -8;
    e.brillo = 0.0;
    return e;
}

Camino gorroPelo(Punto o, double alto, double ancho) {
    return Pincel::curva({{o.x - ancho, o.y - 10}, {o.x - ancho + 6, o.y + 100}, {o.x - 120, o.y + 170 + alto},
                          {o.x, o.y + 196 + alto}, {o.x + 120, o.y + 170 + alto}, {o.x + ancho - 6, o.y + 100},
                          {o.x + ancho, o.y - 10}, {o.x + 120, o.y + 70}, {o.x, o.y + 90}, {o.x - 120, o.y + 70}});
}

// The fringe: its lower edge from the left temple to the right one (in units from the
// head's origin), closed over the crown. `afilado` keeps the corners of the edge sharp
// (cut or spiky fringes); otherwise the edge is one smooth curve.
Camino flequillo(Punto o, const std::vector<Punto>& borde, bool afilado, double alto) {
    std::vector<Punto> b;
    for (const Punto& q : borde) b.push_back({o.x + q.x, o.y + q.y});
    return [b, afilado, o, alto](cairo_t* cr) {
        if (afilado) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, b[0].x, b[0].y);
            for (size_t i = 1; i < b.size(); ++i) cairo_line_to(cr, b[i].x, b[i].y);
        } else {
            Pincel::abierta(b)(cr);
        }
        const Punto d = b.back(), iz = b.front();
        cairo_curve_to(cr, d.x + 10, d.y + 90, o.x + 150, o.y + 176 + alto, o.x, o.y + 190 + alto);
        cairo_curve_to(cr, o.x - 150, o.y + 176 + alto, iz.x - 10, iz.y + 90, iz.x, iz.y);
        cairo_close_path(cr);
    };
}

// Strand lines from the crown down to every notch of the fringe's edge.
void hebras(Pincel& p, Punto o, const std::vector<Punto>& borde, double alto) {
    for (size_t i = 1; i + 1 < borde.size(); ++i) {
        const Punto& q = borde[i];
        if (q.y <= borde[i - 1].y || q.y <= borde[i + 1].y) continue;
        double arriba = std::min(o.y + 170 + alto, o.y + q.y + 70);
        p.pliegue({o.x + q.x * 0.55, arriba}, {o.x + q.x, o.y + q.y + 6}, q.x * 0.05);
    }
}

// Tips along the edge: `n` locks between x0 and x1, their points on the line from y0 to
// y1 and the notches between them `hondo` units higher.
void puntas(std::vector<Punto>& b, int n, double x0, double y0, double x1, double y1, double hondo, Azar* az = nullptr) {
    for (int k = 0; k <= 2 * n; ++k) {
        double t = double(k) / (2 * n);
        double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        if (k % 2) y += hondo * (az ? az->entre(0.5, 1.3) : 1.0);
        if (az && k % 2 == 0) y -= az->entre(0, 18);
        b.push_back({x, y});
    }
}

// The locks at the sides of the face, down to `fin` (units below the head's origin).
void mechonesLado(Pincel& p, Punto o, double ancho, double fin, double vuelta) {
    for (double l : {-1.0, 1.0}) {
        p.mechon({o.x + l * (ancho - 22), o.y + 100}, {o.x + l * (ancho - 4 + vuelta), o.y + fin}, 64, l * 12);
        p.mechon({o.x + l * (ancho - 50), o.y + 70}, {o.x + l * (ancho - 44 - vuelta * 0.5), o.y + fin + 50}, 40, -l * 8);
    }
}

void cabelloFrente(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = it.indice % 12;
    const int v = it.indice / 12;
    const double volumen = estilo == 9 ? 0 : az.entre(0, 12) + v * 4;
    const double ancho = (estilo == 9 ? 178 : 186) + volumen;
    // Side locks: none, to the ears, the chin, the shoulders or the chest.
    const double FINES[] = {0, 20, -150, -300, -450};
    const int LARGOS[3] = {2, 4, 1};
    int largo = LARGOS[(v + estilo) % 3];
    if (estilo == 9) largo = 0;
    if (estilo == 6) largo = v == 1 ? 4 : 3;

    Camino cap = gorroPelo(o, volumen, ancho);
    p.forma(cap, estiloPelo());
    if (estilo == 6) {
        // Hime cut: sidelocks cut straight at the cheek, longer hair behind them.
        if (largo == 4) mechonesLado(p, o, ancho, -430, 0);
        for (double l : {-1.0, 1.0}) {
            std::vector<Punto> q = {{o.x + l * 130, o.y + 80}, {o.x + l * (ancho + 4), o.y + 60},
                                    {o.x + l * (ancho + 8), o.y - 170}, {o.x + l * 126, o.y - 170}};
            p.forma(Pincel::poligono(q), estiloPelo());
            for (int k = 1; k < 3; ++k) p.pliegue({o.x + l * (130 + k * 20.0), o.y + 40}, {o.x + l * (128 + k * 20.0), o.y - 160}, 0);
        }
    } else if (estilo == 9) {
        // Pixie: short pointed sideburns in front of the ears.
        for (double l : {-1.0, 1.0}) p.mechon({o.x + l * (ancho - 30), o.y + 110}, {o.x + l * (ancho - 18), o.y - 40}, 52, -l * 10);
    } else if (largo > 0) {
        mechonesLado(p, o, ancho, FINES[largo], estilo == 5 ? 16 : (estilo == 3 ? 10 : 0));
        if (estilo == 5)  // waves down the long locks
            for (double l : {-1.0, 1.0})
                for (double y = 40; y > FINES[largo] * 0.6; y -= 70) p.pliegue({o.x + l * (ancho - 40), o.y + y}, {o.x + l * (ancho - 6), o.y + y - 40}, l * 14);
    }

    std::vector<Punto> b;
    bool afilado = false;
    const double w = ancho - 8;
    switch (estilo) {
        case 0:  // straight blunt bangs
            afilado = true;
            b = {{-w, 40}, {-w + 14, 54}};
            for (int k = 0; k <= 8; ++k) b.push_back({-w + 30 + k * (2 * w - 60) / 8, 52.0 + (k % 2 ? 10 : 0)});
            b.push_back({w - 14, 54});
            b.push_back({w, 40});
            break;
        case 1:  // side-swept towards the right
            b = {{-w, 90}, {-w + 40, 130}};
            puntas(b, 4, -110, 120, w - 10, 6, 34);
            b.push_back({w, 20});
            break;
        case 2:  // parted in the middle
            b = {{-w, 10}, {-w + 30, 24}};
            puntas(b, 2, -130, 34, -14, 122, 22);
            b.push_back({0, 150});
            puntas(b, 2, 14, 122, 130, 34, 22);
            b.push_back({w - 30, 24});
            b.push_back({w, 10});
            break;
        case 3:  // curtain bangs: a centre part, the locks sweeping out past the eyes
            b = {{-w, -50}, {-w + 24, -60}, {-136, -10}, {-100, 52}, {-56, 100}, {-18, 130}, {0, 146},
                 {18, 130}, {56, 100}, {100, 52}, {136, -10}, {w - 24, -60}, {w, -50}};
            break;
        case 4:  // spiky
            afilado = true;
            b = {{-w, 30}};
            puntas(b, 6, -w + 20, 30, w - 20, 30, 90);
            b.push_back({w, 30});
            for (size_t i = 1; i + 1 < b.size(); i += 2) b[i].y -= 10 + 14 * std::abs(b[i].x) / w;
            break;
        case 5:  // wavy, rounded locks
            b = {{-w, 40}};
            for (int k = 0; k <= 10; ++k) b.push_back({-w + 16 + k * (2 * w - 32) / 10, (k % 2 ? 92.0 : 50.0) + std::abs(k - 5) * 3.0});
            b.push_back({w, 40});
            break;
        case 6:  // hime: a heavy blunt fringe
            afilado = true;
            b = {{-w, 50}, {-w + 10, 62}};
            for (int k = 0; k <= 6; ++k) b.push_back({-w + 40 + k * (2 * w - 80) / 6, 62.0 + (k % 2 ? 6 : 0)});
            b.push_back({w - 10, 62});
            b.push_back({w, 50});
            break;
        case 11:  // messy
            afilado = true;
            b = {{-w, 30}};
            puntas(b, 7, -w + 10, 40, w - 10, 30, 50, &az);
            b.push_back({w, 30});
            break;
        case 8:  // one eye covered by a long sweep
            b = {{-w, 96}, {-130, 124}, {-70, 114}, {-20, 80}, {16, 34}, {40, -20}, {70, -70}, {110, -96}, {150, -80}, {w - 6, -40}, {w, 0}};
            break;
        case 9:  // short pixie fringe, high on the forehead
            afilado = true;
            b = {{-w + 10, 100}};
            puntas(b, 5, -w + 30, 96, w - 40, 70, 34, &az);
            b.push_back({w - 10, 90});
            break;
        case 10:  // swept to the left, a long lock over the cheek
            b = {{-w, -80}, {-w + 20, -96}, {-150, -60}};
            puntas(b, 4, -120, 10, 130, 120, 30);
            b.push_back({w - 30, 130});
            b.push_back({w, 96});
            break;
        default:  // 7, see-through: thin locks with the forehead between them
            break;
    }
    if (estilo == 7) {
        const int n = 7;
        for (int k = 0; k < n; ++k) {
            double t = (k + 0.5) / n, x = o.x - 170 + t * 340;
            double punta = o.y + 40 + std::abs(t - 0.5) * 60 - (k % 2) * 14;
            p.mechon({o.x + (x - o.x) * 0.45, o.y + 180 + volumen}, {x, punta}, 44, (x - o.x) * 0.08);
        }
    } else {
        Camino fl = flequillo(o, b, afilado, volumen);
        p.forma(fl, estiloPelo());
        hebras(p, o, b, volumen);
        if (estilo == 8)  // the sweep's strands follow it over the eye
            for (int k = 0; k < 3; ++k)
                p.pliegue({o.x - 90 + k * 50.0, o.y + 160}, {o.x + 40 + k * 40.0, o.y - 20 - k * 24.0}, -16);
        p.bandaBrillo(fl, {o.x, o.y + 40}, 140 + volumen, 14);
    }
    // Extra locks: an antenna on some, strays on the messy style.
    if (estilo == 11) {
        for (int k = 0; k < 3; ++k) {
            double l = k == 1 ? 1 : -1, y = 120 + k * 30.0;
            p.mechon({o.x + l * (ancho - 44), o.y + y}, {o.x + l * (ancho + 22), o.y + y - 40}, 30, -l * 10);
        }
    }
    if (estilo != 6 && estilo != 0 && az.moneda(v == 1 ? 0.8 : 0.3)) {
        double l = az.moneda() ? 1 : -1;
        p.mechon({o.x + l * 10, o.y + 184 + volumen}, {o.x + l * 60, o.y + 250 + volumen}, 22, l * 20);
    }
    p.bandaBrillo(cap, {o.x, o.y + 40}, 140 + volumen, 14);
}

// Lock tips along the bottom of the back hair, right to left: `n` points at `fin`
// with notches `hondo` units higher between them.
void puntasAtras(std::vector<Punto>& b, Punto o, double ancho, double fin, int n, double hondo) {
    for (int k = 0; k <= 2 * n; ++k) {
        double t = double(k) / (2 * n);
        double x = o.x + ancho * (1 - 2 * t), y = fin + (k % 2 ? hondo : 0) + (k == 0 || k == 2 * n ? hondo * 0.6 : 0);
        b.push_back({x, y});
    }
}

void cola(Pincel& p, Punto raiz, double l, double largo, double ancho, double vuelo);

// The crown of the back hair, from the left side over the top to the right side.
std::vector<Punto> corona(Punto o, double ancho) {
    return {{o.x - ancho + 10, o.y + 120}, {o.x - 110, o.y + 192}, {o.x, o.y + 208}, {o.x + 110, o.y + 192},
            {o.x + ancho - 10, o.y + 120}};
}

// Lock lines down a mass of hair, from under the crown to the tips.
void rayas(Pincel& p, Punto o, double ancho, double fin, int n, double curva) {
    for (int k = 1; k < n; ++k) {
        double t = double(k) / n, x = o.x + ancho * 0.85 * (2 * t - 1);
        p.pliegue({o.x + (x - o.x) * 0.7, o.y + 40}, {x, fin + 50}, curva * (k % 2 ? 1 : -1));
    }
}

void cabelloAtras(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = it.indice % 12;
    const int v = it.indice / 12;  // the second round: longer and fuller
    const double ancho = 204 + az.entre(0, 20) + v * 16;
    const double mas = 1 + v * 0.18;
    std::vector<Punto> b = corona(o, ancho);
    auto lado = [&](double l, double y, double dx = 0) { return Punto{o.x + l * (ancho + dx), y}; };
    double fin = o.y;
    bool rayar = true;
    switch (estilo) {
        case 0: {  // bob, the ends turning in under the chin
            fin = o.y - 150 * mas;
            b.insert(b.end(), {lado(1, o.y, 6), lado(1, fin + 40, 4), {o.x + ancho - 40, fin}, {o.x + 120, fin + 30},
                               {o.x - 120, fin + 30}, {o.x - ancho + 40, fin}, lado(-1, fin + 40, 4), lado(-1, o.y, 6)});
            break;
        }
        case 1:  // long and straight, a soft even cut
        case 7: {  // hime: straight, narrower, cut perfectly level
            fin = o.y - (estilo == 1 ? 560 : 600) * (v ? 1.12 : 1);
            double dx = estilo == 7 ? -14 : 16;
            b.insert(b.end(), {lado(1, o.y - 40, dx * 0.5), lado(1, fin + 60, dx)});
            if (estilo == 7) b.insert(b.end(), {{o.x + ancho + dx - 6, fin}, {o.x + 80, fin}, {o.x - 80, fin}, {o.x - ancho - dx + 6, fin}});
            else puntasAtras(b, o, ancho + dx, fin, 8, 26);
            b.insert(b.end(), {lado(-1, fin + 60, dx), lado(-1, o.y - 40, dx * 0.5)});
            break;
        }
        case 2: {  // long waves
            fin = o.y - 620 * mas;
            b.push_back(lado(1, o.y - 20, 10));
            for (int k = 1; k <= 5; ++k) b.push_back(lado(1, o.y - 20 - k * (o.y - 20 - fin - 40) / 5, k % 2 ? 44 : 10));
            puntasAtras(b, o, ancho + 30, fin, 6, 50);
            for (int k = 5; k >= 1; --k) b.push_back(lado(-1, o.y - 20 - k * (o.y - 20 - fin - 40) / 5, k % 2 ? 44 : 10));
            b.push_back(lado(-1, o.y - 20, 10));
            break;
        }
        case 3: {  // twin-tail bases: a short nape with the bunches at the sides
            fin = o.y - 120;
            b.insert(b.end(), {lado(1, o.y + 10, -4), {o.x + 150, fin + 20}, {o.x + 60, fin}, {o.x - 60, fin},
                               {o.x - 150, fin + 20}, lado(-1, o.y + 10, -4)});
            for (double l : {-1.0, 1.0}) {
                p.forma(Pincel::circulo(o.x + l * (ancho + 6), o.y + 110, 58 * mas), estiloPelo());
                p.pliegue({o.x + l * (ancho - 20), o.y + 140}, {o.x + l * (ancho + 40), o.y + 80}, 10);
            }
            break;
        }
        case 4: {  // a single braid falling over one side behind the shoulder
            fin = o.y - 140;
            b.insert(b.end(), {lado(1, o.y, 0), {o.x + 150, fin + 10}, {o.x - 150, fin + 10}, lado(-1, o.y, 0)});
            const double l = v ? -1 : 1;
            const int n = static_cast<int>(9 * mas);
            for (int k = n - 1; k >= 0; --k) {
                double t = double(k) / n;
                Punto c{o.x + l * (120 + t * 110), o.y - 120 - t * 560 * mas};
                p.forma(Pincel::elipse(c.x, c.y, 46 - t * 10, 38), estiloPelo());
                p.pliegue({c.x - 30, c.y + 14}, {c.x + 20, c.y - 10}, 6);
            }
            // The loose end below the tie: a short tuft of three locks.
            const double ultimo = double(n - 1) / n;
            Punto cola{o.x + l * (120 + ultimo * 110), o.y - 120 - ultimo * 560 * mas - 36};
            for (double a : {-1.0, 1.0, 0.0}) p.mechon({cola.x + a * 8, cola.y + 20}, {cola.x + a * 30 + l * 6, cola.y - 70 + std::abs(a) * 12}, 34, a * 8);
            p.forma(Pincel::elipse(cola.x, cola.y + 22, 22, 12), Pincel::Estilo{Tono::hex(0xffa9c9), 1, 3, -3, 0.3, true, 3});
            break;
        }
        case 5: {  // ponytail swinging out from behind the head
            fin = o.y - 110;
            b.insert(b.end(), {lado(1, o.y, 0), {o.x + 150, fin + 10}, {o.x - 150, fin + 10}, lado(-1, o.y, 0)});
            const double l = v ? -1 : 1;
            cola(p, {o.x + l * 150, o.y + 150}, l, 560 * mas, 180, 110);
            Pincel::Estilo cinta{Tono::hex(0xffa9c9), 1, 3, -3, 0.3, true, 3};
            p.forma(Pincel::elipse(o.x + l * 150, o.y + 150, 26, 18), cinta);
            break;
        }
        case 6: {  // curly: a cloud of curls
            fin = o.y - 380 * mas;
            rayar = false;
            for (int fila = 0; fila < 5; ++fila)
                for (double l : {-1.0, 1.0}) {
                    double y = o.y + 80 - fila * (o.y + 80 - fin) / 4.5;
                    Punto c{o.x + l * (ancho + 10 - fila * 6), y};
                    p.forma(Pincel::circulo(c.x, c.y, 70), estiloPelo());
                    p.trazar([c, l](cairo_t* cr) { for (int k = 0; k < 24; ++k) { double a = k * 0.35, r = 6 + k * 1.6; double x = c.x + l * r * std::cos(a), y = c.y + r * std::sin(a); if (k == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y); } }, 3, Pincel::TODAS == p.capa() ? Pincel::TODAS : 1, Pincel::TINTA.alfa(0.6));
                }
            b.insert(b.end(), {lado(1, o.y, 10), lado(1, fin + 60, 0), {o.x, fin}, lado(-1, fin + 60, 0), lado(-1, o.y, 10)});
            break;
        }
        case 8: {  // very long and flowing, flaring out towards the tips
            fin = o.y - 880;
            b.insert(b.end(), {lado(1, o.y - 60, 14), lado(1, o.y - 400, 50), lado(1, fin + 120, 100)});
            puntasAtras(b, o, ancho + 110, fin, 10, 60);
            b.insert(b.end(), {lado(-1, fin + 120, 100), lado(-1, o.y - 400, 50), lado(-1, o.y - 60, 14)});
            break;
        }
        case 9: {  // shoulder length, the ends flipping out
            fin = o.y - 290 * mas;
            b.insert(b.end(), {lado(1, o.y - 40, 4), lado(1, fin + 70, 0), lado(1, fin + 30, 60), lado(1, fin + 10, 30)});
            puntasAtras(b, o, ancho, fin, 4, 24);
            b.insert(b.end(), {lado(-1, fin + 10, 30), lado(-1, fin + 30, 60), lado(-1, fin + 70, 0), lado(-1, o.y - 40, 4)});
            break;
        }
        case 10: {  // a bun, high or at the nape
            rayar = false;
            b.insert(b.end(), {lado(1, o.y, 0), {o.x + 150, o.y - 120}, {o.x, o.y - 140}, {o.x - 150, o.y - 120}, lado(-1, o.y, 0)});
            Punto c = v ? Punto{o.x + 150, o.y + 170} : Punto{o.x, o.y + 212};
            p.forma(Pincel::circulo(c.x, c.y, 80), estiloPelo());
            p.pliegue({c.x - 40, c.y + 40}, {c.x + 30, c.y - 30}, 14);
            p.pliegue({c.x - 50, c.y - 10}, {c.x + 10, c.y - 60}, 10);
            break;
        }
        default: {  // layered, mid-length, in two tiers of points
            fin = o.y - 400 * mas;
            b.insert(b.end(), {lado(1, o.y - 20, 10), lado(1, o.y - 200, 30), lado(1, fin + 80, 20)});
            puntasAtras(b, o, ancho + 20, fin, 7, 70);
            b.insert(b.end(), {lado(-1, fin + 80, 20), lado(-1, o.y - 200, 30), lado(-1, o.y - 20, 10)});
            break;
        }
    }
    Camino masa = Pincel::curva(b);
    p.forma(masa, estiloPelo());
    if (estilo == 11) {  // the shorter inner tier
        std::vector<Punto> c = {{o.x + ancho - 10, o.y - 100}};
        puntasAtras(c, o, ancho, o.y - 240 * mas, 6, 50);
        c.insert(c.end(), {{o.x - ancho + 10, o.y - 100}, {o.x, o.y - 60}});
        p.dentro(masa, [&] { p.forma(Pincel::curva(c), estiloPelo()); });
    }
    if (rayar) rayas(p, o, ancho, fin, estilo == 0 ? 5 : 7, estilo == 2 ? 20 : 6);
    p.bandaBrillo(masa, {o.x, o.y}, 170, 14);
}

// A full tail of hair hanging from `raiz` on side `l`: it swells out by `vuelo` and
// narrows to a few lock tips `largo` units below, with strands and a shine band.
void cola(Pincel& p, Punto raiz, double l, double largo, double ancho, double vuelo) {
    const Punto tip{raiz.x + l * vuelo * 0.6, raiz.y - largo};
    std::vector<Punto> q = {{raiz.x + l * ancho * 0.25, raiz.y + 10},
                            {raiz.x + l * (vuelo * 0.7 + ancho * 0.5), raiz.y - largo * 0.25},
                            {raiz.x + l * (vuelo + ancho * 0.35), raiz.y - largo * 0.6},
                            {tip.x + l * ancho * 0.24, tip.y + largo * 0.1},
                            {tip.x + l * ancho * 0.12, tip.y + largo * 0.02},
                            {tip.x + l * ancho * 0.02, tip.y + largo * 0.09},
                            {tip.x - l * ancho * 0.08, tip.y - largo * 0.02},
                            {tip.x - l * ancho * 0.2, tip.y + largo * 0.12},
                            {raiz.x + l * (vuelo * 0.45 - ancho * 0.3), raiz.y - largo * 0.55},
                            {raiz.x + l * (vuelo * 0.15 - ancho * 0.3), raiz.y - largo * 0.2},
                            {raiz.x - l * ancho * 0.25, raiz.y + 10}};
    Camino c = Pincel::curva(q);
    p.forma(c, estiloPelo());
    p.dentro(c, [&] {
        p.mechon({raiz.x + l * vuelo * 0.2, raiz.y - 10}, {tip.x + l * ancho * 0.1, tip.y + largo * 0.05}, ancho * 0.45, l * vuelo * 0.35);
    });
    for (double k : {-0.25, 0.15}) p.pliegue({raiz.x + l * ancho * k, raiz.y - largo * 0.12}, {tip.x + l * ancho * k * 0.6, tip.y + largo * 0.16}, l * vuelo * 0.3);
    p.bandaBrillo(c, {raiz.x + l * vuelo * 0.3, raiz.y + largo * 0.1}, largo * 0.35, 12);
}

void colitas(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = (it.indice + (it.compra ? 2 : 0)) % 6;
    const double largo = 260 + (it.indice / 6) * 90 + az.entre(0, 40);
    Pincel::Estilo lazo;
    lazo.relleno = Tono::hex(0xffa9c9);
    lazo.capaRelleno = 1;
    lazo.grosor = 3;
    // Pigtails are tied at the sides of the crown, outside the back hair's outline, and
    // swing out beyond it, so that they read over any back hair.
    for (double l : {-1.0, 1.0}) {
        if (estilo == 5 && l > 0) continue;  // side tail
        Punto raiz{o.x + l * 205, o.y + 140};
        switch (estilo) {
            case 0:  // twin tails
                cola(p, raiz, l, largo, 120, 150);
                break;
            case 1:  // drills
                for (int k = 0, n = static_cast<int>(largo / 52); k < n; ++k)
                    p.forma(Pincel::elipse(o.x + l * (262 + k * 6), o.y + 80 - k * 52, 52 - k * 30.0 / n, 36), estiloPelo());
                break;
            case 2:  // braids
                for (int k = 0, n = static_cast<int>(largo / 44); k < n; ++k) {
                    double x = o.x + l * (280 + k * 4);
                    p.forma(Pincel::elipse(x, o.y + 90 - k * 44, 36, 29), estiloPelo());
                    if (k == n - 1) p.mechon({x, o.y + 80 - k * 44}, {x + l * 6, o.y - 20 - k * 44}, 40, l * 6);
                }
                break;
            case 3:  // buns
                p.forma(Pincel::circulo(o.x + l * 160, o.y + 186, 64), estiloPelo());
                p.pliegue({o.x + l * 130, o.y + 216}, {o.x + l * 190, o.y + 166}, 10);
                break;
            case 4:  // low tails
                cola(p, {o.x + l * 215, o.y - 40}, l, largo, 100, 110);
                break;
            default:  // side ponytail
                cola(p, {raiz.x + l * 10, raiz.y}, l, largo * 1.5, 130, 150);
                break;
        }
        Punto atado = estilo == 4 ? Punto{o.x + l * 215, o.y - 30} : Punto{raiz.x + l * 22, raiz.y - 14};
        if (estilo == 2) atado = {o.x + l * 280, o.y + 104};
        if (estilo == 1) atado = {o.x + l * 262, o.y + 110};
        if (estilo != 3) p.forma(Pincel::circulo(atado.x, atado.y, 17), lazo);
    }
}

void mechones(Pincel& p, const Item& it) {
    const Punto o = it.o;
    const int estilo = it.indice % 5;
    Pincel::Estilo e = estiloPelo();
    switch (estilo) {
        case 0: p.mechon({o.x + 10, o.y + 190}, {o.x + 70, o.y + 270}, 26, 26); break;   // antenna
        case 1:                                                                          // side braid
            for (int k = 0; k < 5; ++k) p.forma(Pincel::elipse(o.x - 175, o.y + 40 - k * 42, 26, 24), e);
            break;
        case 2: p.mechon({o.x + 40, o.y + 170}, {o.x + 120, o.y + 40}, 60, -20); break;    // streak over the eye
        case 3:                                                                           // twin antennae
            for (double l : {-1.0, 1.0}) p.mechon({o.x + l * 20, o.y + 190}, {o.x + l * 80, o.y + 250}, 20, l * 30);
            break;
        default:  // long face-framing locks
            for (double l : {-1.0, 1.0}) p.mechon({o.x + l * 150, o.y + 80}, {o.x + l * 150, o.y - 300}, 44, l * 14);
    }
}

void cuernos(Pincel& p, const Item& it) {
    const Punto o = it.o;
    const int estilo = (it.indice + (it.compra ? 3 : 0)) % 8;
    const double s = 1 + ((it.indice / 8) % 3) * 0.12;
    Pincel::Estilo e;
    e.relleno = Tono::hex(0xf3eee8);
    e.sombraX = 5;
    for (double l : {-1.0, 1.0}) {
        auto P = [&](double x, double y) { return Punto{o.x + l * x, o.y + y}; };
        switch (estilo) {
            case 0:  // small demon horns
                p.forma(Pincel::curva({P(60, 150), P(80, 210 * s), P(120, 250 * s), P(100, 150)}), e);
                break;
            case 1:  // ram curls
                p.forma(Pincel::curva({P(120, 130), P(200 * s, 170), P(210 * s, 90), P(170, 70), P(150, 110)}), e);
                p.pliegue(P(150, 150), P(190, 120), 8);
                break;
            case 2:  // long swept back
                p.forma(Pincel::curva({P(70, 150), P(150, 260 * s), P(250 * s, 320 * s), P(130, 180)}), e);
                for (int k = 0; k < 3; ++k) p.pliegue(P(90 + k * 25, 180 + k * 30), P(110 + k * 25, 170 + k * 28), 2);
                break;
            case 3:  // antlers
                p.forma(Pincel::curva({P(60, 150), P(80, 260 * s), P(86, 150)}), e);
                p.forma(Pincel::curva({P(74, 210), P(130, 280 * s), P(84, 230)}), e);
                p.forma(Pincel::curva({P(72, 180), P(40, 240 * s), P(78, 200)}), e);
                break;
            case 4:  // oni: one centred horn (drawn once)
                if (l > 0) p.forma(Pincel::curva({{o.x - 20, o.y + 165}, {o.x, o.y + 280 * s}, {o.x + 20, o.y + 165}}), e);
                break;
            case 5:  // dragon horns, ringed
                p.forma(Pincel::curva({P(80, 150), P(140, 250 * s), P(200 * s, 330 * s), P(116, 160)}), e);
                for (int k = 0; k < 4; ++k) p.pliegue(P(92 + k * 20, 180 + k * 28), P(120 + k * 18, 170 + k * 30), -3);
                break;
            case 6:  // unicorn
                if (l > 0) {
                    p.forma(Pincel::poligono({{o.x - 18, o.y + 160}, {o.x, o.y + 300 * s}, {o.x + 18, o.y + 160}}), e);
                    for (int k = 0; k < 4; ++k) p.pliegue({o.x - 14 + k * 2.0, o.y + 180.0 + k * 28}, {o.x + 12 - k * 2.0, o.y + 196.0 + k * 28}, 0);
                }
                break;
            default:  // stubby nubs
                p.forma(Pincel::elipse(o.x + l * 90, o.y + 170, 22 * s, 30 * s), e);
        }
    }
}

void alas(Pincel& p, const Item& it) {
    const Punto o = it.o;
    const int estilo = (it.indice + (it.compra ? 1 : 0)) % 6;
    const double s = 0.95 + (it.indice / 6) * 0.05;
    // The wings hang behind the back hair: they spread wide and rise past the shoulders,
    // so that they show beside even the longest, fullest hair.
    const double sx = 1.3 * s, sy = 1.25 * s, sube = 40;
    Pincel::Estilo e;
    e.relleno = Tono::hex(0xfbf8f5);
    e.sombraX = 6;
    for (double l : {-1.0, 1.0}) {
        auto P = [&](double x, double y) { return Punto{o.x + l * x * sx, o.y + y * sy + sube}; };
        switch (estilo) {
            case 0:  // angel: feathers in rows
                for (int k = 3; k >= 0; --k)
                    p.forma(Pincel::curva({P(40, 60), P(180 + k * 40, 200 - k * 20), P(300 - k * 20, 160 - k * 60),
                                           P(200 - k * 20, -20 - k * 40), P(60, 0)}), e);
                break;
            case 1: {  // bat
                std::vector<Punto> q = {P(40, 60), P(180, 240), P(320, 220), P(290, 120), P(290, 40), P(230, 60), P(200, -20), P(140, 20), P(60, 0)};
                p.forma(Pincel::poligono(q), e);
                p.pliegue(P(60, 40), P(290, 120), 6);
                p.pliegue(P(60, 30), P(230, 60), 6);
                break;
            }
            case 2:  // butterfly
                p.forma(Pincel::curva({P(30, 40), P(180, 300), P(320, 260), P(260, 90)}), e);
                p.forma(Pincel::curva({P(30, 20), P(220, 20), P(260, -120), P(120, -160)}), e);
                p.pintar(Pincel::circulo(o.x + l * 215 * sx, o.y + 190 * sy + sube, 26 * s), Tono::hex(0xffffff, 0.7), Pincel::TODAS);
                break;
            case 3:  // fairy
                p.forma(Pincel::elipse(o.x + l * 180 * sx, o.y + 160 * sy + sube, 140 * sx, 64 * sy), e);
                p.forma(Pincel::elipse(o.x + l * 160 * sx, o.y - 20 * sy + sube, 110 * sx, 44 * sy), e);
                break;
            case 4: {  // dragon
                std::vector<Punto> q = {P(40, 60), P(120, 300), P(200, 260), P(320, 240), P(280, 150), P(300, 80), P(230, 70), P(230, -20), P(120, 0)};
                p.forma(Pincel::poligono(q), e);
                p.pliegue(P(120, 300), P(120, 40), 10);
                p.pliegue(P(120, 280), P(290, 150), 10);
                break;
            }
            default:  // small chibi wings, still wide enough to peek out beside the hair
                p.forma(Pincel::curva({P(40, 70), P(150, 240), P(300, 230), P(250, 120), P(300, 60), P(160, 20)}), e);
        }
    }
}

}  // namespace

void registrarCabello(Catalogo& k) {
    k.agregar("cabelloFrente", "cabelloFrente", 32, 0, cabelloFrente, Tono::hex(0xc79a7a));
    k.agregar("cabelloAtras", "cabelloAtras", 24, 0, cabelloAtras, Tono::hex(0xc79a7a));
    k.agregar("colitas", "colitas", 24, 10, colitas, Tono::hex(0xc79a7a));
    k.agregar("mechones", "cabelloFrente", 0, 10, mechones, Tono::hex(0xc79a7a));
    k.agregar("cuernos", "cuernos", 24, 24, cuernos, Tono::hex(0xc9b6ff));
    k.agregar("alas", "alas", 24, 19, alas, Tono::hex(0xd8ecff));
}

}  // namespace lirabelle
