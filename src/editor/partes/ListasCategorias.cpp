/*
 * Keeps two fixed lists of category names and maps a category to the name of its sheet. Neither
 * list contains the other: "manos" and "mechones" stand only in categoriasCompra, "cuerpo" only in
 * categorias.
 */
#include "editor/partes/ListasCategorias.hpp"

namespace lirabelle {

// exigirObjetosDelEditor asks for a layer per name, so a name added here makes it refuse a figure
// without that layer.
const std::array<std::string_view, ListasCategorias::numCategorias>& ListasCategorias::categorias() {
    static constexpr std::array<std::string_view, numCategorias> lista = {
        "cuerpo",   "boca",      "cejas",  "blush",      "nariz",      "cabelloFrente", "cabelloAtras", "colitas",
        "cuernos",  "alas",      "orejas", "ojos",       "camiseta",   "corset",        "vestido",      "mangaI",
        "mangaD",   "faldaCorta", "faldaLarga", "pantalon", "faldilla", "aretes",        "lentes",       "gorro",
        "collar",   "bufanda",   "sueter", "calcetines", "zapatos",    "manoI",         "manoD",        "sellos",
    };
    return lista;
}

const std::array<std::string_view, ListasCategorias::numCategoriasCompra>& ListasCategorias::categoriasCompra() {
    static constexpr std::array<std::string_view, numCategoriasCompra> lista = {
        "ojos",  "boca",   "mechones", "mascara", "cuernos", "bufanda", "camiseta", "animal", "manos",
        "gorro", "collar", "alas",     "sueter",  "pupila",  "colitas", "orejas",   "aretes",
    };
    return lista;
}

// "mangaI" and "mangaD" both give "manga"; a name outside the two pairs, known or not, comes back
// unchanged.
std::string ListasCategorias::hojaDe(std::string_view categoria) {
    if (categoria == "mangaI" || categoria == "mangaD") return "manga";
    if (categoria == "manoI" || categoria == "manoD") return "manos";
    return std::string(categoria);
}

}  // namespace lirabelle
