// Face parts: eyes ("ojos"), pupils ("pupila"), mouths ("boca"), eyebrows ("cejas"),
// blush, noses ("nariz"), ears ("orejas"), face marks ("sellos") and masks ("mascara").
#include <cmath>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

// These colours stay fixed and are mainly painted with a layer argument of 1. IRIS_BASE and
// INTERIOR_BOCA are instead set as the relleno of a shape drawn through forma.
const Tono BLANCO = Tono::hex(0xffffff);
const Tono PUPILA = Tono::hex(0x2a1626);
const Tono IRIS_BASE = Tono::hex(0xe9ecf6);
const Tono INTERIOR_BOCA = Tono::hex(0xf4bcc0);
const Tono LENGUA = Tono::hex(0xff8f9c);

// ---- Eyes -------------------------------------------------------------------------

struct DisenoOjo {
    // The y axis points up here: the eye spans from cy - hb to cy + ht. ci shifts the inner
    // corner, next to the nose, and co the outer one. A positive co therefore lifts the outer
    // corner and a negative one makes it droop.
    double w = 36, ht = 44, hb = 38, ci = 0, co = 4;  // half width, top, bottom, corner heights
    double iris = 0.78;                                // iris width relative to the eye
    // Value 5 has no case in the switch in ojo; it falls to the default there, which draws no
    // pupil.
    int pupila = 0;       // 0 round, 1 slit, 2 star, 3 heart, 4 ring, 5 none
    int brillos = 2;      // highlights
    int pestanas = 2;     // outer lashes
    // When this is set, ojo uses only w and skips the white, iris, lashes and tear.
    bool cerrado = false; // a closed, happy line
    // Read by ojos, not by ojo, because it affects one side only.
    bool guino = false;   // the left eye closed
    bool lagrima = false;
    bool parpado = false; // heavy upper lid (sleepy)
    bool inferiores = false;
};

// Turns an item index into eye proportions. Random values are laid down first, then the family
// overrides some of them, then compra overrides the pupil, outer corner and iris width. The order
// of those three stages decides which value wins.
DisenoOjo disenoOjo(int i, bool compra) {
    // The two kinds of item never share a seed: ordinary ones use multiples of 7, and compra ones
    // are 3 above a multiple. Index 2 gives 14 or 17.
    Azar az(Azar::semilla("ojos", i * 7 + (compra ? 3 : 0)));
    DisenoOjo d;
    int familia = i % 10;
    // Closed and winking eyes would otherwise turn up in every group of ten, so remainders 6 and 7
    // are sent to sparkling in even tens and to round in odd tens. Index 7 becomes family 5, index
    // 17 family 0.
    if (familia == 6 || familia == 7) familia = (i / 10) % 2 ? 0 : 5;
    // These exact indices get the closed and winking families back. The lines must follow the
    // remapping above, or index 26 would end up as family 5.
    if (i == 12 || i == 26) familia = 6;
    if (i == 19 || i == 33) familia = 7;
    // The draws share one generator, so their order is part of the design. Inserting, removing or
    // swapping one changes the values that follow it for existing indices.
    d.w = az.entre(38, 44);
    d.ht = az.entre(46, 56);
    d.hb = az.entre(36, 44);
    d.iris = az.entre(0.7, 0.86);
    d.brillos = 1 + az.entero(2);
    d.pestanas = az.entero(4);
    d.inferiores = az.moneda(0.35);
    // Indices 20 to 29 have no pupil, and so on every thirty. The families below may still replace
    // this: 25 gets the star and 29 the heart.
    d.pupila = (i / 10) % 3 == 2 ? 5 : 0;
    switch (familia) {
        case 0: break;                                           // round
        // Families that assign ht or hb discard the random heights drawn above, while the width
        // stays random.
        case 1: d.ci = -6, d.co = 10, d.ht = 36, d.hb = 30; break;  // almond
        case 2: d.co = -14, d.ci = 4; break;                     // droopy
        case 3: d.co = 18, d.ci = -8, d.ht = 38; break;          // sharp
        case 4: d.parpado = true; break;                         // sleepy
        case 5: d.pupila = 2, d.brillos = 3, d.ht = 52, d.hb = 42; break;  // sparkling
        case 6: d.cerrado = true; break;                         // closed, happy
        case 7: d.guino = true; break;                           // wink
        case 8: d.lagrima = true, d.co = -8; break;              // teary
        default: d.pupila = 3; break;                            // heart pupils
    }
    // Runs after the families, so a compra eye keeps its family's lid, tear, closed or wink flag
    // but loses its pupil shape and outer corner height.
    if (compra) {  // monster eyes: slits, rings, no whites
        const int m = i % 4;
        // Remainders 0 and 2 both give the slit, 1 gives the ring and 3 leaves the iris without a
        // pupil.
        d.pupila = m == 0 ? 1 : (m == 1 ? 4 : (m == 2 ? 1 : 5));
        d.co = 12 + az.entre(0, 10);
        d.iris = 0.95;
    }
    return d;
}

