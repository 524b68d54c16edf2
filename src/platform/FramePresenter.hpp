// Where finished frames go: a window on the desktop, nothing when headless. The
// Application owns one and hands it every frame that the FrameRenderer drew.
#pragma once

#include "platform/Texture.hpp"

namespace lirabelle {

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // Shows a frame of the screen's pixel size (premultiplied ARGB32, rows from the top).
    // Windowed presenters wait for the display's vertical sync here.
    virtual void present(const Texture& frame) = 0;
};

}  // namespace lirabelle
