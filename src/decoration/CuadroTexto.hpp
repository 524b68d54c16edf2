// Typing into a text box: a tap on the box (a touch that began on its collider and ended
// without moving far) opens its text field for typing; a drag moves the box without
// opening it. On the text box template; the engine calls it every frame.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class TextField;

class CuadroTexto : public Component {
public:
    TextField* campo = nullptr;     // the box's text, inside it
    float distanciaToque = 10.0f;   // farther than this (scene units) a touch is a drag

    void update() override;

private:
    bool tocado_ = false;
    Vector2 inicio_;
};

}  // namespace lirabelle