// Builds the closed outline of the eye opening, from the inner corner over the top to the outer
// corner and back underneath. lado is -1 or 1 and mirrors the x offsets, so one set of points
// serves both eyes.
Camino esclera(const DisenoOjo& d, double cx, double cy, double lado) {
    double w = d.w;
    // A heavy lid lowers the top edge to 55 percent: with ht 50 the opening ends 27.5 above the
    // centre. ojo repeats this factor for its lid line, so the two must change together.
    double top = d.parpado ? d.ht * 0.55 : d.ht;
    return Pincel::curva({{cx - lado * w, cy + d.ci},
                          {cx - lado * w * 0.55, cy + top * 0.92},
                          {cx + lado * w * 0.35, cy + top * 0.98},
                          {cx + lado * w, cy + d.co},
                          {cx + lado * w * 0.45, cy - d.hb * 0.95},
                          {cx - lado * w * 0.45, cy - d.hb * 0.92}});
}

// Draws a shut eye as a single stroke: feliz arches it upwards, otherwise it sags in the middle.
// Only the lash depends on lado.
void ojoCerrado(Pincel& p, double cx, double cy, double lado, double w, bool feliz) {
    if (feliz)
        p.linea(Pincel::abierta({{cx - w, cy - 6}, {cx - w * 0.4, cy + 16}, {cx + w * 0.4, cy + 16}, {cx + w, cy - 6}}), 6);
    else
        p.linea(Pincel::abierta({{cx - w, cy + 4}, {cx, cy - 12}, {cx + w, cy + 4}}), 6);
    // The lash starts at the outer end of the stroke above, so its -6 and 4 must match that
    // stroke's end heights. In both cases it rises 8 while going 10 outwards.
    p.linea(Pincel::abierta({{cx + lado * w, cy + (feliz ? -6 : 4)}, {cx + lado * (w + 10), cy + (feliz ? 2 : 12)}}), 4);
}

// Paints one eye from back to front: white, clipped iris with pupil and highlights, then lid
// lines, lashes and tear outside the clip.
void ojo(Pincel& p, const DisenoOjo& d, double cx, double cy, double lado, bool compra) {
    if (d.cerrado) {
        ojoCerrado(p, cx, cy, lado, d.w, true);
        return;
    }
    Camino esc = esclera(d, cx, cy, lado);
    p.pintar(esc, compra ? Tono::hex(0x3a2640) : BLANCO, 1);
    // The iris, clipped to the eye opening.
    cairo_t* cr = p.cr();
    // The save is paired with the restore after the highlights. Without that pair the clip would
    // stay active and cut off the lashes and tear, which reach beyond the opening.
    cairo_save(cr);
    // cairo_clip uses the whole current path, so any leftover path has to be dropped before the
    // outline is added.
    cairo_new_path(cr);
    esc(cr);
    cairo_clip(cr);
    // The iris centre sits 2 outwards and 3 below the eye centre. The function pupila relies on
    // the same offsets.
    double ix = cx + lado * 2, iy = cy - 3;
    // The height comes from the full ht even under a heavy lid, so the lid covers part of the iris
    // instead of squashing it. With ht 50 and hb 40, ry is 42.75 and the iris top, at 39.75, is
    // cut at about 27.5.
    double rx = d.w * d.iris, ry = (d.ht + d.hb) * 0.5 * 0.95;
    Pincel::Estilo e;
    e.relleno = IRIS_BASE;
    e.sombraX = 0;
    e.sombraY = -8;
    e.brillo = 0;
    e.grosor = 3;
    p.forma(Pincel::elipse(ix, iy, rx, ry), e);
    // Upper-lid shadow and a glow at the bottom of the iris.
    p.pintar(Pincel::elipse(ix, iy + ry * 0.95, rx * 1.1, ry * 0.5), Tono::hex(0x3b2040, 0.35), 1);
    p.pintar(Pincel::elipse(ix, iy - ry * 0.55, rx * 0.6, ry * 0.28), BLANCO.alfa(0.4), 1);
    // Pupil sizes are fractions of rx and ry, so they follow the iris. They are painted before the
    // highlights, which would otherwise be hidden under them.
    switch (d.pupila) {
        case 0: p.pintar(Pincel::elipse(ix, iy + 2, rx * 0.45, ry * 0.5), PUPILA.alfa(0.92), 1); break;
        case 1: p.pintar(Pincel::curva({{ix, iy + ry * 0.85}, {ix + rx * 0.16, iy}, {ix, iy - ry * 0.85}, {ix - rx * 0.16, iy}}), PUPILA, 1); break;
        case 2: p.pintar(Pincel::estrella(ix, iy + 2, rx * 0.55, rx * 0.22, 4), PUPILA.alfa(0.9), 1); break;
        case 3: p.pintar(Pincel::corazon(ix, iy + 2, rx * 0.42), Tono::hex(0xe23a7a), 1); break;
        case 4:
            p.trazar(Pincel::elipse(ix, iy, rx * 0.55, ry * 0.55), 4, 1, PUPILA);
            p.pintar(Pincel::circulo(ix, iy, rx * 0.18), PUPILA, 1);
            break;
        default: break;
    }
    // Highlights keep their white on every tint.
    p.pintar(Pincel::elipse(ix - lado * rx * 0.35, iy + ry * 0.42, rx * 0.28, ry * 0.22), BLANCO, 1);
    // Highlights add up: the one above is unconditional, 2 adds a small dot on the lower outer
    // side, and 3 adds a star near the centre.
    if (d.brillos >= 2) p.pintar(Pincel::circulo(ix + lado * rx * 0.35, iy - ry * 0.35, rx * 0.12), BLANCO, 1);
    if (d.brillos >= 3) p.pintar(Pincel::estrella(ix + lado * rx * 0.05, iy - ry * 0.05, rx * 0.2, rx * 0.07, 4), BLANCO, 1);
    cairo_restore(cr);

    // Lids and lashes.
    double top = d.parpado ? d.ht * 0.55 : d.ht;
    // Follows the top edge from esclera with slightly larger fractions and runs a little past both
    // corners, so the thick stroke covers the edge of the white. Changes to the outline's upper
    // points need matching changes here.
    p.linea(Pincel::abierta({{cx - lado * d.w * 1.02, cy + d.ci - 2}, {cx - lado * d.w * 0.55, cy + top * 0.95},
                             {cx + lado * d.w * 0.35, cy + top * 1.0}, {cx + lado * d.w * 1.05, cy + d.co + 2}}), 8);
    // The lower line spans just the middle part of the edge and leaves the corners open.
    p.linea(Pincel::abierta({{cx - lado * d.w * 0.4, cy - d.hb * 0.95}, {cx + lado * d.w * 0.35, cy - d.hb * 0.98}}), 3);
    // Each lash starts 9 lower than the one before and rises less, by 8, 6, then 4. With co at 4
    // they start at 6, -3 and -12 from the centre; a count of zero draws none.
    for (int k = 0; k < d.pestanas; ++k) {
        double y0 = cy + d.co + 2 - k * 9;
        p.linea(Pincel::abierta({{cx + lado * d.w * 0.95, y0}, {cx + lado * (d.w + 12), y0 + 8 - k * 2}}), 4);
    }
    if (d.inferiores)
        for (int k = 0; k < 3; ++k)
            p.linea(Pincel::abierta({{cx + lado * (d.w * 0.1 + k * 9), cy - d.hb * 0.97},
                                     {cx + lado * (d.w * 0.1 + k * 9 + 3), cy - d.hb - 7}}), 2.5);
    // The crease sits above the lowered lid: with ht 50 it runs from 40 to 42.5, while the lid is
    // near 27.5.
    if (d.parpado) p.linea(Pincel::abierta({{cx - lado * d.w * 0.6, cy + d.ht * 0.8}, {cx + lado * d.w * 0.6, cy + d.ht * 0.85}}), 2.5);
    // The drop hangs below the outer half of the eye, from 4 to 30 under the lower edge, so it
    // moves with hb.
    if (d.lagrima) {
        Pincel::Estilo t;
        t.capaRelleno = 1;
        t.relleno = Tono::hex(0xbfe8ff);
        t.grosor = 2.5;
        p.forma(Pincel::curva({{cx + lado * d.w * 0.6, cy - d.hb - 4}, {cx + lado * d.w * 0.75, cy - d.hb - 22},
                               {cx + lado * d.w * 0.6, cy - d.hb - 30}, {cx + lado * d.w * 0.45, cy - d.hb - 22}}), t);
    }
}

