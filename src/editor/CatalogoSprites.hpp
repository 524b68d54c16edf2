// The item picture look-up: a category (or locked sheet, or "paquete") and an item index
// to the picture layers of that item, read from the resource store by path. Holds no state
// beyond the store and the empty picture; the editor controller forwards obtenerSprite to
// it, and the item browser, the stickers and the shop use it through there.
#pragma once

#include <string_view>
#include <vector>

#include "platform/media/Sprite.hpp"

namespace lirabelle {

class ResourceStore;

class CatalogoSprites {
public:
    CatalogoSprites(ResourceStore& recursos, SpritePtr mascara);
    // Over the engine's store, with the empty picture of PartesRef::current() (none when
    // no editor scene is loaded).
    static CatalogoSprites delMotor();

    // Layer 0 and layer 1 of item indice of tema, and layer 2 for the hands "manoI" and
    // "manoD". tema is a category, with "Compra" for the locked sheet, or "paquete".
    // A missing second or third layer is the empty picture; a missing layer 0 (an empty
    // or missing sheet, a missing layer-0 sprite) is an ErrorConfiguracion naming its path.
    std::vector<SpritePtr> obtenerSprite(std::string_view tema, int indice) const;

private:
    ResourceStore& recursos_;
    SpritePtr mascara_;
};

}  // namespace lirabelle
