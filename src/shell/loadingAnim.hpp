// The loading screen's animated picture and its words, reachable as the shared me();
// its activar flag is cleared when it starts. The spinning is an Animator clip in the
// scene; nothing here draws. On an object of the Loading scene.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;
class Picture;

class loadingAnim : public Component {
public:
    bool activar = true;
    Picture* animImg = nullptr;  // set in the scene
    Label* texto = nullptr;      // set in the scene

    static loadingAnim* me();
    void awake() override;
    void start() override;
};

}  // namespace lirabelle