// The design is computed once, before the loop, and both sides share it. A wink replaces the eye
// at negative x with the sagging closed stroke.
void ojos(Pincel& p, const Item& it) {
    DisenoOjo d = disenoOjo(it.indice, it.compra);
    const double cy = it.o.y;
    for (double lado : {-1.0, 1.0}) {
        if (d.guino && lado < 0) ojoCerrado(p, it.o.x + lado * 70, cy, lado, d.w, false);
        else ojo(p, d, it.o.x + lado * 70, cy, lado, it.compra);
    }
}

// Pupils on their own, drawn over the eyes' place.
void pupila(Pincel& p, const Item& it) {
    for (double lado : {-1.0, 1.0}) {
        // Lands on the iris centre that ojo uses: 70 for the eye plus 2 outwards, and 3 down.
        // Moving the eyes or the iris means changing these numbers too.
        double x = it.o.x + lado * 72, y = it.o.y - 3;
        Pincel::Estilo e;
        e.grosor = 2.5;
        // Six shapes repeat by remainder, so indices 1 and 7 both draw the heart.
        switch (it.indice % 6) {
            case 0: p.forma(Pincel::estrella(x, y, 18, 8, 5), e); break;
            case 1: p.forma(Pincel::corazon(x, y, 14), e); break;
            case 2: p.forma(Pincel::curva({{x, y + 26}, {x + 6, y}, {x, y - 26}, {x - 6, y}}), e); break;
            case 3: p.forma(Pincel::estrella(x, y, 20, 5, 4), e); break;
            case 4: p.forma(Pincel::elipse(x, y, 16, 16), e); p.pintar(Pincel::circulo(x, y, 6), PUPILA, 1); break;
            default: p.forma(Pincel::poligono({{x - 14, y - 12}, {x + 14, y - 12}, {x, y + 14}}), e); break;
        }
        // The white dot moves towards the nose on both sides, like the large highlight in ojo, and
        // comes last so that it stays on top.
        p.pintar(Pincel::circulo(x - lado * 6, y + 8, 4), BLANCO, 1);
    }
}

// ---- Mouths -----------------------------------------------------------------------

