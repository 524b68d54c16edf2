/*
 * Maps text names to the fields of the scene's picture catalogue through static tables of pointers
 * to members. Such a pointer names a field without an object, so one table serves every instance
 * and is applied to the current one with this->*. The two lookups scan a table from the front and
 * compare names exactly, while camposSprites and camposCuenta hand out whole tables. awake
 * publishes the object in the engine's instances, where Instance looks for it, and start fills
 * paquete, which is in none of the tables.
 */
#include "editor/DicGrafico.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

namespace {

// The names obtenerSpritesReal answers, with the array each gives.
const std::vector<DicGrafico::CampoSprites>& tablaReal() {
    // The names are literals, so the string_views stay valid for the whole run. A key is the field
    // name without its final 1, except pantalon, which reaches pantalones1. A category with no row
    // gets null from obtenerSpritesReal even when its array is filled.
    static const std::vector<DicGrafico::CampoSprites> tabla = {
        {"cuernos", &DicGrafico::cuernos1},
        {"cachetes", &DicGrafico::cachetes1},
        {"camiseta", &DicGrafico::camiseta1},
        {"ojos", &DicGrafico::ojos1},
        {"cejas", &DicGrafico::cejas1},
        {"zapatos", &DicGrafico::zapatos1},
        {"orejas", &DicGrafico::orejas1},
        {"cabelloFrente", &DicGrafico::cabelloFrente1},
        {"collar", &DicGrafico::collar1},
        {"cuerpo", &DicGrafico::cuerpo1},
        {"sueter", &DicGrafico::sueter1},
        {"vestido", &DicGrafico::vestido1},
        {"extra", &DicGrafico::extra1},
        {"gorro", &DicGrafico::gorro1},
        {"calcetines", &DicGrafico::calcetines1},
        {"cabelloAtras", &DicGrafico::cabelloAtras1},
        {"fondo", &DicGrafico::fondo1},
        {"animal", &DicGrafico::animal1},
        {"boca", &DicGrafico::boca1},
        {"alas", &DicGrafico::alas1},
        {"cola", &DicGrafico::cola1},
        {"lentes", &DicGrafico::lentes1},
        {"pantalon", &DicGrafico::pantalones1},
    };
    return tabla;
}

}  // namespace

const std::vector<DicGrafico::CampoSprites>& DicGrafico::camposSprites() {
    // A new array needs a row here besides its declaration. obtenerSpritesReal searches tablaReal
    // instead, so a row added only here does not change its answers.
    static const std::vector<CampoSprites> campos = {
        {"cabelloFrente1", &DicGrafico::cabelloFrente1},
        {"cabelloAtras1", &DicGrafico::cabelloAtras1},
        {"colitas1", &DicGrafico::colitas1},
        {"camiseta1", &DicGrafico::camiseta1},
        {"pantalones1", &DicGrafico::pantalones1},
        {"collar1", &DicGrafico::collar1},
        {"extra1", &DicGrafico::extra1},
        {"gorro1", &DicGrafico::gorro1},
        {"guantes1", &DicGrafico::guantes1},
        {"calcetines1", &DicGrafico::calcetines1},
        {"cuerpo1", &DicGrafico::cuerpo1},
        {"sueter1", &DicGrafico::sueter1},
        {"vestido1", &DicGrafico::vestido1},
        {"ojos1", &DicGrafico::ojos1},
        {"zapatos1", &DicGrafico::zapatos1},
        {"orejas1", &DicGrafico::orejas1},
        {"lentes1", &DicGrafico::lentes1},
        {"sostener1", &DicGrafico::sostener1},
        {"animal1", &DicGrafico::animal1},
        {"cachetes1", &DicGrafico::cachetes1},
        {"boca1", &DicGrafico::boca1},
        {"nariz1", &DicGrafico::nariz1},
        {"fondo1", &DicGrafico::fondo1},
        {"cejas1", &DicGrafico::cejas1},
        {"alas1", &DicGrafico::alas1},
        {"cola1", &DicGrafico::cola1},
        {"cuernos1", &DicGrafico::cuernos1},
    };
    return campos;
}

