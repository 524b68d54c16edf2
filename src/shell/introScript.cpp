/*
 * Keeps one intro controller alive across scenes, starts its music and leads from the logo to the
 * start screen. awake() settles which copy is the shared one, and start() does nothing in a copy
 * that lost. The end of the logo sets a timer that ends in closeApp(), which may also be called
 * directly to leave sooner.
 */
#include "shell/introScript.hpp"

#include <string>

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"

namespace lirabelle {

introScript* introScript::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<introScript>() : nullptr;
}

void introScript::awake() {
    Engine& engine = Engine::current();
    esInstancia_ = engine.instances().claimOrDestroySelf(this);
    if (!esInstancia_) {
        Log::info("introScript: an intro controller already runs; this copy removes itself");
        return;
    }
    engine.scenes().dontDestroyOnLoad(gameObject());
}

void introScript::start() {
    if (!esInstancia_) return;
    if (GameServices* s = GameServices::currentOrNull()) {
        Permissions& permisos = s->permissions();
        // The answer is not waited for: the picture features check it themselves.
        if (!permisos.granted(Permissions::kWriteStorage)) permisos.request(Permissions::kWriteStorage, [](bool) {});
    } else {
        Log::error("introScript: no system services; the storage permission is not asked for");
    }
    if (!ad) {
        // Without music the controller still runs, and Instance() callers must allow for a null
        // ad.
        Log::error("introScript: the scene gives the intro controller no music (field \"ad\")");
    } else if (!ad->isPlaying()) {
        ad->loop = true;
        ad->play();
    }
}

void introScript::endAnimation() {
    if (GameObject* logo = GameObject::find("LogoPanel")) {
        logo->setActive(false);
    } else {
        Log::error("introScript: the scene has no \"LogoPanel\" to hide at the end of the logo");
    }
    fjoin = false;
    // Only while the intro still shows: a tap may have left it in this very frame.
    const std::string intro = Engine::current().scenes().active().name();
    invoke("aInicio", esperaInicio, [this, intro] {
        if (Engine::current().scenes().active().name() == intro) closeApp();
    });
}

void introScript::closeApp() {
    // Drops a pending "aInicio", so leaving early does not load the start scene a second time when
    // the wait runs out.
    cancelInvoke();
    if (!Engine::current().scenes().load("Start")) Log::error("introScript: the start scene \"Start\" did not load");
}

}  // namespace lirabelle
