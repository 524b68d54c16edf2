/*
 * Keeps the last reported colour and tints the open category's object, found by name, both on each
 * change and on apply.
 */
#include "tools/ExampleColorReceiver.hpp"

#include "platform/base/ColorUtility.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/colorController.hpp"

namespace lirabelle {

namespace {

void tenir(const std::string& nombre, const Color& c) {
    GameObject* o = GameObject::find(nombre);
    Picture* p = o ? o->getComponent<Picture>() : nullptr;
    if (!p) {
        Log::error("ExampleColorReceiver: no picture object \"" + Log::printable(nombre) + "\" to tint");
        return;
    }
    p->color = c;
}

}  // namespace

void ExampleColorReceiver::OnColorChange(const Color& hsv) {
    // The Color argument carries hue, saturation and brightness in its r, g and b; the result is
    // stored even when no category is open.
    color = ColorUtility::hsvToRgb(hsv.r, hsv.g, hsv.b);
    color.a = hsv.a;
    if (auto C = colorController::categoriaAbierta()) tenir(*C, color);
}

void ExampleColorReceiver::AplicarColor() {
    auto C = colorController::categoriaAbierta();
    if (!C) return;
    tenir(*C == "ojos" ? std::string("pupila") : *C, color);
}

}  // namespace lirabelle
