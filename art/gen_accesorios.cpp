// Accessories: hats ("gorro"), glasses ("lentes"), earrings ("aretes"), necklaces
// ("collar") and scarves ("bufanda").
#include <cmath>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

const Tono BLANCO = Tono::hex(0xffffff);
const Tono ORO = Tono::hex(0xf6d77a);
const Tono ROSA = Tono::hex(0xffb7cf);
const Tono GEMA = Tono::hex(0x9fd8ff);

// Each call returns a fresh style, so a caller can change its copy, as aretes does with the line
// width, without touching the other shapes.
Pincel::Estilo base(int capa = 0, Tono t = Pincel::BASE) {
    Pincel::Estilo e;
    e.relleno = t;
    e.capaRelleno = capa;
    e.sombraX = 6;
    e.sombraY = -6;
    return e;
}

// Draws one hat in units that grow upwards from the head's centre. Within a style the order of the
// calls matters, since bands, stones and flowers are laid over the shapes drawn before them.
void gorro(Pincel& p, const Item& it) {
    const Punto o = it.o;  // the head's centre
    // Locked hats follow the packs: victorian, nurse, spikes, pastel, oriental, hidden, seasonal.
    static const int temas[40] = {6, 4, 6, 0, 4, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 3, 3, 3, 3, 3,
                                  4, 0, 5, 4, 9, 7, 7, 0, 7, 7, 5, 5, 1, 5, 1, 5, 2, 7, 8, 4};
    // The same index gives different hats in the two sets: index 2 is a witch hat (2 % 12) in the
    // free one and a top hat (temas[2] = 6) in the locked one. Style 10, the headphones, is not in
    // the table, so only free items reach it.
    const int estilo = it.compra ? temas[it.indice % 40] : it.indice % 12;
    // Each further round of twelve is 6% wider: indices 0 to 11 use 1, 12 to 23 use 1.06, 24 to 35
    // use 1.12, and 36 starts again at 1.
    const double s = 1 + ((it.indice / 12) % 3) * 0.06;
    // Only the distance across is scaled, so a wider hat keeps its height. Shapes placed straight
    // from `o` don't grow unless they multiply by `s` themselves.
    auto P = [&](double x, double y) { return Punto{o.x + x * s, o.y + y}; };
    switch (estilo) {
        case 0:  // beret
            p.forma(Pincel::curva({P(-200, 150), P(-120, 240), P(60, 250), P(210, 170), P(150, 130), P(-150, 120)}), base());
            p.formaEn(Pincel::circulo(o.x + 40, o.y + 252, 12), 1);
            break;
        case 1:  // cap with a visor
            p.forma(Pincel::curva({P(-185, 130), P(-150, 230), P(0, 262), P(150, 230), P(185, 130)}), base());
            p.formaEn(Pincel::curva({P(-190, 130), P(0, 150), P(240, 110), P(190, 90), P(0, 112), P(-190, 106)}), 1, BLANCO);
            break;
        case 2:  // witch hat
            p.forma(Pincel::curva({P(-280, 130), P(0, 170), P(280, 130), P(150, 100), P(0, 96), P(-150, 100)}), base());
            p.forma(Pincel::curva({P(-130, 140), P(-40, 300), P(60, 400), P(40, 300), P(130, 140)}), base());
            p.formaEn(Pincel::rect(o.x - 128, o.y + 140, 256, 30, 8), 1, ROSA);
            break;
        case 3: {  // crown, spiked in the locked set
            // Only the three tips rise, the valleys stay at 200: the middle tip goes from 260 to
            // 320 in the locked set, which makes the points steeper.
            double pico = it.compra ? 60 : 0;
            std::vector<Punto> q = {P(-110, 170), P(-110, 240 + pico), P(-60, 200), P(0, 260 + pico), P(60, 200), P(110, 240 + pico), P(110, 170)};
            p.forma(Pincel::poligono(q), base());
            for (int k = -1; k <= 1; ++k) p.formaEn(Pincel::circulo(o.x + k * 55, o.y + 190, 10), 1, GEMA);
            break;
        }
        case 4:  // big bow
            p.forma(Pincel::curva({P(0, 200), P(-120, 270), P(-140, 170), P(-20, 185)}), base());
            p.forma(Pincel::curva({P(0, 200), P(120, 270), P(140, 170), P(20, 185)}), base());
            p.formaEn(Pincel::elipse(o.x, o.y + 196, 26, 22), 1, ROSA);
            break;
        case 5:  // beanie with a pompom
            p.forma(Pincel::curva({P(-185, 140), P(-160, 240), P(0, 280), P(160, 240), P(185, 140)}), base());
            p.formaEn(Pincel::rect(o.x - 190, o.y + 118, 380, 44, 14), 1);
            p.formaEn(Pincel::circulo(o.x, o.y + 288, 32), 1, BLANCO);
            break;
        case 6:  // top hat
            p.forma(Pincel::elipse(o.x, o.y + 160, 200 * s, 30), base());
            // The crown starts on the brim's centre line, so it has to follow the brim to cover
            // the brim's far half.
            p.forma(Pincel::rect(o.x - 100, o.y + 160, 200, 180, 16), base());
            p.formaEn(Pincel::rect(o.x - 100, o.y + 172, 200, 30, 4), 1, ROSA);
            break;
        case 7:  // sun hat with a flower
            p.forma(Pincel::elipse(o.x, o.y + 150, 290 * s, 56), base());
            p.forma(Pincel::curva({P(-140, 160), P(-110, 260), P(0, 280), P(110, 260), P(140, 160)}), base());
            p.formaEn(Pincel::estrella(o.x + 110, o.y + 180, 30, 18, 6), 1, ROSA);
            break;
        case 8:  // bunny ears band
            for (double l : {-1.0, 1.0}) p.forma(Pincel::curva({P(l * 50, 170), P(l * 40, 330), P(l * 90, 370), P(l * 110, 330), P(l * 100, 170)}), base());
            p.formaEn(Pincel::curva({P(-180, 130), P(0, 200), P(180, 130), P(176, 116), P(0, 184), P(-176, 116)}), 1, ROSA);
            break;
        case 9:  // flower crown
            for (int k = 0; k < 7; ++k) {
                // Spreads seven flowers over an arc from 0.15 pi to 0.85 pi. The minus before the
                // cosine makes them run from left to right; the fourth (k = 3) has a = pi / 2 and
                // sits at the top, at o.y + 120 + 70 = o.y + 190.
                double a = M_PI * (0.15 + 0.7 * k / 6.0);
                Punto c{o.x - std::cos(a) * 180, o.y + 120 + std::sin(a) * 70};
                p.forma(Pincel::estrella(c.x, c.y, 28, 18, 5), base());
                p.formaEn(Pincel::circulo(c.x, c.y, 8), 1, ORO);
            }
            break;
        case 10:  // headphones
            p.forma([=](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, o.x, o.y + 40, 200, 0.1, M_PI - 0.1);
                // Runs back along a smaller radius, so the closed path is a band 200 - 178 = 22
                // units thick instead of a filled half disc.
                cairo_arc_negative(cr, o.x, o.y + 40, 178, M_PI - 0.12, 0.12);
                cairo_close_path(cr);
            }, base());
            for (double l : {-1.0, 1.0}) p.formaEn(Pincel::rect(o.x + l * 190 - 30, o.y - 30, 60, 100, 24), 1);
            break;
        // Takes style 11, the only number without its own case. A style added to the table or the
        // cycle without a case would also be drawn as this cap.
        default:  // nurse cap
            p.forma(Pincel::curva({P(-120, 180), P(-100, 250), P(100, 250), P(120, 180), P(0, 190)}), base());
            // Two bars, 20 by 40 and 40 by 20, share the centre o.y + 220 and form an even cross.
            p.formaEn(Pincel::rect(o.x - 10, o.y + 200, 20, 40), 1, Tono::hex(0xff5a6a));
            p.formaEn(Pincel::rect(o.x - 20, o.y + 210, 40, 20), 1, Tono::hex(0xff5a6a));
    }
}

