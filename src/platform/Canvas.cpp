/*
 * Works out one scale from the device size, then derives the canvas size and both conversions from
 * it.
 */
#include "platform/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

// Sizes below 1 are raised to 1, which keeps the scale above zero for the divisions and logarithms
// below.
Canvas::Canvas(int deviceWidth, int deviceHeight, Mode mode, double match)
    : deviceWidth_(std::max(1, deviceWidth)), deviceHeight_(std::max(1, deviceHeight)) {
    const double sw = deviceWidth_ / kReferenceWidth, sh = deviceHeight_ / kReferenceHeight;
    if (mode == Mode::Expand) {
        scale_ = std::min(sw, sh);
    } else {
        const double m = std::clamp(match, 0.0, 1.0);
        // The blend is done on logarithms: a 2160 x 1920 device has ratios 2 and 1, so match 0.5
        // gives 1.414, not 1.5.
        scale_ = std::exp((1.0 - m) * std::log(sw) + m * std::log(sh));
    }
    width_ = deviceWidth_ / scale_;
    height_ = deviceHeight_ / scale_;
}

Affine2D Canvas::unitsToDevice() const { return {scale_, 0.0, 0.0, -scale_, 0.0, static_cast<double>(deviceHeight_)}; }

void Canvas::toDevice(double x, double y, double& deviceX, double& deviceY) const {
    unitsToDevice().apply(x, y, deviceX, deviceY);
}

void Canvas::toUnits(double deviceX, double deviceY, double& x, double& y) const {
    x = deviceX / scale_;
    y = (deviceHeight_ - deviceY) / scale_;
}

}  // namespace lirabelle
