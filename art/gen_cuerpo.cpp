// Bodies ("cuerpo"), the head, the hand bases and the hands ("manos").
#include <algorithm>
#include <cmath>

#include "Catalogo.hpp"

namespace lirabelle {

namespace {

// The body, the head and the bare hand all fill with this one tone, so skin drawn by separate
// functions matches where it meets.
const Tono PIEL_BASE = Tono::hex(0xfff3ea);

// Clothes are drawn a little wider than the broadest body, so every shape stays within
// shoulders 104, waist 86, hips 102 and thighs 58 units from the middle.
struct Silueta {
    // hombro, cintura and cadera are distances from the middle line to one side, which torso
    // mirrors. muslo and tobillo are offsets instead: pierna adds 20 to the first and 34 to 36 to
    // the second to place the leg's outer edge. brazo sets how thick the arm is.
    double hombro = 80, cintura = 60, cadera = 76, muslo = 40, tobillo = 18, brazo = 17;
    int rasgo = 0;  // what the line art marks on the body: 0 none, 1 bust, 2 abs, 3 belly, 4 muscles
};

// The six shapes repeat with i % 6 while i / 6 picks the variation. i must not be negative,
// because a negative remainder would index before the table.
Silueta silueta(int i) {
    // Body shapes: slim, curvy, sturdy, petite, athletic, round; then variations of them.
    static const Silueta formas[] = {
        {86, 56, 78, 38, 18, 17, 0}, {90, 62, 102, 56, 24, 22, 1}, {104, 84, 94, 56, 27, 30, 0},
        {74, 68, 80, 50, 23, 21, 0}, {104, 70, 86, 50, 24, 28, 2}, {96, 86, 102, 58, 27, 27, 3}};
    Silueta s = formas[i % 6];
    // The factor runs 0.96, 1.00, 1.04 and starts over, so the table's own numbers apply unscaled
    // to 6 to 11, not to 0 to 5. Index 4 gets a waist of 70 * 0.96 = 67.2, and index 22 gets the
    // same one again.
    double k = 1 + ((i / 6) % 3 - 1) * 0.04;
    // Only waist and hips are scaled, so only they need the cap that clothes rely on. For index 13
    // the hips come to 102 * 1.04 = 106.08 and are held at 102.
    s.cintura = std::min(86.0, s.cintura * k);
    s.cadera = std::min(102.0, s.cadera * k);
    // The first sturdy body stays plain; 8, 14 and 20 get the muscle lines.
    if (i % 6 == 2 && i >= 6) s.rasgo = 4;
    return s;
}

// The closed outline starts at the crotch, climbs the positive side to the neck and returns
// through the same points with x negated, in reverse order. A point changed on one side has to
// change on the other, or the body turns lopsided.
Camino torso(const Silueta& s) {
    return Pincel::curva({{0, 335}, {s.cadera * 0.55, 340}, {s.cadera, 378}, {s.cintura, 440},
                          {s.hombro - 14, 515}, {s.hombro - 4, 575}, {s.hombro - 24, 604}, {24, 620},
                          {-24, 620}, {-(s.hombro - 24), 604}, {-(s.hombro - 4), 575}, {-(s.hombro - 14), 515},
                          {-s.cintura, 440}, {-s.cadera, 378}, {-s.cadera * 0.55, 340}});
}

// The points describe the leg on the positive side, and lado, 1 or -1, mirrors them. The inner
// edge stays 3 to 14 units off the middle whatever the shape, which keeps the two legs apart.
Camino pierna(const Silueta& s, double lado) {
    double c = s.cadera;
    std::vector<Punto> p = {{3, 350},       {c - 4, 376},           {c - 6, 260},  {s.muslo + 20, 120},
                            {s.tobillo + 34, -40}, {s.tobillo + 36, -96}, {66, -116}, {60, -132},
                            {14, -132},     {8, -112},             {9, -40},     {10, 120},
                            {6, 260}};
    for (Punto& q : p) q.x *= lado;
    return Pincel::curva(p);
}

// The upper points follow the shoulder and the thickness, but the wrist stays at (126, 372) and
// (102, 360) for every shape. That lets one hand position fit all bodies.
Camino brazo(const Silueta& s, double lado) {
    double h = s.hombro, b = s.brazo;
    std::vector<Punto> p = {{h - 22, 600}, {h + 2, 590}, {h + 12, 540}, {h + 6 + b * 0.9, 460},
                            {126, 372},    {102, 360},   {h - 4 + b * 0.2, 450}, {h - 14, 530}};
    for (Punto& q : p) q.x *= lado;
    return Pincel::curva(p);
}

void cuerpo(Pincel& p, const Item& it) {
    Silueta s = silueta(it.indice);
    Azar az = it.azar();
    Pincel::Estilo piel;
    piel.relleno = PIEL_BASE;
    piel.sombraX = 6;
    piel.sombraY = -4;
    piel.brillo = 0.25;
    // Painting order hides the joins: the torso comes after the legs and the neck and covers their
    // ends, and the arms go over the torso's sides.
    for (double lado : {-1.0, 1.0}) p.forma(pierna(s, lado), piel);
    p.forma(Pincel::rect(-21, 600, 42, 80, 8), piel);
    p.forma(torso(s), piel);
    for (double lado : {-1.0, 1.0}) p.forma(brazo(s, lado), piel);
    // Soft details on the line art: collarbones, navel, knees, and what marks the shape.
    p.pliegue({-30, 596}, {-10, 590}, -2);
    p.pliegue({30, 596}, {10, 590}, 2);
    p.pintar(Pincel::elipse(0, 420, 2.5, 4), Pincel::TINTA.alfa(0.6), 1);
    for (double lado : {-1.0, 1.0}) p.pliegue({lado * 26, 132}, {lado * 40, 128}, 2);
    switch (s.rasgo) {
        case 1:  // bust
            for (double lado : {-1.0, 1.0}) p.pliegue({lado * 8, 540}, {lado * (s.hombro - 26), 548}, -lado * 8);
            break;
        case 2:  // abs
            p.pliegue({0, 520}, {0, 440}, 0);
            // Three pairs of short creases at heights of about 505, 479 and 453, all within the
            // centre line that runs from 520 to 440.
            for (int k = 0; k < 3; ++k)
                for (double lado : {-1.0, 1.0}) p.pliegue({lado * 6, 505.0 - k * 26}, {lado * 26, 503.0 - k * 26}, 2);
            for (double lado : {-1.0, 1.0}) p.pliegue({lado * 12, 570}, {lado * (s.hombro - 30), 560}, -lado * 6);
            break;
        case 3:  // a round belly
            p.pliegue({-s.cintura * 0.7, 400}, {s.cintura * 0.7, 400}, -16);
            break;
        default: break;
    }
    if (s.rasgo == 4 || s.rasgo == 2)  // muscled arms
        for (double lado : {-1.0, 1.0}) p.pliegue({lado * (s.hombro + 4), 560}, {lado * (s.hombro + 14), 500}, lado * 6);
    // Shapes beyond the first six carry markings of their own, large enough to tell apart
    // in an item card.
    int marca = it.indice / 6;
    // Markings cycle by seven and bodies by six, so a pairing comes back only after 42 indices.
    // Index 6 has freckles on the slim body, index 13 has them on the curvy one.
    if (it.indice >= 6) {
        switch ((it.indice - 6) % 7) {
            case 0:  // freckles on the shoulders and chest
                // Odd and even k alternate sides, so each side gets nine freckles however the
                // random distances fall. These are the only draws made from az.
                for (int k = 0; k < 18; ++k)
                    p.pintar(Pincel::circulo((k % 2 ? 1 : -1) * az.entre(20, 80), az.entre(540, 600), 3.4),
                             Tono::hex(0xc98a6a, 0.8), 1);
                break;
            case 1:  // doll joints
                for (double lado : {-1.0, 1.0}) {
                    // The shoulder joint moves with the shape's width, while the knee and lower
                    // arm rings can use fixed positions.
                    p.linea(Pincel::elipse(lado * (s.hombro + 8), 540, 16, 6), 3);
                    p.linea(Pincel::elipse(lado * 32, 130, 24, 7), 3);
                    p.linea(Pincel::elipse(lado * 112, 400, 12, 5), 3);
                }
                break;
            case 2:  // a heart mark on the hip
                p.pintar(Pincel::corazon(-s.cadera * 0.5, 368, 20), Tono::hex(0xff7fae), 1);
                break;
            case 3:  // stitched seams
                p.linea(Pincel::abierta({{0, 580}, {0, 430}}), 3);
                // Each stitch drops 10 units from left to right and the next one starts 22 lower,
                // so the seven follow the centre seam down from 570.
                for (int k = 0; k < 7; ++k)
                    p.linea(Pincel::abierta({{-9, 570.0 - k * 22}, {9, 560.0 - k * 22}}), 3);
                for (double lado : {-1.0, 1.0}) p.linea(Pincel::abierta({{lado * (s.hombro - 6), 600}, {lado * (s.hombro + 20), 520}}), 3);
                break;
            case 4:  // star tattoos on the arms and a thigh
                for (double lado : {-1.0, 1.0})
                    p.pintar(Pincel::estrella(lado * (s.hombro + 12), 500, 16, 7, 5), Tono::hex(0x7c83f0), 1);
                p.pintar(Pincel::estrella(34, 250, 18, 8, 5), Tono::hex(0x7c83f0), 1);
                break;
            case 5:  // scales on the shins and the shoulders
                for (double lado : {-1.0, 1.0}) {
                    for (int k = 0; k < 6; ++k)
                        p.linea(Pincel::abierta({{lado * 18, 70.0 - k * 18}, {lado * 30, 60.0 - k * 18},
                                                 {lado * 42, 70.0 - k * 18}}), 2.5);
                    // Each chevron is 12 wide and the step is also 12, so the three join into one
                    // zigzag from hombro - 30 to hombro + 6.
                    for (int k = 0; k < 3; ++k)
                        p.linea(Pincel::abierta({{lado * (s.hombro - 30 + k * 12), 590}, {lado * (s.hombro - 24 + k * 12), 580},
                                                 {lado * (s.hombro - 18 + k * 12), 590}}), 2.5);
                }
                break;
            default:  // a blush of colour on the knees, elbows and shoulders
                for (double lado : {-1.0, 1.0}) {
                    p.pintar(Pincel::elipse(lado * 33, 135, 16, 10), Tono::hex(0xff9a9a, 0.55), 1);
                    p.pintar(Pincel::elipse(lado * (s.hombro + 14), 470, 11, 8), Tono::hex(0xff9a9a, 0.55), 1);
                    p.pintar(Pincel::elipse(lado * (s.hombro - 16), 585, 18, 9), Tono::hex(0xff9a9a, 0.5), 1);
                }
        }
    }
    (void)marca;
}

// Hands: the bare hand, gloves, rings, polish, claws, mittens and held things.
Camino palma(Punto c, double esc) {
    // Every offset is multiplied by esc, so the palm grows around c. The bare hand uses 1.0; a
    // larger value makes a glove that reaches past the skin, about 2.6 units at the widest point
    // for 1.08.
    return Pincel::curva({{c.x + 14 * esc, c.y + 26 * esc}, {c.x + 22 * esc, c.y + 4 * esc},
                          {c.x + 18 * esc, c.y - 20 * esc}, {c.x + 2 * esc, c.y - 30 * esc},
                          {c.x - 16 * esc, c.y - 22 * esc}, {c.x - 24 * esc, c.y - 2 * esc},
                          {c.x - 32 * esc, c.y + 10 * esc}, {c.x - 24 * esc, c.y + 18 * esc},
                          {c.x - 14 * esc, c.y + 28 * esc}});
}

// The glove and the bare hand share this centre so that one lies exactly over the other. The
// palm's top, at 336 + 28 = 364, falls within the wrist end of the arm on the negative side.
const Punto CENTRO_MANO{-126, 336};

// The catalogue and mano both ask this function, so the number of pictures registered agrees with
// the layers drawn. Indices 2, 5, 8 and so on have the third one.
int laminasMano(const Item& it) { return it.indice % 3 == 2 ? 3 : 2; }

void mano(Pincel& p, const Item& it) {
    Azar az = it.azar();
    const Punto c = CENTRO_MANO;
    // The shift of 3 gives a purchasable item another style than the ordinary item of the same
    // index: index 5 is the gauntlet, and its purchasable counterpart is (5 + 3) % 8 = 0, the long
    // glove.
    const int estilo = (it.indice + (it.compra ? 3 : 0)) % 8;
    const bool tres = laminasMano(it) == 3;
    Pincel::Estilo guante;
    guante.sombraX = 4;
    guante.sombraY = -4;
    // Layer 0 and 1: the glove or hand cover.
    switch (estilo) {
        case 0: {  // long glove with a cuff
            p.forma(Pincel::rect(c.x - 16, c.y + 18, 34, 26, 6), guante);
            p.forma(palma(c, 1.02), guante);
            p.formaEn(Pincel::rect(c.x - 19, c.y + 22, 40, 10, 4), 1);
            break;
        }
        case 1: {  // mitten
            p.forma(Pincel::curva({{c.x + 18, c.y + 30}, {c.x + 26, c.y}, {c.x + 16, c.y - 28}, {c.x - 6, c.y - 34},
                                   {c.x - 24, c.y - 18}, {c.x - 34, c.y + 8}, {c.x - 22, c.y + 30}}), guante);
            p.formaEn(Pincel::rect(c.x - 22, c.y + 22, 44, 14, 6), 1);
            p.pintar(Pincel::corazon(c.x - 2, c.y - 8, 7), Tono::hex(0xffffff), 1);
            break;
        }
        case 2: {  // fingerless glove
            // The outline stops about 10 units below the centre, where the full palm reaches 30,
            // so the fingers stay uncovered.
            p.forma(Pincel::curva({{c.x + 16, c.y + 26}, {c.x + 22, c.y + 2}, {c.x + 14, c.y - 10}, {c.x - 20, c.y - 8},
                                   {c.x - 26, c.y + 8}, {c.x - 14, c.y + 28}}), guante);
            for (int k = 0; k < 3; ++k) p.pliegue({c.x - 14 + k * 10, c.y - 6}, {c.x - 12 + k * 10, c.y + 6}, 1);
            break;
        }
        case 3: {  // claws: a furry paw
            p.forma(palma(c, 1.08), guante);
            // The claw bases start inside the paw at 28 below the centre and the tips reach 42,
            // past the paw's own edge at about 32, so no gap shows between them.
            for (int k = 0; k < 3; ++k)
                p.formaEn(Pincel::poligono({{c.x - 14.0 + k * 12, c.y - 28}, {c.x - 8.0 + k * 12, c.y - 28},
                                            {c.x - 11.0 + k * 12, c.y - 42}}), 1, Tono::hex(0xfffdf7));
            p.formaEn(Pincel::elipse(c.x, c.y - 4, 9, 7), 1, Tono::hex(0xffc1d4));
            break;
        }
        case 4: {  // lace cuff
            p.forma(palma(c, 1.0), guante);
            // The circles are 12 across but only 9 apart, so they overlap into an unbroken
            // scalloped edge.
            for (int k = 0; k < 5; ++k) p.formaEn(Pincel::circulo(c.x - 18 + k * 9, c.y + 28, 6), 1);
            break;
        }
        case 5: {  // armour gauntlet
            p.forma(palma(c, 1.06), guante);
            p.formaEn(Pincel::rect(c.x - 20, c.y + 4, 42, 24, 5), 1, Tono::hex(0xdfe4ee));
            p.pliegue({c.x - 16, c.y + 16}, {c.x + 18, c.y + 16}, 0);
            break;
        }
        case 6: {  // bandage wraps
            p.forma(palma(c, 1.0), guante);
            for (int k = 0; k < 4; ++k) p.pliegue({c.x - 22, c.y - 14.0 + k * 11}, {c.x + 20, c.y - 8.0 + k * 11}, 2);
            break;
        }
        default: {  // bracelet over bare hand colour
            p.forma(palma(c, 1.0), guante);
            p.formaEn(Pincel::rect(c.x - 18, c.y + 20, 38, 9, 4), 1, Tono::hex(0xf4d77a));
        }
    }
    // Picture 3: something of its own colour in front of the glove.
    if (tres) {
        Pincel::Estilo e;
        e.capaRelleno = 2;
        // Only every third index gets here, so dividing by 3 turns 2, 5, 8, 11, 14 into 0 to 4 and
        // uses all five ornaments in turn.
        const int cosa = (it.indice / 3 + (it.compra ? 2 : 0)) % 5;
        if (cosa == 0) {
            e.relleno = Tono::hex(0xff6fa4);
            p.forma(Pincel::corazon(c.x + 4, c.y - 4, 12), e);
        } else if (cosa == 1) {
            e.relleno = Tono::hex(0x8fd6ff);
            p.forma(Pincel::estrella(c.x - 4, c.y - 2, 14, 6, 5), e);
        } else if (cosa == 2) {
            e.relleno = Tono::hex(0xf8e36b);
            p.forma(Pincel::circulo(c.x - 10, c.y - 18, 7), e);
            p.forma(Pincel::circulo(c.x + 6, c.y - 22, 5), e);
        } else if (cosa == 3) {
            e.relleno = Tono::hex(0xb9f29a);
            p.forma(Pincel::curva({{c.x - 6, c.y - 40}, {c.x + 10, c.y - 14}, {c.x - 6, c.y + 4}, {c.x - 20, c.y - 16}}), e);
        } else {
            e.relleno = Tono::hex(0xc7a3ff);
            p.forma(Pincel::elipse(c.x - 6, c.y - 6, 12, 9), e);
            p.pintar(Pincel::circulo(c.x - 10, c.y - 3, 3), Tono::hex(0xffffff), 2);
        }
    }
    (void)az;
}

}  // namespace

// dibujarCabeza fills this outline and bajoLaBarbilla cuts with it, so both must keep using the
// same one or the cut would no longer fit the head.
Camino contornoCabeza(Punto o) {
    return Pincel::curva({{o.x, o.y + 168}, {o.x + 116, o.y + 146}, {o.x + 166, o.y + 78}, {o.x + 170, o.y - 6},
                          {o.x + 150, o.y - 88}, {o.x + 96, o.y - 146}, {o.x, o.y - 168}, {o.x - 96, o.y - 146},
                          {o.x - 150, o.y - 88}, {o.x - 170, o.y - 6}, {o.x - 166, o.y + 78}, {o.x - 116, o.y + 146}});
}

void dibujarCabeza(Pincel& p, Punto o) {
    Pincel::Estilo e;
    e.relleno = PIEL_BASE;
    e.sombraX = 0;
    e.sombraY = -9;
    e.brillo = 0.2;
    p.setGrosor(GROSOR_CABEZA);
    p.forma(contornoCabeza(o), e);
}

// Takes the head's area out of what has been drawn so far. The margin is tied to the head's line
// width plus one, so it follows if that width changes.
void bajoLaBarbilla(Pincel& p, const Item& it) { p.quitar(contornoCabeza(it.cabeza), GROSOR_CABEZA + 1); }

// The returned function runs f first and cuts afterwards; the other way round, f would paint over
// the cut. It holds the pointer by value, so it can outlive this call, and f must not be null.
DibujoItem bajoCabeza(void (*f)(Pincel&, const Item&)) {
    return [f](Pincel& p, const Item& it) {
        f(p, it);
        bajoLaBarbilla(p, it);
    };
}

// The point passed in is ignored: the hand is drawn at CENTRO_MANO, where the gloves expect it.
void dibujarManoDesnuda(Pincel& p, Punto) {
    Pincel::Estilo e;
    e.relleno = PIEL_BASE;
    e.sombraX = 4;
    e.sombraY = -4;
    e.brillo = 0.2;
    p.forma(palma(CENTRO_MANO, 1.0), e);
    p.pliegue({CENTRO_MANO.x - 20, CENTRO_MANO.y + 6}, {CENTRO_MANO.x - 10, CENTRO_MANO.y - 4}, 2);
}

void registrarCuerpo(Catalogo& k) {
    Categoria c;
    c.hoja = "cuerpo";
    c.objeto = "cuerpo";
    // Four rounds of the six shapes, indices 0 to 23.
    c.cantidad = 24;
    c.dibujo = cuerpo;
    c.tinte0 = c.tinte1 = Tono::hex(0xFDEDDF);
    k.agregar(c);

    Categoria m;
    m.hoja = "manos";
    m.objeto = "manoI";
    m.cantidad = 24;
    m.compra = 24;
    m.laminas = laminasMano;
    m.dibujo = mano;
    m.tinte0 = Tono::hex(0xc9b6ff);
    m.tinte1 = Tono::hex(0xffffff);
    k.agregar(m);
}

}  // namespace lirabelle
