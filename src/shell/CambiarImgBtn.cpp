/*
 * Switches a button's picture between two sprites and sets the mute of the audio it stands for.
 * The button's own object name picks the target, so renaming the object changes what it controls.
 * A press runs from CambiarImagen() to silenciar(), taking the picture as the current state.
 * onEnable() goes the other way, from the source's mute to the picture, so that the next press
 * starts from the real state.
 */
#include "shell/CambiarImgBtn.hpp"

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

Picture* CambiarImgBtn::imagen() const { return gameObject().getComponent<Picture>(); }

GameObject* CambiarImgBtn::objetivo() const {
    return GameObject::find(gameObject().name() == NOMBRE_CLICK ? OBJETO_CLICK : OBJETO_MUSICA);
}

AudioSource* CambiarImgBtn::fuente() const {
    GameObject* o = objetivo();
    return o ? o->getComponent<AudioSource>() : nullptr;
}

void CambiarImgBtn::CambiarImagen() {
    Picture* p = imagen();
    if (!p) {
        Log::error("CambiarImgBtn: " + gameObject().path() + " has no picture to switch");
        return;
    }
    // Sprites are compared by name, so another sprite object with the same name as spOn still
    // counts as on.
    const bool muestraOn = p->sprite && spOn && p->sprite->name == spOn->name;
    p->sprite = muestraOn ? spOff : spOn;
    silenciar(muestraOn);
}

void CambiarImgBtn::silenciar(bool mudo) {
    GameObject* o = objetivo();
    if (!o || !o->getComponent<AudioSource>()) {
        if (!avisado_) {
            const char* nombre = gameObject().name() == NOMBRE_CLICK ? OBJETO_CLICK : OBJETO_MUSICA;
            Log::warning(std::string("CambiarImgBtn: no audio source on \"") + nombre + "\"; " + gameObject().name() +
                         " only changes its picture");
            avisado_ = true;
        }
        return;
    }
    // The sound effects are the click on the controller's own object and the sounds kept
    // under it; the music is the one source of the intro controller.
    Log::info("CambiarImgBtn: " + gameObject().name() + (mudo ? " mutes " : " unmutes ") + o->name());
    if (gameObject().name() == NOMBRE_CLICK) {
        // One object can hold several sources, so its whole component list is walked.
        o->forEachDescendant([mudo](GameObject& g) {
            for (const auto& c : g.components()) {
                if (auto* a = dynamic_cast<AudioSource*>(c.get())) a->setMute(mudo);
            }
        });
    } else {
        o->getComponent<AudioSource>()->setMute(mudo);
    }
}

void CambiarImgBtn::onEnable() {
    AudioSource* a = fuente();
    Picture* p = imagen();
    if (!a || !p) return;
    // An unset sprite leaves the picture as it was.
    if (const SpritePtr& s = a->mute ? spOff : spOn) p->sprite = s;
}

}  // namespace lirabelle
