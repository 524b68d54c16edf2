// The state behaviour on the logo animation's last state (Data/animations/inicio_logo.xml):
// entering it tells the intro controller the logo has ended. Declared to the animation
// states by registerInicioComponents.
#pragma once

#include "platform/2d/StateBehaviour.hpp"

namespace lirabelle {

class FinAnimacionLogo : public StateBehaviour {
public:
    void onStateEnter(Animator& animator, const StateInfo& state) override;
};

}  // namespace lirabelle
