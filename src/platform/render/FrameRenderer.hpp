// Draws the scenes into a frame of the screen's pixel size. The SceneRenderer implements
// it; the Application calls it once per presented frame and before each autopilot `shot`.
// Without one, frames stay blank (opaque black).
#pragma once

#include <vector>

#include "platform/media/Texture.hpp"

namespace lirabelle {

class CanvasScaler;
struct ClipRect;

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // target has the screen's pixel size; scaler maps canvas units to its pixels.
    virtual void render(Texture& target, const CanvasScaler& scaler) = 0;
    // The rectangles the last render changed (empty: nothing), or null when unknown
    // (the whole frame may have changed).
    virtual const std::vector<ClipRect>* damage() const { return nullptr; }
};

}  // namespace lirabelle
