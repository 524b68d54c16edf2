// The words of the settings panel's link buttons in the player's language: label i shows
// slot i of TEXTOS_ENLACES, written when the editor starts and again after a switch of
// language. Lives on the settings panel's link row, set in the scene.
#pragma once

#include <vector>

#include "languages/VigiaIdioma.hpp"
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
    VigiaIdioma vigia_;
};

}  // namespace lirabelle
