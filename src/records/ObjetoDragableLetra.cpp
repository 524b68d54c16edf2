/*
 * Builds text box records on top of the plain sticker.
 */
#include "records/ObjetoDragableLetra.hpp"

#include <utility>

namespace lirabelle {

// The sticker part is default-built here: position 0, 0 and an absent name.
ObjetoDragableLetra::ObjetoDragableLetra(TextoOpcional tipoCuadro, TextoOpcional texto)
    : tipoCuadro_(std::move(tipoCuadro)), texto_(std::move(texto)) {}

ObjetoDragableLetra::ObjetoDragableLetra(float x, float y, TextoOpcional name,
                                         TextoOpcional tipoCuadro, TextoOpcional texto)
    : ObjetoDragable(x, y, std::move(name)),
      tipoCuadro_(std::move(tipoCuadro)),
      texto_(std::move(texto)) {}

}  // namespace lirabelle