void boca(Pincel& p, const Item& it) {
    const double x = it.o.x, y = it.o.y;
    Azar az = it.azar();
    // The shift by 11 makes the compra items start at a different shape: index 0 begins at case
    // 11, and index 5 wraps round to case 0.
    const int f = (it.indice + (it.compra ? 11 : 0)) % 16;
    // The integer division enlarges the mouth once per full round of sixteen shapes. Index 20 is
    // case 4 at 1.40, and a compra index 20 is case 15 at 1.60.
    const double s = 1.25 + (it.indice / 16) * 0.15 + (it.compra ? 0.2 : 0);
    // Draws a filled mouth from points given around the origin, before scaling. It is distinct
    // from Pincel::abierta, which the cases below use for plain strokes, so the qualifier matters.
    auto abierta = [&](const std::vector<Punto>& pts, bool lengua, bool dientes) {
        std::vector<Punto> q;
        for (Punto a : pts) q.push_back({x + a.x * s, y + a.y * s});
        Camino c = Pincel::curva(q);
        Pincel::Estilo e;
        e.relleno = INTERIOR_BOCA;
        e.brillo = 0;
        e.sombraX = 0;
        e.sombraY = 5;
        e.grosor = 3.5;
        p.forma(c, e);
        cairo_t* cr = p.cr();
        // Tongue and teeth are larger than many of these mouths and depend on this clip. In case 2
        // the tongue reaches 25 below the origin before scaling, while the lip ends at about 20.
        cairo_save(cr);
        cairo_new_path(cr);
        c(cr);
        cairo_clip(cr);
        if (lengua) p.pintar(Pincel::elipse(x + 2 * s, y - 16 * s, 14 * s, 9 * s), LENGUA, 1);
        if (dientes) p.pintar(Pincel::rect(x - 30 * s, y + 2 * s, 60 * s, 9 * s), BLANCO, 1);
        cairo_restore(cr);
        // The tongue and teeth cover the inner half of the outline, so it is stroked again once
        // the clip is gone.
        if (lengua || dientes) p.linea(c, 3.5);
    };
    switch (f) {
        case 0: p.linea(Pincel::abierta({{x - 16 * s, y + 4}, {x, y - 5 * s}, {x + 16 * s, y + 4}}), 4); break;
        case 1: p.linea(Pincel::abierta({{x - 18 * s, y + 4}, {x - 9 * s, y - 6}, {x, y + 1}, {x + 9 * s, y - 6}, {x + 18 * s, y + 4}}), 4); break;
        case 2: abierta({{-20, 4}, {20, 4}, {12, -14}, {0, -20}, {-12, -14}}, true, false); break;
        case 3: abierta({{0, 10}, {10, 0}, {0, -12}, {-10, 0}}, false, false); break;
        case 4: abierta({{-14, 6}, {14, 6}, {0, -16}}, true, false); break;
        case 5:
            abierta({{-22, 5}, {22, 5}, {12, -12}, {-12, -12}}, true, false);
            // The tooth is drawn after the lambda has restored the context, so the mouth's clip
            // does not apply to it.
            p.formaEn(Pincel::poligono({{x + 8 * s, y + 5 * s}, {x + 15 * s, y + 5 * s}, {x + 11 * s, y - 4 * s}}), 1, BLANCO);
            break;
        case 6: abierta({{-24, 6}, {-8, 4}, {8, 4}, {24, 6}, {14, -14}, {0, -20}, {-14, -14}}, true, false); break;
        case 7: abierta({{-26, 6}, {26, 6}, {18, -10}, {-18, -10}}, false, true); break;
        case 8: p.linea(Pincel::abierta({{x - 20 * s, y}, {x - 10 * s, y + 5}, {x, y}, {x + 10 * s, y + 5}, {x + 20 * s, y}}), 3.5); break;
        case 9:
            p.linea(Pincel::abierta({{x - 16 * s, y + 4}, {x, y - 3}, {x + 16 * s, y + 4}}), 4);
            p.forma(Pincel::curva({{x + 4 * s, y - 1}, {x + 14 * s, y - 4}, {x + 12 * s, y - 18 * s}, {x + 4 * s, y - 16 * s}}));
            break;
        case 10: p.linea(Pincel::abierta({{x - 4 * s, y + 8 * s}, {x + 4 * s, y + 4 * s}, {x - 2 * s, y}, {x + 4 * s, y - 4 * s}, {x - 4 * s, y - 8 * s}}), 3.5); break;
        case 11: p.linea(Pincel::abierta({{x - 14 * s, y - 4}, {x, y + 5 * s}, {x + 14 * s, y - 4}}), 4); break;
        case 12: p.linea(Pincel::abierta({{x - 16 * s, y + 2}, {x + 4 * s, y - 3}, {x + 18 * s, y + 6 * s}}), 4); break;
        case 13:
            // The bite line has to come after the teeth, since the white band would cover it.
            abierta({{-24, 5}, {24, 5}, {22, -6}, {-22, -6}}, false, true);
            p.linea(Pincel::abierta({{x - 24 * s, y}, {x + 24 * s, y}}), 2);
            break;
        case 14:
            p.linea(Pincel::abierta({{x - 16 * s, y + 4}, {x, y - 5 * s}, {x + 16 * s, y + 4}}), 4);
            for (double l : {-1.0, 1.0})
                p.formaEn(Pincel::poligono({{x + l * 6 * s, y - 2}, {x + l * 12 * s, y - 2}, {x + l * 9 * s, y - 12 * s}}), 1, BLANCO);
            break;
        default: abierta({{-10, 6}, {10, 6}, {12, -6}, {0, -10}, {-12, -6}}, false, false); break;
    }
    // These extras go over whichever shape was drawn above. The fangs appear on every compra
    // mouth; remainder 1 adds five stitches 12 * s apart, remainder 2 a zigzag, and remainder 0
    // nothing more.
    if (it.compra) {  // monster mouths: fangs, and stitches or a jagged grin on some
        for (double l : {-1.0, 1.0})
            p.formaEn(Pincel::poligono({{x + l * 8 * s, y + 2}, {x + l * 16 * s, y + 2}, {x + l * 12 * s, y - 12 * s}}), 1, BLANCO);
        if (it.indice % 3 == 1)
            for (int k = -2; k <= 2; ++k) p.linea(Pincel::abierta({{x + k * 12.0 * s, y + 8}, {x + k * 12.0 * s, y - 6}}), 2.5);
        if (it.indice % 3 == 2)
            p.linea(Pincel::abierta({{x - 30 * s, y + 6}, {x - 20 * s, y - 4}, {x - 10 * s, y + 6}, {x, y - 4}, {x + 10 * s, y + 6},
                                     {x + 20 * s, y - 4}, {x + 30 * s, y + 6}}), 3);
    }
    (void)az;
}