void lentes(Pincel& p, const Item& it) {
    const Punto o = it.o;
    const int estilo = it.indice % 8;
    // The shape repeats every eight items and the frame gets thicker each time: 3.5, then 5, then
    // 6.5 for indices 16 to 23.
    const double ancho = 3.5 + (it.indice / 8) * 1.5;
    for (double l : {-1.0, 1.0}) {
        double cx = o.x + l * 70, cy = o.y - 6;
        Camino aro;
        switch (estilo) {
            case 0: aro = Pincel::circulo(cx, cy, 48); break;
            case 1: aro = Pincel::rect(cx - 54, cy - 38, 108, 76, 14); break;
            case 2: aro = Pincel::corazon(cx, cy + 4, 46); break;
            case 3: aro = Pincel::estrella(cx, cy, 58, 30, 5); break;
            case 4: aro = Pincel::elipse(cx, cy, 58, 36); break;
            case 5: aro = Pincel::curva({{cx - 56, cy + 30}, {cx + 56, cy + 30}, {cx + 44, cy - 30}, {cx - 44, cy - 30}}); break;
            // Skipping the left side leaves out its tint, frame and highlight together; the bridge
            // after the loop is left out for this style too.
            case 6: if (l < 0) continue; aro = Pincel::circulo(cx, cy, 46); break;  // monocle
            default: aro = Pincel::rect(cx - 56, cy - 10, 112, 44, 20); break;
        }
        // Lens tint on layer 0 (see-through), frame on layer 1.
        p.pintar(aro, Tono{0.85, 0.9, 1.0, estilo == 7 || estilo == 4 ? 0.75 : 0.25}, 0);
        // The dark line must go first: it is 3 units wider than the pale one laid over it, so 1.5
        // units of dark edge remain on either side.
        p.trazar(aro, ancho + 2, 1, Pincel::TINTA);
        p.trazar(aro, ancho - 1, 1, Tono::hex(0xfff3f0));
        p.pintar(Pincel::elipse(cx - 18, cy + 16, 10, 6), BLANCO.alfa(0.8), 1);
    }
    // The ends at 22 units meet the inner edge of the round lenses, whose centre is at 70 and
    // radius 48.
    if (estilo != 6) p.trazar(Pincel::abierta({{o.x - 22, o.y + 4}, {o.x, o.y + 10}, {o.x + 22, o.y + 4}}), ancho + 1, 1);
}

