// The fixed colour tables of the game: skin tones, all-purpose colours and eye colours,
// all opaque 8-bit values. Class-wide and filled once; the random character draws from
// them.
#pragma once

#include <array>

#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class ColorList : public Component {
public:
    static const std::array<Color, 6>& coloresPiel();
    static const std::array<Color, 14>& coloresCompletos();
    static const std::array<Color, 6>& coloresOjos();  // entries 0 to 5 of coloresCompletos
};

}  // namespace lirabelle
