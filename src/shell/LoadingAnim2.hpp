// A holder of the loading screen's animation, reachable as the shared me(); its
// activar flag is cleared when it starts. It changes nothing on screen by code: the
// animation itself is an Animator clip in the scene. On an object of the Loading scene.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class LoadingAnim2 : public Component {
public:
    bool activar = true;

    static LoadingAnim2* me();
    void awake() override;
    void start() override;
};

}  // namespace lirabelle
