// The item panel's one-line hint: while none of the panels that fill the item panel's
// card is on show (before the first category is chosen, after a tab change, back from the
// gallery), the hint label shows, in the current language, so the card is never an empty
// box. One per editor scene beside the pool; the engine calls it every frame.
#pragma once

#include <vector>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;

class AvisoPanelVacio : public Component {
public:
    Label* aviso = nullptr;               // the hint
    std::vector<GameObject*> paneles;     // the panels that cover the card when shown

    void update() override;
};

}  // namespace lirabelle
