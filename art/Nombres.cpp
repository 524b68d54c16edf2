/*
 * Builds store paths and sprite names from a sheet name, an item index and a layer, with Compra
 * marking the locked variant.
 */
#include "Nombres.hpp"

#include "editor/partes/ListasCategorias.hpp"

namespace lirabelle {

// capa matters only for split sheets; otherwise all layers of an item share one path, and Compra
// follows the index instead of the sheet name.
std::string Nombres::rutaItem(const std::string& hoja, int i, bool compra, int capa) {
    const std::string c = compra ? "Compra" : "";
    if (ListasCategorias::esDividida(hoja))
        return "Sprites/" + hoja + "/" + hoja + c + "_" + std::to_string(capa) + "_" + std::to_string(i);
    return "Sprites/" + hoja + "/" + hoja + "_" + std::to_string(i) + c;
}

std::string Nombres::sprite(const std::string& hoja, int i, bool compra, int capa) {
    if (!compra && i == 0 && capa == 0 && (hoja == "manga" || hoja == "manos")) return hoja + "_0";
    return hoja + (compra ? "Compra" : "") + "_" + std::to_string(capa) + "_" + std::to_string(i);
}

std::string Nombres::rutaIconos(const std::string& hoja, bool compra) {
    return "Sprites/" + hoja + "/" + hoja + (compra ? "Compra" : "");
}

std::string Nombres::icono(const std::string& hoja, int i, bool compra) {
    return hoja + (compra ? "Compra" : "") + "_" + std::to_string(i);
}

}  // namespace lirabelle
