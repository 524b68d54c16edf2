// The naming rule of the store: resource paths and sprite names of every item picture
// and icon sheet, so that the editor reads the stored item names back from the pictures.
// Used by the generator when it writes and by the tests that check what it wrote.
#pragma once

#include <string>

namespace lirabelle {

struct Nombres {
    // The asset that holds picture `capa` of an item: the item's own sheet
    // "Sprites/S/S_i" ("S_iCompra" when locked), or for split-sheet categories the single
    // sprite "Sprites/S/S_c_i" ("SCompra_c_i").
    static std::string rutaItem(const std::string& hoja, int i, bool compra, int capa);
    // The sprite name of picture `capa`: S_c_i (SCompra_c_i), except layer 0 of item 0 of
    // the shared sheets "manga" and "manos", named S_0 (only that form reads back there).
    static std::string sprite(const std::string& hoja, int i, bool compra, int capa);
    // The browser's icon sheet "Sprites/S/S" and the locked one "Sprites/S/SCompra".
    static std::string rutaIconos(const std::string& hoja, bool compra);
    static std::string icono(const std::string& hoja, int i, bool compra);
};

}  // namespace lirabelle
