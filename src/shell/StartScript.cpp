/*
 * Runs the start screen's actions: toggling the menu panel, loading the next scene, quitting and
 * switching the music. The music belongs to the shared intro controller, so it is looked up afresh
 * on each use and may be null. isPlaying is this screen's own copy of the mute state, and the
 * switch's picture is drawn from that copy alone.
 */
#include "shell/StartScript.hpp"

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/SystemShell.hpp"
#include "platform/ui/Picture.hpp"
#include "shell/introScript.hpp"

namespace lirabelle {

namespace {
AudioSource* musica() {
    introScript* intro = introScript::Instance();
    return intro ? intro->ad : nullptr;
}
}  // namespace

void StartScript::start() {
    if (AudioSource* m = musica()) isPlaying = !m->mute;
    mostrarInterruptor();
}

void StartScript::showMenu() {
    if (!panelMenu) {
        Log::error("StartScript: the scene gives the start screen no menu panel (field \"panelMenu\")");
        return;
    }
    panelMenu->setActive(!panelMenu->activeSelf());
}

void StartScript::jugar() {
    if (!Engine::current().scenes().load(escenaJugar))
        Log::error("StartScript: the play button's scene \"" + escenaJugar + "\" did not load");
}

void StartScript::exitApp() {
    Log::info("StartScript: the player leaves the game");
    if (GameServices* s = GameServices::currentOrNull()) {
        s->shell().quit();
    } else {
        Log::error("StartScript: no system services to quit through");
    }
}

void StartScript::musicControl() {
    AudioSource* m = musica();
    if (!m) Log::info("StartScript: no intro controller runs, so there is no music to switch");
    // The flag flips even with no music to mute, so the picture still follows the press: from
    // true, the source is muted if there is one, isPlaying turns false and spOff is shown.
    if (isPlaying) {
        if (m) m->setMute(true);
        isPlaying = false;
    } else {
        if (m) m->setMute(false);
        isPlaying = true;
    }
    mostrarInterruptor();
}

void StartScript::mostrarInterruptor() {
    if (!imagenMusica) return;
    const SpritePtr& s = isPlaying ? spOn : spOff;
    if (s) imagenMusica->setSprite(s);
}

}  // namespace lirabelle
