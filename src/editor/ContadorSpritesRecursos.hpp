// Counts the sprites of a resource path through the engine's resource store, without
// decoding pictures, for the catalogue of locked items. Made at start-up by whoever hands
// ManejadorDatos its ContadorSprites; borrows the store, which must outlive it.
#pragma once

#include "platform/media/ResourceStore.hpp"
#include "records/ContadorSprites.hpp"

namespace lirabelle {

class ContadorSpritesRecursos : public ContadorSprites {
public:
    explicit ContadorSpritesRecursos(ResourceStore& recursos) : recursos_(&recursos) {}
    int contar(const std::string& ruta) const override { return recursos_->spriteCount(ruta); }

private:
    ResourceStore* recursos_;
};

}  // namespace lirabelle
