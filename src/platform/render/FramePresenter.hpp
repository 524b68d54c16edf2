// Where finished frames go: a window on the desktop, nothing when headless. The
// Application owns one and hands it every frame that the FrameRenderer drew.
#pragma once

#include <vector>

#include "platform/media/Texture.hpp"

namespace lirabelle {

struct ClipRect;

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // Shows a frame of the screen's pixel size (premultiplied ARGB32, rows from the top).
    // Windowed presenters wait for the display's vertical sync here.
    virtual void present(const Texture& frame) = 0;
    // The same when only `damage` changed since the last frame shown; with no damage
    // there is nothing to show.
    virtual void presentDamage(const Texture& frame, const std::vector<ClipRect>& damage) {
        if (!damage.empty()) present(frame);
    }
};

}  // namespace lirabelle
