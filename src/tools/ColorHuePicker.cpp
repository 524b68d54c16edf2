/*
 * Passes hue values between the strip, its handle and the surrounding control by operation name,
 * so none of them needs the others' types. A component without the operation, or whose version
 * does not take a float, is skipped.
 */
#include "tools/ColorHuePicker.hpp"

#include "platform/core/ComponentRegistry.hpp"

namespace lirabelle {

int ColorHuePicker::enviarMensaje(GameObject& o, std::string_view mensaje, float valor) {
    int n = 0;
    for (Component* c : o.getComponents<Component>()) {
        const ComponentType* t = ComponentRegistry::global().typeOf(*c);
        const OperationInfo* op = t ? t->operation(mensaje) : nullptr;
        if (!op || op->argument != ArgumentKind::Float) continue;
        op->call(*c, CallArgument{valor});
        ++n;
    }
    return n;
}

void ColorHuePicker::SetColor(const Color& color) {
    // The drag point is (hue, 0, 0); its x is what the handle takes.
    enviarMensaje(gameObject(), "SetDragPoint", color.r);
}

void ColorHuePicker::OnDrag(const Vector3& point) {
    GameObject* padre = gameObject().parent();
    if (!padre) return;
    // Starts from the parent so that the strip's siblings and everything below them hear the new
    // hue, not just the strip's own children.
    padre->forEachDescendant([&](GameObject& o) { enviarMensaje(o, "SetHue", point.x); });
}

}  // namespace lirabelle
