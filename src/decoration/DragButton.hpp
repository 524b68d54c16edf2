// A button the finger can drag while it is the selected control, and delete while the
// delete switch "tgDelete" is on. Put on buttons by the scene; the engine calls it every
// frame and its button calls Delete.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class DragButton : public Component {
public:
    float deltaX = 0.0f;  // finger minus object while dragging, scene units
    float deltaY = 0.0f;
    bool moveAllowed = false;

    void update() override;
    // Destroys the scene object bearing this object's name when "tgDelete" is on.
    void Delete();
};

}  // namespace lirabelle
