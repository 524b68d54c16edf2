// The words of the tooltips from the text table on show: sits on the scene's TooltipPanel
// object, which asks it for a tip's array and slot when the tip shows, so a tip follows
// the language the player chose. Declared by registerLanguageComponents.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/ui/TooltipWords.hpp"

namespace lirabelle {

class PalabrasAyuda : public Component, public TooltipWords {
public:
    std::string tooltipWords(const std::string& table, int slot) const override;
};

}  // namespace lirabelle
