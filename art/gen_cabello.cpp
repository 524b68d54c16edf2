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

void cabelloFrente(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = it.indice % 8;
    const int largo = (it.indice / 8) % 4;       // side locks: chin, shoulder, chest, none
    const double volumen = az.entre(0, 14);
    const double ancho = 184 + volumen;
    Camino cap = gorroPelo(o, volumen, ancho);
    p.forma(cap, estiloPelo());
    // Side locks framing the face.
    if (largo != 3) {
        double fin = largo == 0 ? 660 : (largo == 1 ? 560 : 420);
        for (double l : {-1.0, 1.0}) {
            p.mechon({o.x + l * (ancho - 24), o.y + 90}, {o.x + l * (ancho - 10), fin}, 62, l * 12);
            p.mechon({o.x + l * (ancho - 52), o.y + 60}, {o.x + l * (ancho - 54), fin + 60}, 40, -l * 8);
        }
    }
    // Bangs: locks from the crown to the forehead.
    const int n = 5 + az.entero(3);
    const double parte = (estilo == 2 || estilo == 5) ? az.entre(-50, 50) : 0;
    for (int k = 0; k < n; ++k) {
        double t = (k + 0.5) / n;  // 0..1 across the forehead
        double x = o.x - 160 + t * 320;
        double raizX = o.x + parte + (x - o.x) * 0.4;
        double raizY = o.y + 175 + volumen;
        double puntaY = o.y + 60 - std::abs(t - 0.5) * 80;
        double curva = (x - o.x - parte) * 0.12;
        double w = 320.0 / n * 1.45;
        switch (estilo) {
            case 0: break;                                       // soft bangs
            case 1: puntaY = o.y + 58; curva = 0; w *= 1.1; break;  // blunt cut
            case 2: curva = 30; puntaY += (k % 2) * 18; break;    // swept
            case 3: w *= 0.8; puntaY -= 22 + (k % 2) * 20; break; // spiky
            case 4: puntaY += 40; break;                          // short
            case 5: curva = -28; break;                           // swept the other way
            case 6: puntaY -= (k % 2 ? 30 : 0); break;            // uneven
            default: w *= 1.2; puntaY -= 10; curva *= 2; break;   // curtain
        }
        if (estilo == 7 && std::abs(t - 0.5) < 0.15) continue;   // parted in the middle
        p.mechon({raizX, raizY}, {x + curva * 0.6, puntaY}, w, curva);
    }
    // An antenna lock on some styles.
    if (az.moneda(0.4)) {
        double l = az.moneda() ? 1 : -1;
        p.mechon({o.x + l * 10, o.y + 184 + volumen}, {o.x + l * 60, o.y + 250 + volumen}, 22, l * 20);
    }
    p.bandaBrillo(cap, {o.x, o.y + 40}, 140 + volumen, 14);
}

