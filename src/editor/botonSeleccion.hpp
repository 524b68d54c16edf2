// The normal and highlighted pictures of the category buttons, loaded once from their two
// sheets and indexed by category. One instance kept across scene changes (a later copy
// destroys itself); the item browser and the gallery ask it for a category's picture.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class botonSeleccion : public Component {
public:
    static constexpr const char* RUTA_SELECCIONADOS = "Sprites/botones/categoriaSeleccion";
    static constexpr const char* RUTA_NORMALES = "Sprites/botones/categoria";

    std::vector<SpritePtr> botonesSeleccionados;
    std::vector<SpritePtr> botonesNormales;

    static botonSeleccion* Instance();  // null when none has started

    void start() override;

    // Entry categoriaR(categoria) of the highlighted or the normal sheet; a sheet too short
    // for it is an ErrorConfiguracion.
    SpritePtr devolverBotonSeleccionado(std::string_view categoria, bool seleccionado) const;
    // The picture index of a category button; unknown names give 0.
    static int categoriaR(std::string_view categoria);
};

}  // namespace lirabelle
