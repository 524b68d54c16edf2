// The house ad's words in the player's language: gives the full-screen panel of the
// persistent scene and the banner's tag the texts of the current language table when the
// editor starts and after every switch of language. Lives on the editor's advertising
// object; the game's start-up also uses palabrasDe for the panel's first words.
#pragma once

#include "languages/VigiaIdioma.hpp"
#include "platform/core/Component.hpp"
#include "platform/services/HouseAdPanel.hpp"

namespace lirabelle {

class IDIOMA;
class Label;

class TextosAnuncioCasa : public Component {
public:
    Label* etiquetaBanner = nullptr;  // the banner's ad tag, set in the scene

    static HouseAdPanel::Words palabrasDe(const IDIOMA& idioma);

    void start() override;
    void update() override;

private:
    void poner();
    VigiaIdioma vigia_;
};

}  // namespace lirabelle
