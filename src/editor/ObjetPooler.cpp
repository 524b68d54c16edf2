/*
 * A holder's own active flag is the sole record of whether it is in use, so hiding a holder
 * returns it to the pool and the list only grows here. setParentName hides them all; the
 * getPooledObject calls that follow then hand the same holders out again from the front, in
 * creation order.
 */
#include "editor/ObjetPooler.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle {

ObjetPooler* ObjetPooler::current() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<ObjetPooler>() : nullptr;
}

void ObjetPooler::awake() { Engine::current().instances().set(this); }

GameObject* ObjetPooler::nuevaCopia() {
    if (!pooledObject) throw ErrorConfiguracion("ObjetPooler on " + gameObject().path() + ": pooledObject is not set");
    if (!parent) throw ErrorConfiguracion("ObjetPooler on " + gameObject().path() + ": parent is not set");
    GameObject* copia = GameObject::instantiate(*pooledObject, parent);
    // A copy left active would count as in use and never be handed out.
    copia->setActive(false);
    pooledObjects.push_back(copia);
    return copia;
}

void ObjetPooler::start() {
    for (int i = 0; i < pooledAmount; ++i) nuevaCopia();
}

GameObject* ObjetPooler::getPooledObject(const std::string&) {
    GameObject* libre = nullptr;
    for (GameObject* o : pooledObjects) {
        if (!o->activeSelf()) {
            libre = o;
            break;
        }
    }
    if (!libre) {
        if (!willGrow) return nullptr;
        libre = nuevaCopia();
    }
    libre->setActive(true);
    // A reused holder may still show the highlighted card that MarcadorElemento put on it.
    if (Picture* p = libre->getComponent<Picture>()) p->sprite = basicImg;
    return libre;
}

void ObjetPooler::setParentName(const std::string& newTheme) {
    if (!parent) throw ErrorConfiguracion("ObjetPooler on " + gameObject().path() + ": parent is not set");
    parent->setName("PANEL" + newTheme);
    if (ScrollView* vista = parent->getComponentInParent<ScrollView>()) vista->setNormalizedPosition({0.0f, 1.0f});
    for (GameObject* o : pooledObjects) o->setActive(false);
}

}  // namespace lirabelle