// ---- Eyebrows, blush, noses -------------------------------------------------------

const Tono CEJA = Tono::hex(0xa58478);

void cejas(Pincel& p, const Item& it) {
    const int f = it.indice % 8;
    // Every eight shapes the brows move up by 5, starting 6 below the origin. Index 17 has shape 1
    // at height 4.
    const double alto = (it.indice / 8) * 5.0 - 6;
    // Thickness cycles through 5, 7.5 and 10. As 3 and 8 share no factor, a pairing of shape and
    // thickness returns only after 24 indices; index 24 then repeats index 0, but 15 higher.
    const double grosor = 5 + (it.indice % 3) * 2.5;
    for (double l : {-1.0, 1.0}) {
        double x = it.o.x + l * 70, y = it.o.y + alto;
        // a is the end near the nose and b the outer end on both sides, because l mirrors them.
        // The cases below can therefore tilt a brow without asking which side it is on.
        Punto a{x - l * 30, y - 2}, b{x + l * 30, y};
        // Raises the middle of the brow relative to its ends; a negative value makes it sag.
        double sube = 0;
        switch (f) {
            case 0: sube = 6; break;
            case 1: sube = 0, a.y -= 6; break;         // worried
            case 2: b.y += 10, a.y -= 8; break;        // angry
            case 3: sube = 12; break;                  // arched
            case 4: sube = 2, a.y += 4, b.y -= 6; break;  // sad
            // Both ends move inwards, by 16 and 10, cutting the length from 60 to 34.
            case 5: a.x += l * 16, b.x -= l * 10, sube = 2; break;  // short
            case 6: a.x += l * 18, b.x -= l * 18; break; // dots
            default: sube = -4; break;
        }
        Pincel::Estilo e;
        e.relleno = CEJA;
        e.brillo = 0;
        e.grosor = 2.5;
        if (f == 6) {
            p.forma(Pincel::elipse(x - l * 8, y + 2, 9, 6), e);
        } else {
            double m = grosor;
            // The two edges share their end points and part by m in the middle, which gives a brow
            // with tapered tips. sube moves both middle points together, so bending it leaves the
            // thickness unchanged.
            p.forma(Pincel::curva({{a.x, a.y}, {(a.x + b.x) / 2, (a.y + b.y) / 2 + sube + m / 2}, {b.x, b.y},
                                   {(a.x + b.x) / 2, (a.y + b.y) / 2 + sube - m / 2}}), e);
        }
    }
}

void blush(Pincel& p, const Item& it) {
    const int f = it.indice % 8;
    // The cheeks move 6 further out with every eight indices, while the size below cycles through
    // 1, 1.2 and 1.4. Index 24 is back at size 1 but sits 118 from the centre.
    const double sep = 100 + (it.indice / 8) * 6;
    const double tam = 1 + ((it.indice / 8) % 3) * 0.2;
    const Tono rosa = Tono::hex(0xffa3b5);
    for (double l : {-1.0, 1.0}) {
        double x = it.o.x + l * sep, y = it.o.y;
        switch (f) {
            case 0: p.pintar(Pincel::elipse(x, y, 30 * tam, 16 * tam), rosa.alfa(0.55), Pincel::TODAS); break;
            case 1:
                // The offsets do not use l, so the strokes lean the same way on both cheeks, and
                // they ignore tam.
                for (int k = 0; k < 3; ++k)
                    p.trazar(Pincel::abierta({{x - 16 + k * 13.0, y - 8}, {x - 8 + k * 13.0, y + 8}}), 3.5, Pincel::TODAS, Tono::hex(0xe6788e));
                break;
            case 2:
                p.pintar(Pincel::elipse(x, y, 30 * tam, 16 * tam), rosa.alfa(0.4), Pincel::TODAS);
                for (int k = 0; k < 3; ++k)
                    p.trazar(Pincel::abierta({{x - 16 + k * 13.0, y - 8}, {x - 8 + k * 13.0, y + 8}}), 3, Pincel::TODAS, Tono::hex(0xe6788e));
                break;
            case 3: p.pintar(Pincel::circulo(x, y, 16 * tam), rosa.alfa(0.7), Pincel::TODAS); break;
            case 4: p.pintar(Pincel::corazon(x, y, 13 * tam), rosa.alfa(0.8), Pincel::TODAS); break;
            case 5:
                // k % 2 picks the column and k / 2 the row, giving a two by two block of freckles
                // with columns 22 apart and rows 10 apart.
                for (int k = 0; k < 4; ++k) p.pintar(Pincel::circulo(x - 12 + (k % 2) * 22.0, y + (k / 2) * 10.0 - 4, 3.5), Tono::hex(0xc98270), Pincel::TODAS);
                break;
            case 6: p.pintar(Pincel::elipse(x, y - 4, 38 * tam, 12 * tam), rosa.alfa(0.45), Pincel::TODAS); break;
            default: p.pintar(Pincel::estrella(x, y, 14 * tam, 6 * tam, 4), rosa.alfa(0.8), Pincel::TODAS); break;
        }
    }
}

