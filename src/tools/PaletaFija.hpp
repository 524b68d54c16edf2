// The colour panel's fixed swatches: the game's own skin tones and all-purpose colours
// (ColorList), put at the end of the palette strip after the player's saved colours, each
// one a colour button that cannot be deleted. One per editor, beside the picker.
#pragma once

#include <string>

#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class GridLayout;

class PaletaFija : public Component {
public:
    GameObject* prefab_color = nullptr;  // a fixed swatch: a picture with a colorController
    GridLayout* panel_color = nullptr;   // the palette strip

    // Makes the swatches: "colorPiel_0" to "colorPiel_5", then "colorCompleto_0" to
    // "colorCompleto_13", in the tables' order, one strip column each.
    void start() override;

private:
    void agregar(const std::string& nombre, const Color& c);
};

}  // namespace lirabelle
