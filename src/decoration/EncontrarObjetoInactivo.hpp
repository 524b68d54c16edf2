// Finds an object by name in a subtree, hidden objects included: the drag behaviour uses it
// to find the trash can, which stays hidden until something is dragged. A plain look-up
// with no state; anyone may call it.
#pragma once

#include <string_view>

namespace lirabelle {

class GameObject;

class EncontrarObjetoInactivo {
public:
    // The first object named name in the tree under parent, parent included, parents
    // before their children (depth first, siblings in order); null when there is none or
    // parent is null. Objects queued for destruction are skipped.
    static GameObject* EncontrarObjeto(GameObject* parent, std::string_view name);
};

}  // namespace lirabelle
