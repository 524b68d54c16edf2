/*
 * Schedules the animated object's destruction on state entry, using the state's length as the
 * delay.
 */
#include "shell/DestroyAnimation.hpp"

#include "platform/2d/Animator.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {

void DestroyAnimation::onStateEnter(Animator& animator, const StateInfo& state) {
    Engine::current().destroyAfter(animator.gameObject(), state.length);
}

}  // namespace lirabelle
