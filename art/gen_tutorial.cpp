// The tutorial's page pictures, one sheet "Sprites/ui/tutorial" in page order: making a
// new character (the character button, then the +), deleting one (the x on its card),
// editing one (the pencil on its card), dragging a scene item to the trash can, and
// restoring a character (the circular arrow on its card). Each shows the gesture with a
// pointing hand and a tap ripple, in the UI set's colours and outline.
#include <cmath>

#include "Hoja.hpp"
#include "gen_ui.hpp"

namespace lirabelle {

namespace {

constexpr int ANCHO = 640, ALTO = 520;
const Tono PIEL = Tono::hex(0xffe3d3);
const Tono BLANCO = Tono::hex(0xffffff);

// A round button of the buttons sheet: a pastel disc with its symbol.
void boton(Pincel& p, double x, double y, double r, int simbolo, Tono fondo) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, y);
    p.forma(Pincel::circulo(0, 0, r), relleno(fondo.mezcla(BLANCO, 0.35), 5));
    glifo(p, simbolo, r / 45.0);
    cairo_restore(p.cr());
}

// A small figure, head and shoulders, as the gallery's portraits show a character.
void retrato(Pincel& p, double x, double y, double s) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, y);
    cairo_scale(p.cr(), s, s);
    p.forma(Pincel::curva({{-46, -60}, {-40, -20}, {0, -8}, {40, -20}, {46, -60}}), relleno(PASTEL[3], 5));
    p.forma(Pincel::curva({{-44, 10}, {-40, 62}, {0, 82}, {40, 62}, {44, 10}, {30, -30}, {-30, -30}}), relleno(Tono::hex(0x9a6b5a), 5));
    p.forma(Pincel::circulo(0, 22, 34), relleno(PIEL, 4));
    p.forma(Pincel::curva({{-36, 30}, {-30, 58}, {0, 66}, {30, 58}, {36, 30}, {10, 44}, {-14, 40}}), relleno(Tono::hex(0x9a6b5a), 4));
    for (double l : {-1.0, 1.0}) p.pintar(Pincel::elipse(l * 13, 18, 5, 7), Pincel::TINTA, Pincel::TODAS);
    p.pintar(Pincel::elipse(-20, 8, 6, 3), ROSA, Pincel::TODAS);
    p.pintar(Pincel::elipse(20, 8, 6, 3), ROSA, Pincel::TODAS);
    cairo_restore(p.cr());
}

// A saved character's card as the gallery shows it: the portrait, a name bar and a button
// at each lower corner (left `izq`, right `der`, -1 for none).
void tarjeta(Pincel& p, double x, double y, int izq, int der) {
    p.forma(Pincel::rect(x - 120, y - 160, 240, 320, 40), relleno(BLANCO, 6));
    p.trazar(Pincel::rect(x - 110, y - 150, 220, 300, 32), 3, Pincel::TODAS, LILA);
    p.forma(Pincel::rect(x - 96, y - 14, 192, 150, 22), relleno(Tono::hex(0xfdf2f7), 4));
    retrato(p, x, y + 40, 1.0);
    p.pintar(Pincel::rect(x - 70, y - 52, 140, 18, 9), Tono::hex(0xe9dbe6), Pincel::TODAS);
    if (izq >= 0) boton(p, x - 66, y - 110, 34, izq, PASTEL[1]);
    if (der >= 0) boton(p, x + 66, y - 110, 34, der, PASTEL[0]);
}

// A pointing hand whose fingertip is at `punta`, the hand coming in from below on the
// right, turned by `giro` radians.
void mano(Pincel& p, Punto punta, double giro = 0.35) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), punta.x, punta.y);
    cairo_rotate(p.cr(), giro);
    p.forma(Pincel::rect(-44, -196, 100, 104, 36), relleno(PIEL, 5));        // palm
    for (int k = 0; k < 3; ++k)                                               // curled fingers
        p.forma(Pincel::rect(6, -110 - k * 26, 58, 30, 15), relleno(PIEL, 4));
    p.forma(Pincel::rect(-16, -120, 34, 122, 17), relleno(PIEL, 5));         // the pointing finger
    p.pintar(Pincel::rect(-8, -22, 18, 16, 7), BLANCO.alfa(0.7), Pincel::TODAS);  // its nail
    p.forma(Pincel::rect(-50, -150, 30, 58, 15), relleno(PIEL, 4));          // thumb
    cairo_restore(p.cr());
}

// The ripple of a tap around `c`.
void toque(Pincel& p, Punto c) {
    p.trazar(Pincel::circulo(c.x, c.y, 50), 6, Pincel::TODAS, ORO);
    p.trazar(Pincel::circulo(c.x, c.y, 68), 4, Pincel::TODAS, ORO.alfa(0.5));
}

