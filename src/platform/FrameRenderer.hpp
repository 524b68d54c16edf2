// Draws the scenes into a frame of the screen's pixel size. The compositor implements it;
// the Application calls it once per presented frame and before each autopilot `shot`.
// Without one, frames stay blank (opaque black).
#pragma once

#include "platform/Texture.hpp"

namespace lirabelle {

class CanvasScaler;

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // target has the screen's pixel size; scaler maps canvas units to its pixels.
    virtual void render(Texture& target, const CanvasScaler& scaler) = 0;
};

}  // namespace lirabelle
