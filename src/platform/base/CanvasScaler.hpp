// Maps the device's screen pixels to canvas units of the 1080 x 1920 reference and back.
// Owned by the Application; Input, the event system and the renderer read it.
//
// The canvas scales to the screen by matching width, height or a blend of the two in
// log space (match 0 = width, 1 = height). The game uses match 0: the canvas is always
// 1080 units wide and its height follows the screen's proportion. So a 1536 x 2048 tablet
// gets a 1080 x 1440 canvas at 1.4222 pixels per unit (less room below the top bar,
// which is why the layout code gives tablets a one-row item grid and a smaller figure),
// and a 1080 x 2400 phone gets a 1080 x 2400 canvas at 1 pixel per unit.
#pragma once

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    CanvasScaler() = default;
    CanvasScaler(int screenWidth, int screenHeight, float matchWidthOrHeight = 0.0f);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float match() const { return match_; }

    // Screen pixels per canvas unit.
    float scaleFactor() const { return scale_; }
    // The canvas in units: the reference stretched along the axis that is not matched.
    Vector2 canvasSize() const;

    // Screen pixels have their origin at the bottom-left, y upwards; canvas units too.
    Vector2 screenToCanvas(Vector2 screenPixels) const { return screenPixels / scale_; }
    Vector2 canvasToScreen(Vector2 canvasUnits) const { return canvasUnits * scale_; }

    // Window-style pixels: origin top-left, y downwards (what SDL reports).
    Vector2 topLeftPixelsToScreen(Vector2 p) const { return {p.x, static_cast<float>(screenHeight_) - p.y}; }
    Vector2 screenToTopLeftPixels(Vector2 p) const { return {p.x, static_cast<float>(screenHeight_) - p.y}; }

    // A canvas point given from the top-left of the canvas (the autopilot's `tap X Y`).
    Vector2 topLeftCanvasToCanvas(Vector2 p) const { return {p.x, canvasSize().y - p.y}; }

private:
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    float match_ = 0.0f;
    float scale_ = 1.0f;
};

}  // namespace lirabelle
