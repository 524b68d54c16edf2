// The hue strip of an HSV picker control: moving it to a hue tells its handle
// ("SetDragPoint"), dragging its handle tells the control around it ("SetHue"). Messages
// are registered operations taking one float, called on every component that declares
// them. On the hue strip's object; the control calls SetColor and OnDrag.
#pragma once

#include <string_view>

#include "platform/base/Color.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class ColorHuePicker : public Component {
public:
    // color: hue, saturation, brightness, alpha in r, g, b, a.
    void SetColor(const Color& color);
    void OnDrag(const Vector3& point);

    // Calls the float operation of that name on every component of o that declares it;
    // how many took it.
    static int enviarMensaje(GameObject& o, std::string_view mensaje, float valor);
};

}  // namespace lirabelle
