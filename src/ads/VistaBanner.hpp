// What the banner slot of the editor's top band shows: the house provider's banner card
// while the provider reports its banner visible (loaded, not hidden, not destroyed), and
// nothing otherwise. Lives on the slot object of the editor scene; the frame loop calls it.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class GameObject;

class VistaBanner : public Component {
public:
    GameObject* anuncio = nullptr;  // the card, set in the scene

    void start() override;
    void update() override;

private:
    void refrescar();
};

}  // namespace lirabelle
