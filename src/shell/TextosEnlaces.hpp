// The words of the settings panel's link buttons in the player's language: label i shows
// slot i of TEXTOS_ENLACES, written when the editor starts and again after a switch of
// language. Lives on the settings panel's link row, set in the scene.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;

class TextosEnlaces : public Component {
public:
    std::vector<Label*> etiquetas;

    void start() override;
    void update() override;

private:
    void poner();
    static constexpr int kCuadrosEntreMiradas = 10;
    int idioma_ = -2;  // the language last written; -2 before the first
    int cuadros_ = 0;
};

}  // namespace lirabelle
