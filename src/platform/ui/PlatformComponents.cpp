/*
 * Binds the names used for the engine's animation and audio components to their C++ fields and
 * operations, then hands the same registry on for the UI controls.
 */
#include "platform/ui/PlatformComponents.hpp"

#include "platform/2d/Animator.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/ui/UiComponents.hpp"

namespace lirabelle {

void registerPlatformComponents(ComponentRegistry& r) {
    // Animator stands for the whole set: once that name is defined, nothing below runs, so it must
    // not be defined separately beforehand.
    if (r.find("Animator")) return;  // declared already
    r.define<Animator>("Animator")
        .field("controller", &Animator::controllerName)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .operation("setTrigger", &Animator::setTrigger)
        .operation("resetTrigger", &Animator::resetTrigger)
        .operation("play", &Animator::play);
    r.define<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("volume", &AudioSource::volume)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop)
        .operation("setMute", &AudioSource::setMute);
    registerUiComponents(r);
}

}  // namespace lirabelle
