// A diagnostic component for the engine's own test scenes: shows in a label the names of
// the objects whose colliders stayed inside this object's trigger area during the last
// physics step ("" when none), sorted.
#pragma once

#include <string>
#include <vector>

#include "platform/2d/TriggerListener.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;

class TriggerProbe : public Component, public TriggerListener {
public:
    Label* label = nullptr;

    void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D& trigger) override;
    // Runs after the frame's physics step.
    void update() override;

private:
    std::vector<std::string> inside_;
};

}  // namespace lirabelle
