/*
 * Walks the tree with its own stack instead of recursion.
 */
#include "decoration/EncontrarObjetoInactivo.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"

namespace lirabelle {

GameObject* EncontrarObjetoInactivo::EncontrarObjeto(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    std::vector<GameObject*> pila{parent};
    while (!pila.empty()) {
        GameObject* o = pila.back();
        pila.pop_back();
        // Its children are never pushed, so the whole subtree of a queued object is skipped.
        if (o->destroyPending()) continue;
        if (o->name() == name) return o;
        // Pushed last to first so the first child is popped next.
        for (int i = o->childCount() - 1; i >= 0; --i) pila.push_back(o->childAt(i));
    }
    return nullptr;
}

}  // namespace lirabelle
