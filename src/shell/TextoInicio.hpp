// A label of the start-up scenes (Start, Loading) that shows one slot of the
// TEXTOS_INICIO table in the player's stored language. On the label's object, set in the
// scene; the start screen and the loading screen also read texts through texto().
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class IDIOMA;

class TextoInicio : public Component {
public:
    // The slots of TEXTOS_INICIO (docs/text-tables.md).
    static constexpr int JUGAR = 0;
    static constexpr int MENU = 1;
    static constexpr int MUSICA = 2;
    static constexpr int MAS_JUEGOS = 3;
    static constexpr int SALIR = 4;
    static constexpr int OTRO_JUEGO = 5;
    static constexpr int DESCARGAR = 6;
    static constexpr int CARGANDO = 7;
    static constexpr int NO_CARGA = 8;
    static constexpr int CERRAR = 9;
    static constexpr int LEMA = 10;

    int ranura = 0;  // set in the scene

    // The table of the stored language, built again only when that language changes
    // (English when the stored language cannot be read or its table cannot be built).
    static const IDIOMA& idioma();
    // Slot `ranura` of TEXTOS_INICIO; "" (logged) outside the table.
    static std::string texto(int ranura);

    void start() override;
};

}  // namespace lirabelle