void nariz(Pincel& p, const Item& it) {
    const double x = it.o.x, y = it.o.y;
    // Grows by a quarter after each round of eight shapes: index 23 is case 7 at 1.5.
    const double s = 1 + (it.indice / 8) * 0.25;
    switch (it.indice % 8) {
        case 0: p.linea(Pincel::abierta({{x - 2 * s, y + 6 * s}, {x + 3 * s, y - 4 * s}}), 3.5); break;
        case 1: p.pintar(Pincel::circulo(x, y, 3 * s), Pincel::TINTA.alfa(0.8), Pincel::TODAS); break;
        case 2: p.linea(Pincel::abierta({{x - 5 * s, y - 2 * s}, {x, y - 5 * s}, {x + 5 * s, y - 2 * s}}), 3); break;
        case 3: p.linea(Pincel::abierta({{x + 2 * s, y + 12 * s}, {x - 5 * s, y - 4 * s}, {x + 3 * s, y - 5 * s}}), 3); break;
        case 4: p.pintar(Pincel::poligono({{x - 5 * s, y}, {x + 5 * s, y}, {x, y - 6 * s}}), Pincel::TINTA.alfa(0.7), Pincel::TODAS); break;
        case 5: {
            Pincel::Estilo e;
            e.relleno = Tono::hex(0xffb0a8);
            e.grosor = 2.5;
            p.forma(Pincel::elipse(x, y, 8 * s, 5 * s), e);  // a button nose
            break;
        }
        case 6:
            // Only the gap between the nostrils scales with s; the dots keep their size.
            for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(x + l * 4 * s, y - 2, 2, 1.5), Pincel::TINTA.alfa(0.7), Pincel::TODAS);
            break;
        default: p.linea(Pincel::abierta({{x - 6 * s, y - 2 * s}, {x + 6 * s, y - 2 * s}}), 3); break;
    }
}

// ---- Ears ---------------------------------------------------------------------------

void orejas(Pincel& p, const Item& it) {
    const double x = it.o.x, y = it.o.y;
    // Compra ears skip the human shape: index 0 gives the cat, 8 the sheep, and 9 returns to the
    // cat. Ordinary items use all ten cases.
    const int f = it.compra ? 1 + it.indice % 9 : it.indice % 10;
    const double s = 1 + (it.indice / 10) * 0.1;
    Pincel::Estilo e;
    e.sombraX = 4;
    for (double l : {-1.0, 1.0}) {
        // Takes px as a distance outwards from the face centre and mirrors it with l, so one list
        // of points describes both ears. Circles and ellipses below repeat the mirroring by hand
        // because they take plain coordinates.
        auto P = [&](double px, double py) { return Punto{x + l * px, y + py}; };
        switch (f) {
            case 0:  // human
                p.forma(Pincel::curva({P(156, 24), P(178, 30), P(182, -4), P(168, -40), P(150, -34)}), e);
                p.pliegue(P(170, 20), P(166, -24), -l * 3);
                break;
            case 1:  // cat
                // Only the tip is scaled, which keeps the roots in place on the head. At s 1.3 the
                // tip moves from (140, 250) to (182, 325).
                p.forma(Pincel::curva({P(70, 150), P(140 * s, 250 * s), P(150, 110)}), e);
                // The inner ear must follow the outer shape, and its tip uses the same s so that
                // it stays inside as the ear grows.
                p.formaEn(Pincel::curva({P(90, 150), P(132 * s, 218 * s), P(136, 122)}), 1, Tono::hex(0xffffff));
                break;
            case 2:  // fox
                p.forma(Pincel::curva({P(60, 150), P(150 * s, 290 * s), P(160, 100)}), e);
                p.formaEn(Pincel::curva({P(82, 150), P(142 * s, 252 * s), P(146, 118)}), 1, Tono::hex(0xffffff));
                break;
            case 3:  // bunny
                // Only heights above the root are scaled, so larger bunny ears get longer but not
                // wider.
                p.forma(Pincel::curva({P(50, 150), P(40, 280 * s), P(78, 330 * s), P(104, 280 * s), P(96, 150)}), e);
                p.formaEn(Pincel::curva({P(62, 170), P(58, 270 * s), P(78, 305 * s), P(90, 270 * s), P(84, 170)}), 1, Tono::hex(0xffffff));
                break;
            case 4:  // bear
                p.forma(Pincel::circulo(x + l * 130, y + 150, 44 * s), e);
                p.formaEn(Pincel::circulo(x + l * 130, y + 150, 24 * s), 1, Tono::hex(0xffffff));
                break;
            case 5:  // elf
                p.forma(Pincel::curva({P(150, 30), P(250 * s, 70 * s), P(176, -10), P(150, -40)}), e);
                p.pliegue(P(170, 16), P(210, 40), 3);
                break;
            case 6:  // drooping dog
                p.forma(Pincel::curva({P(110, 140), P(175, 120), P(200, 20 * s), P(178, -20 * s), P(150, 40)}), e);
                p.formaEn(Pincel::curva({P(140, 110), P(176, 90), P(182, 20)}), 1, Tono::hex(0xffffff));
                break;
            case 7:  // mouse
                p.forma(Pincel::circulo(x + l * 150, y + 120, 56 * s), e);
                p.formaEn(Pincel::circulo(x + l * 150, y + 120, 34 * s), 1, Tono::hex(0xffffff));
                break;
            case 8:  // fin ears
                p.forma(Pincel::poligono({P(150, 40), P(230 * s, 90 * s), P(210, 10), P(240 * s, -30), P(150, -30)}), e);
                for (int k = 0; k < 2; ++k) p.pliegue(P(165, 20.0 - k * 30), P(205, 50.0 - k * 40), 2);
                break;
            default:  // floppy sheep
                p.forma(Pincel::elipse(x + l * 175, y + 60, 46 * s, 22 * s), e);
                p.formaEn(Pincel::elipse(x + l * 178, y + 58, 28 * s, 10 * s), 1, Tono::hex(0xffffff));
                break;
        }
    }
}

