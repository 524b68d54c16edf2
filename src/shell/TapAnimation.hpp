// The tap effect: a soft ring that jumps to the first touch when it begins and plays its
// animation state "TapAnimation". A ring still playing when the next touch begins is left
// behind as a copy that fades out and destroys itself (DestroyAnimation). The game's
// start-up builds it once per engine in the persistent scene, above every scene, through
// crear(); it takes no touches and is hidden while a picture is taken.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class Animator;
class Engine;

class TapAnimation : public Component {
public:
    static constexpr const char* CANVAS = "TapCanvas";
    static constexpr const char* OBJETO = "TapAnimation";
    static constexpr const char* ESTADO = "TapAnimation";
    static constexpr const char* ESTADO_COPIA = "Desvanecer";  // the copy's state, with DestroyAnimation
    static constexpr const char* CONTROLADOR = "tapAnimation";
    static constexpr const char* SPRITE = "Sprites/ui/toque";

    Animator* animator = nullptr;  // its own animation controller, taken when it starts

    // Builds the canvas and the ring in engine's persistent scene; the one already there
    // when called again.
    static TapAnimation* crear(Engine& engine);
    static TapAnimation* buscar(Engine& engine);

    void start() override;
    void update() override;

private:
    void dejarCopia();
};

}  // namespace lirabelle
