// The landscape layout of a UI rectangle: a TabletRect for screens wider than tall
// (height / width below 1), where the canvas is 1440 units tall and as wide as the screen
// (see CanvasScaler). Set in scene files after the object's TabletRect, whose tablet
// values a landscape screen gets too, so it replaces only what differs; the Application
// lays it out again when a resized window changes shape.
#pragma once

#include "platform/ui/TabletRect.hpp"

namespace lirabelle {

class LandscapeRect : public TabletRect {
public:
    LandscapeRect() { maxProportion = 1.0f; }
};

}  // namespace lirabelle
