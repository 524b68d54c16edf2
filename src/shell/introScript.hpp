// The intro controller on the Intro scene's object "introController": one shared
// instance kept across scene changes (a later copy destroys its own object), holding the
// music that plays through every scene, asking for the storage permission at start, and
// taking the player on to the start screen. The start screen, the editor's "exit2" (as
// SalidaAlInicio) and the logo's last animation state (FinAnimacionLogo) call it.
#pragma once

#include "editor/colaboradores/SalidaAlInicio.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class AudioSource;

class introScript : public Component, public SalidaAlInicio {
public:
    AudioSource* ad = nullptr;  // the music, set in the scene
    bool fjoin = true;          // true until the logo animation has ended
    // Seconds between the logo's end and the start screen; a tap on the intro skips them.
    float esperaInicio = 1.0f;

    // The shared controller of this run, or null before the intro has run.
    static introScript* Instance();

    void awake() override;
    void start() override;

    // The end of the logo animation: "LogoPanel" hidden, fjoin false, and the start
    // screen follows after esperaInicio.
    void endAnimation();
    // Loads the scene "Start"; the controller and its music stay.
    void closeApp() override;

private:
    bool esInstancia_ = false;
};

}  // namespace lirabelle
