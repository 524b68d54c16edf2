/*
 * Passes the end of the logo animation to the running intro controller's endAnimation(), or logs
 * an error when there is none.
 */
#include "shell/FinAnimacionLogo.hpp"

#include "platform/base/Log.hpp"
#include "shell/introScript.hpp"

namespace lirabelle {

void FinAnimacionLogo::onStateEnter(Animator&, const StateInfo& state) {
    if (introScript* intro = introScript::Instance()) {
        intro->endAnimation();
    } else {
        Log::error("FinAnimacionLogo: the logo's state \"" + state.name + "\" ended with no intro controller running");
    }
}

}  // namespace lirabelle
