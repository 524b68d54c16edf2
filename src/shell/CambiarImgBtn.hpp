// A sound or music switch of the settings panel: a button whose picture shows spOn or
// spOff and which mutes what it names. The object "btn_Click" switches the editor's sound
// effects (the audio sources on the object "ControlJuego" and under it); any other switch
// the music on "introController". One per switch button, set in the scene; the button's
// press calls CambiarImagen.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class AudioSource;
class Picture;

class CambiarImgBtn : public Component {
public:
    static constexpr const char* NOMBRE_CLICK = "btn_Click";
    static constexpr const char* OBJETO_CLICK = "ControlJuego";
    static constexpr const char* OBJETO_MUSICA = "introController";

    SpritePtr spOn;
    SpritePtr spOff;

    // Flips the picture (to spOff when it shows a sprite named like spOn, else to spOn)
    // and mutes what the switch names exactly when the new picture is spOff.
    void CambiarImagen();

    // The sound or music may have been muted elsewhere (the start screen's switch): the
    // picture follows its state each time the panel shows the switch.
    void onEnable() override;

    // The audio source whose mute the switch shows: the first one on the named object; null
    // when the object or its source is missing.
    AudioSource* fuente() const;

private:
    Picture* imagen() const;
    GameObject* objetivo() const;
    void silenciar(bool mudo);
    bool avisado_ = false;  // the missing target was logged
};

}  // namespace lirabelle
