// The cloth toolkit of the garment families (gen_ropa*.cpp) and the drawing function of
// each garment sheet. Every garment follows the body's silhouette drawn a little wider
// than the broadest body shape, so it fits all of them. Only those files include it.
#pragma once

#include <vector>

#include "Catalogo.hpp"

namespace lirabelle::ropa {

inline const Tono BLANCO = Tono::hex(0xffffff);
inline const Tono ORO = Tono::hex(0xf6d77a);
inline const Tono ROSA = Tono::hex(0xffb7cf);

// Cloth: a flat fill on layer `capa` with the soft shade and highlight of the house style.
Pincel::Estilo tela(int capa = 0, Tono t = Pincel::BASE);
void botones(Pincel& p, double x, double y0, int n, double paso, Tono t = BLANCO);
// A garment outline from its right side (top to bottom, x > 0), mirrored for the left
// side; `bajo` are the hem's own points from right to left and `arriba` the neckline's
// from left to right.
Camino prenda(const std::vector<Punto>& lado, const std::vector<Punto>& bajo, const std::vector<Punto>& arriba);
// Hem points from x0 down to -x0 at height y: `n` scallops rising `alto` between them.
std::vector<Punto> ondas(double x0, double y, int n, double alto);
// A print over a garment, clipped to it, in a lighter or darker shade of the tint.
void estampado(Pincel& p, const Camino& c, int tipo, double y0, double y1);
// A bow of two loops and a knot, on layer 1 in its own colour.
void lazo(Pincel& p, double x, double y, double s, Tono t);
// Short puffed caps over the shoulders (the sleeve sheet adds full sleeves).
void hombreras(Pincel& p, double ancho, double y, int capa = 0, Tono t = Pincel::BASE);
// A sailor collar: the square flap behind the shoulders, the lapels meeting in a V and
// a neckerchief knot.
void cuelloMarinero(Pincel& p, double punta, Tono cinta);
// Themes of the locked sets and the patterns of the plain ones.
void motivo(Pincel& p, int m, double cx, double cy, double s);
// A skirt shape from the waist (`y0`, half width `c`) to the hem (`y1`, half width `h`),
// bulging by `curva` between; `hem` replaces the plain hem when given.
Camino faldon(double y0, double c, double y1, double h, double curva, std::vector<Punto> hem = {});
// Folds down a skirt shape of faldon's measures.
void pliegues(Pincel& p, double y0, double c, double y1, double h, int n);

// The garments, one drawing function per sheet.
void camiseta(Pincel& p, const Item& it);    // gen_ropa_camisetas.cpp
void corset(Pincel& p, const Item& it);
void vestido(Pincel& p, const Item& it);     // gen_ropa_vestidos.cpp
void faldilla(Pincel& p, const Item& it);    // gen_ropa_faldas.cpp
void faldaCorta(Pincel& p, const Item& it);
void faldaLarga(Pincel& p, const Item& it);
void pantalon(Pincel& p, const Item& it);
void manga(Pincel& p, const Item& it);       // gen_ropa_abrigos.cpp
void sueter(Pincel& p, const Item& it);
void calcetines(Pincel& p, const Item& it);  // gen_ropa_calzado.cpp
void zapatos(Pincel& p, const Item& it);

}  // namespace lirabelle::ropa
