/*
 * Turns a category name into a button picture in two steps: categoriaR looks the name up in a
 * fixed table, and devolverBotonSeleccionado uses the number found as a position in one of two
 * sheets. Both sheets share that numbering, so a category's two pictures must stand at the same
 * position in each. start fills the sheets; until it has run they are empty and a request for a
 * picture throws.
 */
#include "editor/botonSeleccion.hpp"

#include <array>
#include <utility>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

namespace {

// Several names share a picture, such as "camiseta" and "top" at 28. The highest index is 44, so a
// sheet needs at least 45 pictures to serve every name.
constexpr std::array<std::pair<std::string_view, int>, 49> kIndices{{
    {"cuernos", 1},      {"colitas", 2},   {"cabelloAtras", 3}, {"cabelloFrente", 4}, {"orejas", 5},
    {"nariz", 6},        {"blush", 7},     {"cejas", 8},        {"brillo", 9},        {"ojos", 10},
    {"boca", 11},        {"collar", 12},   {"lentes", 13},      {"gorro", 14},        {"aretes", 15},
    {"pantalon", 16},    {"zapatos", 17},  {"calcetines", 18},  {"bufanda", 19},      {"sueter", 20},
    {"mandil", 21},      {"falda", 22},    {"faldaLarga", 22},  {"faldilla", 23},     {"faldaCorta", 24},
    {"mangaI", 25},      {"vestido", 26},  {"corset", 27},      {"camiseta", 28},     {"top", 28},
    {"piel", 29},        {"manoD", 30},    {"manoI", 31},       {"piso", 32},         {"bolsa", 33},
    {"mono", 34},        {"sticker", 35},  {"texto", 36},       {"fondo", 37},        {"extra", 38},
    {"sellos", 38},      {"cuerpo", 39},   {"mascara", 39},     {"mangaD", 40},       {"muebles", 41},
    {"animal", 42},      {"comida", 43},    {"personaje", 44}, {"alas", 0},
}};

}  // namespace

botonSeleccion* botonSeleccion::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<botonSeleccion>() : nullptr;
}

void botonSeleccion::start() {
    Engine& engine = Engine::current();
    // A copy that loses the claim returns here, before it marks its object or loads a sheet.
    if (!engine.instances().claimOrDestroySelf(this)) return;
    if (!gameObject().parent()) engine.scenes().dontDestroyOnLoad(gameObject());
    botonesSeleccionados = engine.resources().loadAll(RUTA_SELECCIONADOS);
    botonesNormales = engine.resources().loadAll(RUTA_NORMALES);
}

int botonSeleccion::categoriaR(std::string_view categoria) {
    for (const auto& [nombre, indice] : kIndices) {
        if (nombre == categoria) return indice;
    }
    // The same number as "alas", so a caller cannot tell a misspelt name from that category.
    return 0;
}

SpritePtr botonSeleccion::devolverBotonSeleccionado(std::string_view categoria, bool seleccionado) const {
    const std::vector<SpritePtr>& hoja = seleccionado ? botonesSeleccionados : botonesNormales;
    const int i = categoriaR(categoria);
    // An empty sheet fails here even for index 0, so an unknown name throws too when nothing was
    // loaded.
    if (static_cast<std::size_t>(i) >= hoja.size()) {
        throw ErrorConfiguracion(std::string("botonSeleccion: the sheet ") +
                                 (seleccionado ? RUTA_SELECCIONADOS : RUTA_NORMALES) + " has no picture " +
                                 std::to_string(i) + " for \"" + Log::printable(categoria) + "\"");
    }
    return hoja[static_cast<std::size_t>(i)];
}

}  // namespace lirabelle
