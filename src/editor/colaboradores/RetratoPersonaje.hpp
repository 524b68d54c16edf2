// The picture of one saved character alone, on a clear background, asked for from the
// character's card in the gallery list. AvatarPersonaje (src/pictures) implements it; the
// editor controller finds it in its scene when it starts and calls it from the card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Personaje.hpp"

namespace lirabelle {

class RetratoPersonaje {
public:
    virtual ~RetratoPersonaje() = default;
    // Draws the character stored under `nombre` from its record and saves the picture
    // into the album; the player is told how it went.
    virtual void guardarRetrato(const std::string& nombre) = 0;
    // The thumbnail (JPEG) a save of this record would take; empty when none can be drawn.
    virtual std::vector<uint8_t> miniaturaDeRegistro(const Personaje&) { return {}; }
};

}  // namespace lirabelle
