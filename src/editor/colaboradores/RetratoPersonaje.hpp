// The picture of one saved character alone, on a clear background, asked for from the
// character's card in the gallery list. AvatarPersonaje (src/pictures) implements it; the
// editor controller finds it in its scene when it starts and calls it from the card.
#pragma once

#include <string>

namespace lirabelle {

class RetratoPersonaje {
public:
    virtual ~RetratoPersonaje() = default;
    // Draws the character stored under `nombre` from its record and saves the picture
    // into the album; the player is told how it went.
    virtual void guardarRetrato(const std::string& nombre) = 0;
};

}  // namespace lirabelle