void cabelloAtras(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = it.indice % 6;
    const double fines[] = {700, 560, 420, 300, 150, 20};
    double fin = fines[(it.indice + it.indice / 6) % 6];
    const double ancho = 200 + az.entre(0, 30);
    if (estilo == 4) {  // a bun
        p.forma(Pincel::curva({{o.x - ancho, o.y}, {o.x - ancho + 10, o.y + 120}, {o.x, o.y + 200},
                               {o.x + ancho - 10, o.y + 120}, {o.x + ancho, o.y}, {o.x + 150, o.y - 120},
                               {o.x, o.y - 140}, {o.x - 150, o.y - 120}}), estiloPelo());
        p.forma(Pincel::circulo(o.x, o.y + 210, 78), estiloPelo());
        p.pliegue({o.x - 40, o.y + 250}, {o.x + 30, o.y + 180}, 14);
        return;
    }
    // The mass of the hair, ending in lock tips.
    const int puntas = 6 + 2 * az.entero(2);
    std::vector<Punto> borde = {{o.x - ancho + 10, o.y + 120}, {o.x - 110, o.y + 190}, {o.x, o.y + 206},
                                {o.x + 110, o.y + 190}, {o.x + ancho - 10, o.y + 120}, {o.x + ancho, o.y - 20}};
    double vuelo = estilo == 1 ? 60 : (estilo == 2 ? 20 : 30);
    for (int k = 0; k <= puntas; ++k) {
        double t = double(k) / puntas;
        double x = o.x + (ancho + vuelo) * (1 - 2 * t);
        double y = fin - (k % 2 ? 0 : (estilo == 3 ? 70 : 34));
        if (estilo == 5) y = fin;  // straight cut
        borde.push_back({x, y});
    }
    borde.push_back({o.x - ancho, o.y - 20});
    Camino masa = Pincel::curva(borde);
    p.forma(masa, estiloPelo());
    // Locks over the lower edge give the mass its strands.
    if (fin < o.y - 40) {
        cairo_t* cr = p.cr();
        cairo_save(cr);
        cairo_new_path(cr);
        masa(cr);
        cairo_clip(cr);
        for (int k = 1; k < puntas; k += 2) {
            double t = double(k) / puntas;
            double x = o.x + (ancho + vuelo) * (1 - 2 * t);
            double largo = std::min(260.0, (o.y - fin) * 0.6);
            p.mechon({x * 0.9, fin + largo}, {x, fin - (estilo == 3 ? 70 : 34) + 6}, 90, (estilo == 1 ? 20 : 6) * (x > 0 ? 1 : -1));
        }
        cairo_restore(cr);
    }
    // Lock lines down the mass.
    for (int k = 1; k < puntas; ++k) {
        double t = double(k) / puntas;
        double x = o.x + (ancho + vuelo) * 0.8 * (1 - 2 * t);
        p.pliegue({x * 0.7, o.y + 60}, {x, fin + 40}, (estilo == 1 ? 18 : 6) * (k % 2 ? 1 : -1));
    }
    p.bandaBrillo(masa, {o.x, o.y}, 170, 14);
}

