/*
 * Supplies the category names in one fixed order, as a compile-time array returned by reference,
 * so an index keeps meaning the same name.
 */
#include "editor/ListasCategorias.hpp"

namespace lirabelle {

const std::array<std::string_view, ListasCategorias::numCategorias>& ListasCategorias::categorias() {
    // More names than numCategorias do not compile; fewer leave empty names at the end.
    static constexpr std::array<std::string_view, numCategorias> lista = {
        "cuerpo",   "boca",      "cejas",  "blush",      "nariz",      "cabelloFrente", "cabelloAtras", "colitas",
        "cuernos",  "alas",      "orejas", "ojos",       "camiseta",   "corset",        "vestido",      "mangaI",
        "mangaD",   "faldaCorta", "faldaLarga", "pantalon", "faldilla", "aretes",        "lentes",       "gorro",
        "collar",   "bufanda",   "sueter", "calcetines", "zapatos",    "manoI",         "manoD",        "sellos",
    };
    return lista;
}

}  // namespace lirabelle
