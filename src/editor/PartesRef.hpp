// The shared pictures of the figure: the transparent empty picture and the plain hand,
// with the three pictures of a hand. One per editor scene, registered as the shared
// `current` when its object wakes; read by the sprite look-up and the character assembly.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class Picture;

class PartesRef : public Component {
public:
    SpritePtr mascara;                // shown when nothing is worn
    SpritePtr ManosSimples;           // the plain hand, when no hand item is worn
    std::vector<Picture*> Manos;      // the three pictures of a hand

    static PartesRef* current();      // null when no editor scene has one

    void awake() override;

    // The first hand picture shows ManosSimples, the second and third mascara.
    void ponerManosSimples();
};

}  // namespace lirabelle
