// A component that chose something by the screen's shape when it started (a grid's
// direction, a framing) and chooses again when a resized window changes the screen.
// Game components implement it; the Application tells every one in the running scenes
// through notifyAll, after the screen-shape rectangles are laid out again (TabletRect).
#pragma once

namespace lirabelle {

class Engine;

class ScreenShapeListener {
public:
    virtual ~ScreenShapeListener() = default;
    // Canvas::screen() is already the new screen.
    virtual void screenShapeChanged() = 0;

    // Every component of the engine's scenes that listens, scene by scene, depth-first.
    static void notifyAll(Engine& engine);
};

}  // namespace lirabelle
