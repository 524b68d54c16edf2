/*
 * Registers itself with the engine on waking, which is what makes current() find it; the hand
 * reset checks all three pictures before changing any, so a short or incomplete list throws with
 * the hand untouched.
 */
#include "editor/PartesRef.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

PartesRef* PartesRef::current() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<PartesRef>() : nullptr;
}

void PartesRef::awake() { Engine::current().instances().set(this); }

void PartesRef::ponerManosSimples() {
    if (Manos.size() < 3 || !Manos[0] || !Manos[1] || !Manos[2]) {
        throw ErrorConfiguracion("PartesRef on " + gameObject().path() + ": Manos needs three hand pictures");
    }
    Manos[0]->setSprite(ManosSimples);
    Manos[1]->setSprite(mascara);
    Manos[2]->setSprite(mascara);
}

}  // namespace lirabelle
