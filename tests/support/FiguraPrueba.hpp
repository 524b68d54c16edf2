// Look-ups on an editor figure that the editor fixtures share: the picture of a layer or
// of one of its children, and the name of what a picture shows.
#pragma once

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle::testing {

// The layer capa of the figure, or its child hijo; nullptr when either is missing.
inline Picture* imagenDeCapa(GameObject* figura, const std::string& capa, const std::string& hijo = "") {
    GameObject* o = figura ? figura->child(capa) : nullptr;
    if (o && !hijo.empty()) o = o->child(hijo);
    return o ? o->getComponent<Picture>() : nullptr;
}

// The sprite's name, or "(none)" for no picture or an empty one.
inline std::string nombreDeImagen(const Picture* p) { return p && p->sprite ? p->sprite->name : "(none)"; }

}  // namespace lirabelle::testing
