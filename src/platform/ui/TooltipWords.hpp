// Where the TooltipPanel reads a tip's words from a text table, which lives above the
// engine: the language layer implements it in a component on the panel's own object.
// Without one, a tip shows its own words.
#pragma once

#include <string>

namespace lirabelle {

class TooltipWords {
public:
    virtual ~TooltipWords() = default;
    // The words of the slot of the named array in the language on show; "" when the
    // table has no such array or slot.
    virtual std::string tooltipWords(const std::string& table, int slot) const = 0;
};

}  // namespace lirabelle
