// The start screen of the scene "Start": the menu panel under the menu button, the music
// switch (the intro controller's music), leaving the game. One per Start scene, on its
// object "StartScript"; the scene's buttons call it.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class Picture;

class StartScript : public Component {
public:
    GameObject* panelMenu = nullptr;  // set in the scene
    bool isPlaying = true;            // the music is audible
    // The music switch's picture and its two looks (set in the scene; optional).
    Picture* imagenMusica = nullptr;
    SpritePtr spOn;
    SpritePtr spOff;
    // The scene the play button opens: the loading screen, which goes on to the editor.
    std::string escenaJugar = "Loading";

    // Takes isPlaying from the music's own mute state: the editor's switch may have
    // muted it before the player came back here.
    void start() override;

    void showMenu();
    // The play button: loads escenaJugar.
    void jugar();
    void exitApp();
    // Mutes the intro controller's music when isPlaying, else unmutes it.
    void musicControl();

private:
    void mostrarInterruptor();
};

}  // namespace lirabelle
