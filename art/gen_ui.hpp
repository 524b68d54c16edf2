// The UI set's drawing helpers (gen_ui.cpp): its colours, the filled style of its shapes,
// a picture drawn around its centre and the buttons' small symbols. The UI set and the
// tutorial's page pictures (gen_tutorial.cpp) draw with them; only those files include it.
#pragma once

#include <functional>
#include <string>

#include "Catalogo.hpp"

namespace lirabelle {

inline const Tono CREMA = Tono::hex(0xfff7f1);
inline const Tono ROSA = Tono::hex(0xffb7cf);
inline const Tono LILA = Tono::hex(0xc9b6ff);
inline const Tono ORO = Tono::hex(0xf6d77a);
inline const Tono PASTEL[] = {Tono::hex(0xffb7cf), Tono::hex(0xa7dff9), Tono::hex(0xfff1a8), Tono::hex(0xc9b6ff),
                              Tono::hex(0xb9f2c9), Tono::hex(0xffc9a8), Tono::hex(0xff8fb1), Tono::hex(0x9fc4ff)};

// A flat fill with the house outline of width g, a soft shade below and a highlight.
Pincel::Estilo relleno(Tono t, double g = 5);
// A picture drawn in pixel units with y upwards and the origin at the centre.
Lamina dibujo(const std::string& nombre, int w, int h, const std::function<void(Pincel&)>& f);
// Small symbols for buttons, one per number (0 plus, 3 close, 13 trash, 25 pencil...), at scale s.
void glifo(Pincel& p, int g, double s);

}  // namespace lirabelle
