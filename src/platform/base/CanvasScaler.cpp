/*
 * Fixes the pixels per canvas unit at construction; the sizes are raised to at least 1 so the
 * logarithms and divisions stay finite.
 */
#include "platform/base/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

CanvasScaler::CanvasScaler(int screenWidth, int screenHeight, float matchWidthOrHeight)
    : screenWidth_(std::max(1, screenWidth)), screenHeight_(std::max(1, screenHeight)),
      match_(std::clamp(matchWidthOrHeight, 0.0f, 1.0f)) {
    if (landscape()) {
        scale_ = screenHeight_ / kLandscapeHeight;
        return;
    }
    const float logW = std::log2(screenWidth_ / kReferenceWidth);
    const float logH = std::log2(screenHeight_ / kReferenceHeight);
    // Width and height factors of 2 and 0.5 at match 0.5 have logarithms 1 and -1, which blend to
    // 0: scale 1.
    scale_ = std::exp2(logW + (logH - logW) * match_);
}

CanvasScaler CanvasScaler::forWindow(int windowWidth, int windowHeight, int portraitWidth, int portraitHeight) {
    if (windowWidth <= windowHeight) return CanvasScaler(portraitWidth, portraitHeight);
    // A 1200 x 1000 window gets min(1000, 900), a 1200 x 900 screen.
    const int alto = std::min(windowHeight, windowWidth * 3 / 4);
    return CanvasScaler(windowWidth, std::max(1, alto));
}

Vector2 CanvasScaler::canvasSize() const {
    return {screenWidth_ / scale_, screenHeight_ / scale_};
}

}  // namespace lirabelle
