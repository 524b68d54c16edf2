/*
 * Changes the sprite of scene objects that are looked up by name on each call. For items, the
 * category and the selected control's name together form the resource path, so scene names and
 * resource names must agree. A failed look-up is logged and leaves the picture as it was.
 */
#include "decoration/OpcionSeleccionada.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

// Logs a missing object and a missing Picture alike, so callers only need to return on null.
Picture* imagenDe(std::string_view nombre) {
    GameObject* o = GameObject::find(nombre);
    Picture* p = o ? o->getComponent<Picture>() : nullptr;
    if (!p) Log::error("OpcionSeleccionada: no picture object \"" + Log::printable(nombre) + "\"");
    return p;
}

}  // namespace

void OpcionSeleccionada::CambiarFondo(std::string) {
    Picture* p = imagenDe("Fondo");
    if (!p) return;
    p->sprite = Engine::current().resources().loadSprite("fondo1");
    Log::info("OpcionSeleccionada: background " + p->spriteName());
}

void OpcionSeleccionada::CambiarItem(std::string categoria) {
    EventSystem* eventos = EventSystem::current();
    GameObject* pulsado = eventos ? eventos->selectedObject() : nullptr;
    if (!pulsado) {
        Log::error("OpcionSeleccionada: CambiarItem(\"" + Log::printable(categoria) + "\") with no control selected");
        return;
    }
    Picture* p = imagenDe(categoria);
    if (!p) return;
    // With categoria "ojos" and a control named "4" this loads "Sprites/ojos/4".
    p->sprite = Engine::current().resources().loadSprite("Sprites/" + categoria + "/" + pulsado->name());
}

void OpcionSeleccionada::CrearDragables(std::string) {}

void OpcionSeleccionada::popo() {}

}  // namespace lirabelle
