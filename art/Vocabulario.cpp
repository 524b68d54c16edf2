/*
 * Supplies two fixed name lists, each built once on its first call and handed out by reference,
 * and turns a category into the name of its sheet.
 */
#include "Vocabulario.hpp"

namespace lirabelle {

const std::vector<std::string>& Vocabulario::categorias() {
    static const std::vector<std::string> v = {
        "cuerpo", "boca", "cejas", "blush", "nariz", "cabelloFrente", "cabelloAtras", "colitas",
        "cuernos", "alas", "orejas", "ojos", "camiseta", "corset", "vestido", "mangaI", "mangaD",
        "faldaCorta", "faldaLarga", "pantalon", "faldilla", "aretes", "lentes", "gorro", "collar",
        "bufanda", "sueter", "calcetines", "zapatos", "manoI", "manoD", "sellos"};
    return v;
}

const std::vector<std::string>& Vocabulario::bloqueadas() {
    // Not a subset of categorias(): "mechones", "mascara", "animal", "manos" and "pupila" appear
    // only here.
    static const std::vector<std::string> v = {
        "ojos", "boca", "mechones", "mascara", "cuernos", "bufanda", "camiseta", "animal", "manos",
        "gorro", "collar", "alas", "sueter", "pupila", "colitas", "orejas", "aretes"};
    return v;
}

std::string Vocabulario::hoja(const std::string& c) {
    if (c == "mangaI" || c == "mangaD") return "manga";
    if (c == "manoI" || c == "manoD") return "manos";
    // Any other name comes back as it is, even one in neither list.
    return c;
}

}  // namespace lirabelle