void aretes(Pincel& p, const Item& it) {
    const Punto o = it.o;
    // Locked items start three styles further on, so locked index 0 is the star and free index 0
    // the stud.
    const int estilo = (it.indice + (it.compra ? 3 : 0)) % 8;
    const int variante = it.indice / 8;  // at the lobe, on a short chain, doubled
    for (double l : {-1.0, 1.0}) {
        Punto c{o.x + l * 170, o.y - 52};
        if (variante == 1) {
            p.trazar(Pincel::abierta({{c.x, c.y}, {c.x, c.y - 26}}), 3, 1, Pincel::TINTA);
            // Moves the hanging point to the end of the chain. This has to happen before the
            // switch, because every style below is placed from `c`.
            c.y -= 26;
        }
        // The extra bead goes above the main earring, 4 units nearer the head on both sides
        // because `l` carries the sign.
        if (variante == 2) p.forma(Pincel::circulo(c.x - l * 4, c.y + 26, 6), base());
        Pincel::Estilo e = base();
        e.grosor = 3;
        switch (estilo) {
            case 0: p.forma(Pincel::circulo(c.x, c.y, 8), e); break;
            // With the centre 22 units down and a radius of 22, the hoop's top touches the hanging
            // point. The gold line over the wider dark one leaves a 2-unit edge.
            case 1: p.trazar(Pincel::circulo(c.x, c.y - 22, 22), 9, 1, Pincel::TINTA); p.trazar(Pincel::circulo(c.x, c.y - 22, 22), 5, 1, ORO); break;
            case 2: p.forma(Pincel::curva({{c.x, c.y}, {c.x + 12, c.y - 30}, {c.x, c.y - 48}, {c.x - 12, c.y - 30}}), e); break;
            // The star's upper tip is at 24 - 18 = 6 units below the hanging point, so a line down
            // to 8 joins the two.
            case 3: p.forma(Pincel::estrella(c.x, c.y - 24, 18, 8, 5), e); p.linea(Pincel::abierta({{c.x, c.y}, {c.x, c.y - 8}}), 2.5); break;
            case 4: p.forma(Pincel::corazon(c.x, c.y - 22, 14), e); p.linea(Pincel::abierta({{c.x, c.y}, {c.x, c.y - 10}}), 2.5); break;
            case 5: p.forma(Pincel::curva({{c.x, c.y}, {c.x + 16, c.y - 50}, {c.x, c.y - 90}, {c.x - 10, c.y - 50}}), e);  // feather
                p.pliegue({c.x, c.y - 4}, {c.x + 2, c.y - 84}, 2);
                break;
            // The beads are 20 units apart and 16 across, which leaves a gap of 4 between their
            // outlines.
            case 6: for (int k = 0; k < 3; ++k) p.forma(Pincel::circulo(c.x, c.y - 12 - k * 20, 8), e); break;
            default: p.forma(Pincel::rect(c.x - 8, c.y - 40, 16, 34, 4), e); break;
        }
    }
}

