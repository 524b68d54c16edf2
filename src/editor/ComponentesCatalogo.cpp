/*
 * Tells the component registry which members of three catalogue types can be reached by name.
 * DicGrafico gets most of its fields from two tables that the class itself supplies, while
 * PartesRef and MultipleHatsController are written out member by member. Only addresses of members
 * are handed over here, so no component is created or changed.
 */
#include "editor/ComponentesCatalogo.hpp"

#include "editor/DicGrafico.hpp"
#include "editor/MultipleHatsController.hpp"
#include "editor/PartesRef.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

void registerCatalogoComponents(ComponentRegistry& r) {
    {
        // The builder is kept in a local because the loops below add fields to it one at a time,
        // which a single chained expression cannot do.
        auto b = r.define<DicGrafico>("DicGrafico");
        // Each table entry carries a name and a pointer to member. A sprite field added to the
        // table is registered without touching this function.
        for (const auto& c : DicGrafico::camposSprites()) b.field(std::string(c.nombre), c.campo);
        for (const auto& c : DicGrafico::camposCuenta()) b.field(std::string(c.nombre), c.campo);
        b.field("moneda", &DicGrafico::moneda);
    }
    r.define<PartesRef>("PartesRef")
        .field("mascara", &PartesRef::mascara)
        .field("ManosSimples", &PartesRef::ManosSimples)
        .field("Manos", &PartesRef::Manos)
        .operation("ponerManosSimples", &PartesRef::ponerManosSimples);
    r.define<MultipleHatsController>("MultipleHatsController")
        .field("gorroPrefab", &MultipleHatsController::gorroPrefab)
        .field("gorroParent", &MultipleHatsController::gorroParent)
        .field("gorros", &MultipleHatsController::gorros)
        .field("max", &MultipleHatsController::max)
        .field("count", &MultipleHatsController::count);
}

}  // namespace lirabelle
