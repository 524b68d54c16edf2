// A diagnostic component for the engine's own test scenes: drags its object with the
// first touch when the touch began on the object's own collider (the 2D point query),
// the way the game's draggable stickers do, and logs where it was dropped.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class TouchFollower : public Component {
public:
    void update() override;
    bool dragging() const { return dragging_; }

private:
    bool dragging_ = false;
    Vector2 offset_;
};

}  // namespace lirabelle
