// Maps the device's screen pixels to canvas units of the 1080 x 1920 reference and back.
// Owned by the Application; Input, the event system and the renderer read it.
//
// The canvas scales to the screen by matching width, height or a blend of the two in
// log space (match 0 = width, 1 = height). The game uses match 0: the canvas is always
// 1080 units wide and its height follows the screen's proportion. So a 1536 x 2048 tablet
// gets a 1080 x 1440 canvas at 1.4222 pixels per unit (less room below the top bar,
// which is why the layout code gives tablets a one-row item grid and a smaller figure),
// and a 1080 x 2400 phone gets a 1080 x 2400 canvas at 1 pixel per unit.
//
// A screen wider than tall (a landscape window) is laid out by its height instead: the
// canvas is always 1440 units tall, the tablet's canvas height, and as wide as the
// screen's shape makes it (1920 x 1080 pixels: 2560 x 1440 units at 0.75 pixels per
// unit). The landscape layout (LandscapeRect) puts a 1080-unit column of controls on the
// right of it and the figure or the scene on the left.
#pragma once

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kLandscapeHeight = 1440.0f;

    CanvasScaler() = default;
    CanvasScaler(int screenWidth, int screenHeight, float matchWidthOrHeight = 0.0f);

    // The screen a desktop window of this pixel size shows. A portrait (or square) window
    // shows the phone's screen `portraitWidth` x `portraitHeight` as it is, letterboxed
    // where the shapes differ; a landscape window is the screen itself, but never
    // narrower than 4:3 (a squarer window shows a 4:3 screen with bars above and below),
    // so that the column of controls leaves the figure room on its left.
    static CanvasScaler forWindow(int windowWidth, int windowHeight, int portraitWidth, int portraitHeight);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    float match() const { return match_; }
    // Wider than tall: the canvas follows the screen's height (kLandscapeHeight units).
    bool landscape() const { return screenWidth_ > screenHeight_; }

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