void colitas(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto o = it.o;
    const int estilo = (it.indice + (it.compra ? 2 : 0)) % 6;
    const double largo = 260 + (it.indice / 6) * 90 + az.entre(0, 40);
    Pincel::Estilo lazo;
    lazo.relleno = Tono::hex(0xffa9c9);
    lazo.grosor = 3;
    for (double l : {-1.0, 1.0}) {
        if (estilo == 5 && l > 0) continue;  // side tail
        Punto raiz{o.x + l * 170, o.y + 110};
        switch (estilo) {
            case 0:  // twin tails
                p.mechon(raiz, {o.x + l * 250, o.y + 110 - largo}, 110, l * 60);
                p.mechon({raiz.x + l * 10, raiz.y}, {o.x + l * 210, o.y + 150 - largo}, 70, l * 30);
                break;
            case 1:  // drills
                for (int k = 0, n = static_cast<int>(largo / 52); k < n; ++k)
                    p.forma(Pincel::elipse(o.x + l * (215 + k * 3), o.y + 60 - k * 52, 52 - k * 30.0 / n, 36), estiloPelo());
                break;
            case 2:  // braids
                for (int k = 0, n = static_cast<int>(largo / 44); k < n; ++k) {
                    p.forma(Pincel::elipse(o.x + l * 200, o.y + 70 - k * 44, 34, 28), estiloPelo());
                    if (k == n - 1) p.mechon({o.x + l * 200, o.y + 60 - k * 44}, {o.x + l * 206, o.y - 40 - k * 44}, 40, l * 6);
                }
                break;
            case 3:  // buns
                p.forma(Pincel::circulo(o.x + l * 150, o.y + 170, 62), estiloPelo());
                p.pliegue({o.x + l * 120, o.y + 200}, {o.x + l * 180, o.y + 150}, 10);
                break;
            case 4:  // low tails
                p.mechon({o.x + l * 160, o.y - 40}, {o.x + l * 200, o.y - 60 - largo}, 80, l * 30);
                break;
            default:  // side ponytail
                p.mechon({raiz.x, raiz.y + 40}, {o.x + l * 300, o.y + 40 - largo}, 130, l * 90);
                break;
        }
        if (estilo != 3) p.forma(Pincel::circulo(raiz.x + l * 22, raiz.y - 14, 17), lazo);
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
    const double s = 0.8 + (it.indice / 6) * 0.1;
    Pincel::Estilo e;
    e.relleno = Tono::hex(0xfbf8f5);
    e.sombraX = 6;
    for (double l : {-1.0, 1.0}) {
        auto P = [&](double x, double y) { return Punto{o.x + l * x * s, o.y + y * s}; };
        switch (estilo) {
            case 0:  // angel: feathers in rows
                for (int k = 3; k >= 0; --k)
                    p.forma(Pincel::curva({P(40, 60), P(180 + k * 40, 200 - k * 20), P(300 - k * 20, 160 - k * 60),
                                           P(200 - k * 20, -20 - k * 40), P(60, 0)}), e);
                break;
            case 1: {  // bat
                std::vector<Punto> q = {P(40, 60), P(180, 240), P(360, 220), P(320, 120), P(300, 40), P(240, 60), P(200, -20), P(140, 20), P(60, 0)};
                p.forma(Pincel::poligono(q), e);
                p.pliegue(P(60, 40), P(320, 120), 6);
                p.pliegue(P(60, 30), P(240, 60), 6);
                break;
            }
            case 2:  // butterfly
                p.forma(Pincel::curva({P(30, 40), P(180, 300), P(340, 260), P(260, 90)}), e);
                p.forma(Pincel::curva({P(30, 20), P(220, 20), P(260, -120), P(120, -160)}), e);
                p.pintar(Pincel::circulo(o.x + l * 220 * s, o.y + 190 * s, 26 * s), Tono::hex(0xffffff, 0.7), Pincel::TODAS);
                break;
            case 3:  // fairy
                p.forma(Pincel::elipse(o.x + l * 170 * s, o.y + 140 * s, 150 * s, 60 * s), e);
                p.forma(Pincel::elipse(o.x + l * 130 * s, o.y - 30 * s, 100 * s, 40 * s), e);
                break;
            case 4: {  // dragon
                std::vector<Punto> q = {P(40, 60), P(120, 300), P(200, 260), P(330, 240), P(280, 150), P(310, 80), P(230, 70), P(230, -20), P(120, 0)};
                p.forma(Pincel::poligono(q), e);
                p.pliegue(P(120, 300), P(120, 40), 10);
                p.pliegue(P(120, 280), P(300, 150), 10);
                break;
            }
            default:  // small chibi wings
                p.forma(Pincel::curva({P(40, 70), P(120, 170), P(200, 150), P(170, 80), P(190, 40), P(120, 20)}), e);
        }
    }
}

}  // namespace

void registrarCabello(Catalogo& k) {
    auto agregar = [&](const char* hoja, const char* objeto, int n, int compra, DibujoItem d, Tono t0) {
        Categoria c;
        c.hoja = hoja;
        c.objeto = objeto;
        c.cantidad = n;
        c.compra = compra;
        c.dibujo = std::move(d);
        c.tinte0 = t0;
        c.tinte1 = Tono::hex(0xffffff);
        k.agregar(c);
    };
    agregar("cabelloFrente", "cabelloFrente", 32, 0, cabelloFrente, Tono::hex(0xc79a7a));
    agregar("cabelloAtras", "cabelloAtras", 24, 0, cabelloAtras, Tono::hex(0xc79a7a));
    agregar("colitas", "colitas", 24, 10, colitas, Tono::hex(0xc79a7a));
    agregar("mechones", "cabelloFrente", 0, 10, mechones, Tono::hex(0xc79a7a));
    agregar("cuernos", "cuernos", 24, 24, cuernos, Tono::hex(0xc9b6ff));
    agregar("alas", "alas", 24, 19, alas, Tono::hex(0xd8ecff));
}

}  // namespace lirabelle
