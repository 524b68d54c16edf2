// The mapping from canvas units (the 1080 x 1920 reference screen) to device pixels.
// Owned by the render loop, rebuilt when the window changes size; the scene renderer
// and the input conversion use it.
//
// Canvas units have their origin at the bottom-left corner of the screen, y upwards;
// device pixels have theirs at the top-left, y downwards. One uniform scale s (device
// pixels per unit) keeps pictures undistorted:
//   Expand (default): s = min(W / 1080, H / 1920), so the whole reference screen is
//     always visible and the canvas grows along the longer direction:
//     1080 x 1920 -> s = 1,     canvas 1080 x 1920;
//     1080 x 2400 -> s = 1,     canvas 1080 x 2400 (taller phone: extra height);
//     1536 x 2048 -> s = 1.067, canvas 1440 x 1920 (tablet: extra width).
//   MatchWidthOrHeight(m): s = (W / 1080)^(1 - m) * (H / 1920)^m, the usual blend of
//     matching the width (m = 0) or the height (m = 1).
#pragma once

#include "platform/Affine2D.hpp"

namespace lirabelle {

class Canvas {
public:
    static constexpr double kReferenceWidth = 1080.0;
    static constexpr double kReferenceHeight = 1920.0;
    enum class Mode { Expand, MatchWidthOrHeight };

    Canvas(int deviceWidth, int deviceHeight, Mode mode = Mode::Expand, double match = 0.5);

    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }
    double scale() const { return scale_; }    // device pixels per canvas unit
    double width() const { return width_; }    // canvas size in units
    double height() const { return height_; }

    // Canvas units (y up) to device pixels (y down), and back.
    Affine2D unitsToDevice() const;
    void toDevice(double x, double y, double& deviceX, double& deviceY) const;
    void toUnits(double deviceX, double deviceY, double& x, double& y) const;

private:
    int deviceWidth_;
    int deviceHeight_;
    double scale_;
    double width_;
    double height_;
};

}  // namespace lirabelle
