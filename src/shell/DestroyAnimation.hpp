// An animation state behaviour: when its state is entered, the animated object is
// destroyed once the state's length has passed (a tap effect's fading copy). Made by the
// animator for every state that names "DestroyAnimation" in its controller file; the
// factory is declared with the shell's components.
#pragma once

#include "platform/2d/StateBehaviour.hpp"

namespace lirabelle {

class DestroyAnimation : public StateBehaviour {
public:
    static constexpr const char* NOMBRE = "DestroyAnimation";
    void onStateEnter(Animator& animator, const StateInfo& state) override;
};

}  // namespace lirabelle
