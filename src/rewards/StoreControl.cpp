#include "rewards/StoreControl.hpp"

#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle {

StoreControl* StoreControl::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<StoreControl>() : nullptr;
}

void StoreControl::awake() { Engine::current().instances().set(this); }

void StoreControl::cambiarPantalla(std::string tipo) {
    if (audioClick) audioClick->play();
    GameObject* pagina = tipo == "cofre" ? cofre : tipo == "items" ? items : tipo == "packs" ? pack : nullptr;
    if (!pagina) {
        if (tipo != "cofre" && tipo != "items" && tipo != "packs") {
            Log::warning("StoreControl: no shop page \"" + Log::printable(tipo) + "\"; nothing changes");
        } else {
            Log::error("StoreControl: the shop has no page \"" + tipo + "\" set in the scene");
        }
        return;
    }
    mostrarPagina(pagina);
}

void StoreControl::cambiarPestañaItem(int) {}

void StoreControl::mostrarPagina(GameObject* pagina) {
    if (ScrollView* s = pagina->getComponentInChildren<ScrollView>(true)) s->verticalScrollbar = scrollbarT;
    for (GameObject* p : {cofre, items, pack}) {
        if (p && p != pagina) p->setActive(false);
    }
    if (btnsItems) btnsItems->setActive(pagina == items);
    pagina->setActive(true);
}

}  // namespace lirabelle
