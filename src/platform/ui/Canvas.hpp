// The root of a UI tree: keeps its object's rectangle the size of the canvas (the
// 1080 x 1920 reference scaled to the screen, see CanvasScaler) with its bottom-left
// corner at the scene origin, so that scene units are canvas units with y upwards.
// Put on top-level UI objects by scene files; the Application tells it the screen.
#pragma once

#include "platform/base/CanvasScaler.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Canvas : public Component {
public:
    // The screen every canvas of the current engine follows; set by the Application before
    // scenes load. setScreen throws std::logic_error with no engine running; screen() is
    // then the reference screen.
    static void setScreen(const CanvasScaler& scaler);
    static const CanvasScaler& screen();

    void awake() override { fit(); }
    void update() override { fit(); }
    void fit();
};

}  // namespace lirabelle
