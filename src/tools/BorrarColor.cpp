/*
 * Deletes one colour in three places: the stored palette, this swatch and the picker's strip. The
 * colour is read from the swatch's own picture, or from a child's if it has none; without either,
 * nothing is deleted.
 */
#include "tools/BorrarColor.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "tools/ColorPickerV.hpp"

namespace lirabelle {

void BorrarColor::borrarColor() {
    Picture* p = gameObject().getComponent<Picture>();
    if (!p) p = gameObject().getComponentInChildren<Picture>(true);
    if (!p) {
        Log::error("BorrarColor: " + gameObject().path() + " has no picture to read its colour from");
        return;
    }
    // Copied by value before the object is destroyed, because the picker still needs the colour
    // afterwards.
    const Color c = p->color;
    ManejadorDatos::Instance().borrarColor(c);
    Engine::current().destroy(gameObject());
    GameObject* h = GameObject::find(ColorPickerV::NOMBRE_OBJETO);
    if (ColorPickerV* picker = h ? h->getComponent<ColorPickerV>() : nullptr) {
        picker->borrarColor(c);
    } else {
        Log::error("BorrarColor: no \"colorPickerHandler\" to take the strip swatch away");
    }
}

}  // namespace lirabelle