const std::vector<DicGrafico::CampoCuenta>& DicGrafico::camposCuenta() {
    // Both kinds of count share this table: "gorro" reads gorro and "gorroCompra" reads
    // gorroCompra. There is no row for cuerpo or pantalon, so these names, which
    // obtenerSpritesReal accepts, give 0 in obtenerSprites.
    static const std::vector<CampoCuenta> campos = {
        {"cabelloFrenteCompra", &DicGrafico::cabelloFrenteCompra},
        {"colitasCompra", &DicGrafico::colitasCompra},
        {"camisetaCompra", &DicGrafico::camisetaCompra},
        {"pantalonesCompra", &DicGrafico::pantalonesCompra},
        {"collarCompra", &DicGrafico::collarCompra},
        {"extraCompra", &DicGrafico::extraCompra},
        {"gorroCompra", &DicGrafico::gorroCompra},
        {"guantesCompra", &DicGrafico::guantesCompra},
        {"pielCompra", &DicGrafico::pielCompra},
        {"sueterCompra", &DicGrafico::sueterCompra},
        {"vestidoCompra", &DicGrafico::vestidoCompra},
        {"ojosCompra", &DicGrafico::ojosCompra},
        {"zapatosCompra", &DicGrafico::zapatosCompra},
        {"calcetinesCompra", &DicGrafico::calcetinesCompra},
        {"orejasCompra", &DicGrafico::orejasCompra},
        {"cabelloFrente", &DicGrafico::cabelloFrente},
        {"cabelloAtras", &DicGrafico::cabelloAtras},
        {"colitas", &DicGrafico::colitas},
        {"camiseta", &DicGrafico::camiseta},
        {"pantalones", &DicGrafico::pantalones},
        {"collar", &DicGrafico::collar},
        {"extra", &DicGrafico::extra},
        {"gorro", &DicGrafico::gorro},
        {"guantes", &DicGrafico::guantes},
        {"calcetines", &DicGrafico::calcetines},
        {"piel", &DicGrafico::piel},
        {"sueter", &DicGrafico::sueter},
        {"vestido", &DicGrafico::vestido},
        {"ojos", &DicGrafico::ojos},
        {"zapatos", &DicGrafico::zapatos},
        {"orejas", &DicGrafico::orejas},
        {"lentes", &DicGrafico::lentes},
        {"sostener", &DicGrafico::sostener},
        {"animal", &DicGrafico::animal},
        {"cachetes", &DicGrafico::cachetes},
        {"boca", &DicGrafico::boca},
        {"nariz", &DicGrafico::nariz},
        {"fondo", &DicGrafico::fondo},
        {"cejas", &DicGrafico::cejas},
        {"alas", &DicGrafico::alas},
        {"cola", &DicGrafico::cola},
        {"cuernos", &DicGrafico::cuernos},
    };
    return campos;
}

DicGrafico* DicGrafico::Instance() {
    // With no current engine the answer is null instead of a lookup, so callers have to check it.
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<DicGrafico>() : nullptr;
}

void DicGrafico::awake() { Engine::current().instances().set(this); }

// paquete stays empty between awake and this call, although Instance can already find the object.
void DicGrafico::start() { paquete = Engine::current().resources().loadAll("Sprites/paquete/paquete"); }

const DicGrafico::Sprites* DicGrafico::obtenerSpritesReal(std::string_view tema) const {
    const auto& t = tablaReal();
    auto it = std::find_if(t.begin(), t.end(), [&](const CampoSprites& c) { return c.nombre == tema; });
    // The result points at this object's own field, without a copy, so it must not outlive the
    // component. A known category whose array is empty gives a non-null pointer to an empty
    // vector.
    return it == t.end() ? nullptr : &(this->*(it->campo));
}

int DicGrafico::obtenerSprites(std::string_view tema) const {
    const auto& t = camposCuenta();
    auto it = std::find_if(t.begin(), t.end(), [&](const CampoCuenta& c) { return c.nombre == tema; });
    // A 0 can mean an unknown name or a count that is 0.
    return it == t.end() ? 0 : this->*(it->campo);
}

}  // namespace lirabelle