// A dashed arrow along the curve through `q`, its head at the last point.
void flecha(Pincel& p, const std::vector<Punto>& q, Tono t) {
    cairo_set_dash(p.cr(), (const double[]){18, 12}, 2, 0);
    p.trazar(Pincel::abierta(q), 8, Pincel::TODAS, t);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
    const Punto a = q[q.size() - 2], b = q.back();
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    auto punto = [&](double d, double g) { return Punto{b.x + d * std::cos(ang + g), b.y + d * std::sin(ang + g)}; };
    p.trazar(Pincel::abierta({punto(34, 2.6), b, punto(34, -2.6)}), 8, Pincel::TODAS, t);
}

// The character button of the scene's bar: a cream square with a head and body.
void botonPersonaje(Pincel& p, double x, double y) {
    p.forma(Pincel::rect(x - 80, y - 80, 160, 160, 36), relleno(CREMA, 6));
    p.forma(Pincel::circulo(x, y + 18, 22), relleno(PASTEL[6], 5));
    p.forma(Pincel::rect(x - 30, y - 46, 60, 44, 16), relleno(PASTEL[6], 5));
}

// A white card with the + of a new character.
void tarjetaNueva(Pincel& p, double x, double y) {
    p.forma(Pincel::rect(x - 100, y - 130, 200, 260, 36), relleno(BLANCO, 6));
    p.trazar(Pincel::rect(x - 90, y - 120, 180, 240, 28), 3, Pincel::TODAS, LILA);
    boton(p, x, y, 54, 0, PASTEL[4]);
}

// A sticker on the scene: a golden star.
void pegatina(Pincel& p, double x, double y) {
    p.forma(Pincel::estrella(x, y, 66, 30, 5), relleno(ORO, 6));
    p.pintar(Pincel::circulo(x - 14, y + 16, 8), BLANCO.alfa(0.8), Pincel::TODAS);
}

// The trash can of the scene, as the UI set draws it.
void papelera(Pincel& p, double x, double y) {
    cairo_save(p.cr());
    cairo_translate(p.cr(), x, y);
    p.forma(Pincel::poligono({{-60, 60}, {60, 60}, {48, -90}, {-48, -90}}), relleno(Tono::hex(0xc9d6ff), 6));
    for (int k = -1; k <= 1; ++k) p.pliegue({k * 24.0, 40}, {k * 20.0, -70}, 0);
    p.forma(Pincel::rect(-74, 60, 148, 24, 10), relleno(Tono::hex(0xb3c3f7), 6));
    p.forma(Pincel::rect(-20, 84, 40, 14, 6), relleno(Tono::hex(0xb3c3f7), 5));
    cairo_restore(p.cr());
}

// The symbol of restoring: an arrow running round a circle back to its start.
void botonRestaurar(Pincel& p, double x, double y, double r) {
    p.forma(Pincel::circulo(x, y, r), relleno(PASTEL[4].mezcla(BLANCO, 0.35), 5));
    const double s = r / 45.0;
    p.trazar([=](cairo_t* cr) { cairo_new_sub_path(cr); cairo_arc(cr, x, y, 20 * s, 0.6, 5.6); }, 9 * s, Pincel::TODAS);
    const Punto b{x + 20 * s * std::cos(0.6), y + 20 * s * std::sin(0.6)};
    p.trazar(Pincel::abierta({{b.x - 14 * s, b.y + 2 * s}, b, {b.x + 2 * s, b.y + 15 * s}}), 9 * s, Pincel::TODAS);
}

Lamina pagina(int n) {
    return dibujo("tutorial_" + std::to_string(n), ANCHO, ALTO, [n](Pincel& p) {
        switch (n) {
            case 0:  // SAVE: the character button, then the + card
                botonPersonaje(p, -170, 40);
                flecha(p, {{-70, 60}, {-20, 100}, {30, 80}}, ROSA);
                tarjetaNueva(p, 160, 20);
                toque(p, {160, 20});
                mano(p, {172, 8});
                break;
            case 1:  // DELETE: the x on a character's card
                tarjeta(p, -40, 80, 25, 3);
                toque(p, {26, -30});
                mano(p, {36, -42});
                break;
            case 2:  // EDIT: the pencil on a character's card
                tarjeta(p, 40, 80, 25, 3);
                toque(p, {-26, -30});
                mano(p, {-16, -42}, 0.5);
                break;
            case 3:  // DRAG: a scene item pressed and dragged to the can
                pegatina(p, -190, 70);
                flecha(p, {{-120, 90}, {-10, 150}, {110, 110}, {170, 40}}, ROSA);
                papelera(p, 200, -60);
                toque(p, {-190, 70});
                mano(p, {-180, 58});
                break;
            default:  // RESTORE: the circular arrow on a character's card
                tarjeta(p, -40, 80, 25, -1);
                botonRestaurar(p, 26, -30, 34);
                toque(p, {26, -30});
                mano(p, {36, -42});
                break;
        }
    });
}

}  // namespace

std::vector<Hoja> generarTutorial() {
    Hoja h("Sprites/ui/tutorial");
    for (int n = 0; n < 5; ++n) h.agregar(pagina(n));
    std::vector<Hoja> hojas;
    hojas.push_back(std::move(h));
    return hojas;
}

}  // namespace lirabelle
