// The full-scene backgrounds ("fondo") and the floors ("piso") that go with them, one
// design per index. Drawn by gen_fondo.cpp on a single-layer picture; the decoration
// group (gen_decoracion.cpp) registers them as the drawing functions of their sheets.
#pragma once

#include "Catalogo.hpp"

namespace lirabelle {

// A 1080 x 1920 scene filling the frame (-540..540, -960..960) in calm, low-contrast
// colours behind the character; below y = -60, where the chosen floor lies, only plain
// ground without a floor of its own.
void dibujarFondo(Pincel& p, const Item& it);
// A 1080-unit floor strip (-540..540, -250..250) seen slightly from above.
void dibujarPiso(Pincel& p, const Item& it);

}  // namespace lirabelle
