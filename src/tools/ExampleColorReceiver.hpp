// Takes the colour an HSV picker control reports, turns it into red, green and blue, and
// tints the open category's object with it (the pupil for the eyes when applied). On the
// HSV control's object; the control calls OnColorChange, its apply button AplicarColor.
#pragma once

#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class ExampleColorReceiver : public Component {
public:
    Color color = Color::white();  // the last colour received, as red, green, blue, alpha

    // hsv: hue (0..1 around the circle), saturation, brightness, alpha in r, g, b, a.
    void OnColorChange(const Color& hsv);
    void AplicarColor();
};

}  // namespace lirabelle
