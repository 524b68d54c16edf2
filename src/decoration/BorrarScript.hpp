// The trash can: while something is dragged it shows, and an object being dragged (moved) by the
// finger that stays inside its trigger area while the first touch points at its collider
// on the physics layer "BtnBorrar" is thrown away and the scene stored. On the object
// "borrar1.1" of the editor scene; the physics step calls it for every contact.
#pragma once

#include "platform/2d/TriggerListener.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Animator;
class AudioSource;

class BorrarScript : public Component, public TriggerListener {
public:
    static constexpr const char* kCapa = "BtnBorrar";

    AudioSource* buttonClick = nullptr;
    Animator* animador = nullptr;  // its flag "encima" is on while a dragged object is over it

    void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D& trigger) override;
    // Runs after the frame's physics step: lowers the flag when nothing stayed inside.
    void update() override;

private:
    bool encima_ = false;
};

}  // namespace lirabelle