// ---- Face marks and masks ------------------------------------------------------------

void sellos(Pincel& p, const Item& it) {
    const double x = it.o.x, y = it.o.y;  // 831.5: the forehead-and-cheeks frame
    const int f = it.indice % 11;
    // Marks grow by 18 percent after each round of eleven; index 32 is the third eye at 1.36.
    // Positions relative to the face mostly stay unscaled, so a larger mark keeps its place.
    const double s = 1 + (it.indice / 11) * 0.18;
    Pincel::Estilo e;
    e.grosor = 2.5;
    e.brillo = 0.4;
    switch (f) {
        case 0: p.forma(Pincel::estrella(x + 105, y - 115, 14 * s, 6 * s, 5), e); break;       // star under the eye
        case 1: p.forma(Pincel::corazon(x - 105, y - 115, 12 * s), e); break;                  // heart on the cheek
        case 2: p.forma(Pincel::curva({{x, y + 30}, {x + 8 * s, y + 16}, {x, y + 2}, {x - 8 * s, y + 16}}), e); break;  // gem between the brows
        case 3:  // tear drop mark
            p.forma(Pincel::curva({{x + 95, y - 100}, {x + 104, y - 125}, {x + 95, y - 135}, {x + 86, y - 125}}), e);
            break;
        case 4:  // whiskers
            // The outer ends are spaced 14 apart and the inner ones 9, so the whiskers fan out:
            // the first rises by 5, the second is level and the third falls by 5.
            for (double l : {-1.0, 1.0})
                for (int k = 0; k < 3; ++k)
                    p.trazar(Pincel::abierta({{x + l * 90, y - 120.0 - k * 9}, {x + l * 140, y - 115.0 - k * 14}}), 3, 1);
            break;
        case 5:  // crescent moon on the forehead
            // The path is a lambda that captures x, y and s by value, so it does not depend on
            // these locals when it is called.
            p.forma([=](cairo_t* cr) {
                // Starts a fresh subpath, since cairo_arc would otherwise add a line from any
                // current point to the start of the arc.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y + 16, 13 * s, M_PI * 0.2, M_PI * 1.8);
                // Runs back the other way along a smaller circle moved to the right, which hollows
                // out the disc and leaves a crescent open to the right.
                cairo_arc_negative(cr, x + 5 * s, y + 16, 10 * s, M_PI * 1.75, M_PI * 0.25);
                cairo_close_path(cr);
            }, e);
            break;
        case 6:  // plaster
            p.forma(Pincel::rect(x + 80, y - 140, 50 * s, 20 * s, 8), e);
            p.pintar(Pincel::rect(x + 96, y - 137, 18 * s, 14 * s, 3), Tono::hex(0xe8c9b0), 1);
            break;
        case 7:  // tribal stripes
            for (double l : {-1.0, 1.0})
                for (int k = 0; k < 2; ++k)
                    p.forma(Pincel::poligono({{x + l * 130, y - 100.0 - k * 20}, {x + l * 90, y - 105.0 - k * 20},
                                              {x + l * 130, y - 110.0 - k * 20}}), e);
            break;
        case 8:  // sparkles
            // Each sparkle steps 14 towards the middle and 12 down, forming a diagonal trail on
            // one cheek.
            for (int k = 0; k < 3; ++k) p.forma(Pincel::estrella(x - 100 + k * 14.0, y - 105 - k * 12.0, 9 * s, 3 * s, 4), e);
            break;
        case 9:  // a mole under the eye
            p.pintar(Pincel::circulo(x + 110, y - 125, 4 * s), Pincel::TINTA, 1);
            break;
        default:  // third eye
            p.forma(Pincel::elipse(x, y + 16, 13 * s, 8 * s), e);
            p.pintar(Pincel::circulo(x, y + 16, 4 * s), PUPILA, 1);
            break;
    }
}

