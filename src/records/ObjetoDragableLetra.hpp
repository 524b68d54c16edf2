// One text box placed on the scene: a sticker that adds its frame picture and its text.
// Lives in the same sticker list as plain stickers.
#pragma once

#include "records/ObjetoDragable.hpp"

namespace lirabelle {

class ObjetoDragableLetra : public ObjetoDragable {
public:
    ObjetoDragableLetra() = default;
    ObjetoDragableLetra(TextoOpcional tipoCuadro, TextoOpcional texto);
    ObjetoDragableLetra(float x, float y, TextoOpcional name, TextoOpcional tipoCuadro,
                        TextoOpcional texto);

    const TextoOpcional& TipoCuadro() const { return tipoCuadro_; }
    TextoOpcional& TipoCuadro() { return tipoCuadro_; }
    const TextoOpcional& Texto() const { return texto_; }
    TextoOpcional& Texto() { return texto_; }

private:
    TextoOpcional tipoCuadro_;
    TextoOpcional texto_;
};

}  // namespace lirabelle
