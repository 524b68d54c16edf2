/*
 * Builds a worn part from whichever details the caller has, moving the by-value texts and colours
 * into the members.
 */
#include "records/Elemento.hpp"

#include <utility>

namespace lirabelle {

Elemento::Elemento(TextoOpcional nombre) : nombre_(std::move(nombre)) {}

Elemento::Elemento(TextoOpcional nombre, ListaColores color)
    : nombre_(std::move(nombre)), color_(std::move(color)) {}

Elemento::Elemento(TextoOpcional nombre, ListaColores color, TextoOpcional categoria, bool rotado,
                   Vector3 posicion)
    : nombre_(std::move(nombre)),
      color_(std::move(color)),
      categoria_(std::move(categoria)),
      rotado_(rotado),
      posicion_(posicion) {}

// color_ stays disengaged, which differs from an engaged empty list under operator==.
Elemento::Elemento(TextoOpcional nombre, TextoOpcional categoria, bool rotado)
    : nombre_(std::move(nombre)), categoria_(std::move(categoria)), rotado_(rotado) {}

}  // namespace lirabelle