// Masks have fixed sizes, and the index selects nothing but the shape, so 2 and 7 draw the same
// visor.
void mascara(Pincel& p, const Item& it) {
    const double x = it.o.x, y = it.o.y;
    Pincel::Estilo e;
    e.grosor = 3.5;
    switch (it.indice % 5) {
        case 0:  // surgical mask
            p.forma(Pincel::curva({{x - 110, y - 100}, {x, y - 86}, {x + 110, y - 100}, {x + 95, y - 190}, {x, y - 215}, {x - 95, y - 190}}), e);
            for (int k = 0; k < 3; ++k) p.pliegue({x - 90, y - 125.0 - k * 25}, {x + 90, y - 125.0 - k * 25}, -4);
            break;
        case 1:  // eye mask
            p.forma(Pincel::curva({{x - 150, y - 40}, {x - 70, y + 10}, {x, y - 20}, {x + 70, y + 10}, {x + 150, y - 40}, {x + 70, y - 100}, {x, y - 75}, {x - 70, y - 100}}), e);
            // The eye holes are cut after the mask is filled, at TODAS and at layers 0 and 1. The
            // commas keep all three erasures inside the unbraced loop; as separate statements, the
            // later ones would fall outside it and l would be undefined there.
            for (double l : {-1.0, 1.0}) p.borrar(Pincel::elipse(x + l * 68, y - 50, 26, 18), Pincel::TODAS), p.borrar(Pincel::elipse(x + l * 68, y - 50, 26, 18), 0), p.borrar(Pincel::elipse(x + l * 68, y - 50, 26, 18), 1);
            break;
        case 2:  // cyber visor
            p.forma(Pincel::rect(x - 160, y - 90, 320, 60, 24), e);
            p.pintar(Pincel::rect(x - 140, y - 78, 280, 14, 7), Tono::hex(0x7ff6ff, 0.8), 1);
            break;
        case 3:  // fox half-mask
            p.forma(Pincel::curva({{x - 150, y - 10}, {x - 120, y + 110}, {x - 60, y + 20}, {x, y + 10}, {x + 60, y + 20},
                                   {x + 120, y + 110}, {x + 150, y - 10}, {x, y - 110}}), e);
            for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(x + l * 68, y - 40, 18, 8), Tono::hex(0xe2335a), 1);
            break;
        default:  // spiked jaw guard
            p.forma(Pincel::curva({{x - 120, y - 110}, {x, y - 95}, {x + 120, y - 110}, {x + 80, y - 200}, {x, y - 220}, {x - 80, y - 200}}), e);
            // Five spikes stand 36 apart, from -72 to 72, and their tips reach 15 below the lowest
            // point of the guard's outline.
            for (int k = -2; k <= 2; ++k)
                p.formaEn(Pincel::poligono({{x + k * 36.0 - 8, y - 205}, {x + k * 36.0 + 8, y - 205}, {x + k * 36.0, y - 235}}), 1, Tono::hex(0xdfe3ea));
            break;
    }
}

}  // namespace

// Registers the drawing functions above under their names. They choose shapes by remainder, so
// raising a count still gives every index a drawing, though shapes repeat.
void registrarCara(Catalogo& k) {
    k.agregar("ojos", "ojos", 38, 20, ojos, Tono::hex(0x6caafd), Tono::hex(0xffffff));
    k.agregar("boca", "boca", 24, 23, boca, Tono::hex(0xff85d0), Tono::hex(0xffffff));
    k.agregar("cejas", "cejas", 32, 0, cejas, Tono::hex(0x9a6a52), {});
    k.agregar("blush", "blush", 40, 0, blush, Tono::hex(0xffffff), {});
    k.agregar("nariz", "nariz", 24, 0, nariz, Tono::hex(0xffffff), {});
    k.agregar("orejas", "orejas", 38, 30, orejas, Tono::hex(0xfff9b1), Tono::hex(0xffb8e4));
    k.agregar("sellos", "sellos", 33, 0, sellos, Tono::hex(0xff85d0), Tono::hex(0xffffff));
    // This entry and mascara must be registered before the loop below, which looks both up by
    // these names and writes through the returned pointers without a null check. Renaming one
    // means changing it in both places.
    k.agregar("pupila", "ojos", 0, 11, pupila, Tono::hex(0xff85d0), Tono::hex(0xffffff));
    k.agregar("mascara", "sellos", 0, 15, mascara, Tono::hex(0xd9e6ff), Tono::hex(0xffffff));
    // Pupils and masks have no layer of their own: the review shows them over the figure.
    for (Categoria* c : {k.buscarEditable("pupila"), k.buscarEditable("mascara")}) c->encima = true;
}

}  // namespace lirabelle
