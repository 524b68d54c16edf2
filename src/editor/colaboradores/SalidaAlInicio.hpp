// The way from the editor back to the start screen: the intro controller, kept across
// scene changes with the music, implements it (introScript::closeApp). The editor
// controller looks for it in the persistent scene when the menu's "exit2" is pressed.
#pragma once

namespace lirabelle {

class SalidaAlInicio {
public:
    virtual ~SalidaAlInicio() = default;
    // Loads the start scene, replacing the current one.
    virtual void closeApp() = 0;
};

}  // namespace lirabelle