void collar(Pincel& p, const Item& it) {
    const Punto o = it.o;  // the base of the neck
    // Locked items start two styles further on: locked index 0 is the pearls, free index 0 the
    // choker.
    const int estilo = (it.indice + (it.compra ? 2 : 0)) % 8;
    Camino cinta = [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, o.x - 34, o.y + 36);
        // The curve doesn't reach its control points at o.y - 6: its lowest point, in the middle,
        // is (36 - 18 - 18 + 36) / 8 = 4.5 above o.y. The star and the cameo are centred just
        // below that.
        cairo_curve_to(cr, o.x - 30, o.y - 6, o.x + 30, o.y - 6, o.x + 34, o.y + 36);
    };
    switch (estilo) {
        case 0:  // choker
            p.forma(Pincel::rect(o.x - 26, o.y - 4, 52, 18, 6), base());  // on the neck below the chin
            break;
        case 1:  // pendant
            p.trazar(Pincel::abierta({{o.x - 30, o.y + 6}, {o.x, o.y - 60}, {o.x + 30, o.y + 6}}), 3, 1, Pincel::TINTA);
            p.forma(Pincel::curva({{o.x, o.y - 56}, {o.x + 16, o.y - 76}, {o.x, o.y - 100}, {o.x - 16, o.y - 76}}), base());
            break;
        case 2:  // pearls
            for (int k = 0; k < 11; ++k) {
                // The angles from 1.1 pi to 1.9 pi have a negative sine, so the eleven pearls hang
                // in a bow. The middle one (k = 5) is the lowest, at o.y + 10 - 60 = o.y - 50.
                double a = M_PI * (1.1 + 0.8 * k / 10.0);
                p.forma(Pincel::circulo(o.x + std::cos(a) * 50, o.y + 10 + std::sin(a) * 60, 8), base());
            }
            break;
        case 3:  // bow tie
            p.forma(Pincel::curva({{o.x, o.y + 4}, {o.x - 44, o.y + 26}, {o.x - 44, o.y - 20}}), base());
            p.forma(Pincel::curva({{o.x, o.y + 4}, {o.x + 44, o.y + 26}, {o.x + 44, o.y - 20}}), base());
            p.formaEn(Pincel::elipse(o.x, o.y + 4, 12, 12), 1, ROSA);
            break;
        case 4:  // bell collar
            p.forma(Pincel::rect(o.x - 30, o.y - 4, 60, 18, 8), base());
            // The bell's top, at -16 + 16 = 0, reaches into the band, which starts at -4, so the
            // two look joined.
            p.formaEn(Pincel::circulo(o.x, o.y - 16, 16), 1, ORO);
            p.linea(Pincel::abierta({{o.x - 8, o.y - 22}, {o.x + 8, o.y - 22}}), 2.5);
            break;
        case 5:  // spiked collar
            p.forma(Pincel::rect(o.x - 30, o.y - 4, 60, 20, 6), base());
            for (int k = -1; k <= 1; ++k) p.formaEn(Pincel::poligono({{o.x + k * 18.0 - 6, o.y - 4}, {o.x + k * 18.0 + 6, o.y - 4}, {o.x + k * 18.0, o.y - 20}}), 1, Tono::hex(0xdfe3ea));
            break;
        case 6:  // star chain
            p.trazar(cinta, 3, 1, Pincel::TINTA);
            p.forma(Pincel::estrella(o.x, o.y - 4, 18, 8, 5), base());
            break;
        default:  // ribbon with a cameo
            p.trazar(cinta, 8, 1, Pincel::TINTA);
            p.trazar(cinta, 5, 0, Pincel::BASE);
            p.forma(Pincel::elipse(o.x, o.y - 6, 14, 18), base());
            p.formaEn(Pincel::elipse(o.x, o.y - 6, 8, 11), 1, BLANCO);
    }
    // Tells the repeats apart: index 9 is the pendant of index 1 with a stone added. The pearls
    // get none, so their repeats look the same.
    if (it.indice >= 8 && estilo != 2) p.formaEn(Pincel::circulo(o.x, o.y + 4, 6), 1, GEMA);  // a stone at the front
}

void bufanda(Pincel& p, const Item& it) {
    const Punto o = it.o;
    // Locked items start one style further on, which also decides who gets the stripes at the end
    // of the function.
    const int estilo = (it.indice + (it.compra ? 1 : 0)) % 6;
    // The wrap around the neck, then the hanging ends.
    // It sits low on the neck, its top hidden under the chin.
    Camino vuelta = Pincel::curva({{o.x - 96, o.y + 2}, {o.x - 66, o.y + 46}, {o.x + 66, o.y + 46}, {o.x + 96, o.y + 2},
                                   {o.x + 62, o.y - 44}, {o.x - 62, o.y - 44}});
    p.forma(vuelta, base());
    switch (estilo) {
        // The end reaches up to o.y - 10, above the wrap's lower edge near o.y - 44, so no gap
        // shows between them.
        case 0: p.forma(Pincel::rect(o.x + 20, o.y - 200, 54, 190, 10), base()); break;
        case 1: p.forma(Pincel::rect(o.x - 70, o.y - 230, 50, 210, 10), base()); p.forma(Pincel::rect(o.x + 10, o.y - 180, 50, 160, 10), base()); break;
        case 2: for (int k = -4; k <= 4; ++k) p.pliegue({o.x + k * 18.0, o.y + 48}, {o.x + k * 18.0, o.y - 26}, 0); break;  // knit
        case 3: p.forma(Pincel::curva({{o.x - 120, o.y + 30}, {o.x, o.y - 120}, {o.x + 120, o.y + 30}, {o.x + 60, o.y - 10}, {o.x - 60, o.y - 10}}), base()); break;  // stole
        // The circles are 40 across and 32 apart, so neighbours overlap into one fluffy edge.
        case 4: for (int k = 0; k < 6; ++k) p.formaEn(Pincel::circulo(o.x - 80 + k * 32.0, o.y - 24, 20), 0); break;  // fur
        default: p.forma(Pincel::curva({{o.x + 30, o.y - 10}, {o.x + 80, o.y - 180}, {o.x + 110, o.y - 170}, {o.x + 60, o.y - 10}}), base()); break;
    }
    // Stripes go to odd indices, and as the six styles repeat evenly, the same styles get them in
    // each round: 1, 3 and 5 among free items, 0, 2 and 4 among locked ones. They are clipped to
    // the wrap, so the hanging ends stay plain.
    if (it.indice % 2) p.dentro(vuelta, [&] { for (int k = 0; k < 3; ++k) p.pintar(Pincel::rect(o.x - 90, o.y + 32 - k * 26.0, 180, 8), Tono::hex(0xffffff, 0.5), 1); });
}

}  // namespace

void registrarAccesorios(Catalogo& k) {
    // `temas` in gorro has 40 entries and wraps after the last, so a locked hat with index 40 or
    // more would repeat an earlier style.
    k.agregar("gorro", "gorro", 34, 40, gorro, Tono::hex(0xf7ea46), Tono::hex(0xff85d0));
    k.agregar("lentes", "lentes", 24, 0, lentes, Tono::hex(0xc7e4ff), Tono::hex(0xffffff));
    k.agregar("aretes", "aretes", 24, 5, aretes, Tono::hex(0xf6d77a), Tono::hex(0xffffff));
    // collar and bufanda measure from the base of the neck, not the head's centre as gorro does,
    // and these two are the ones passed through bajoCabeza.
    k.agregar("collar", "collar", 20, 20, bajoCabeza(collar), Tono::hex(0xffb8e4), Tono::hex(0xffffff));
    k.agregar("bufanda", "bufanda", 24, 15, bajoCabeza(bufanda), Tono::hex(0xed145f), Tono::hex(0xffffff));
}

}  // namespace lirabelle
