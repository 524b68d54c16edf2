#include "editor/MarcadorElemento.hpp"

#include "platform/EventSystem.hpp"
#include "platform/Picture.hpp"

namespace lirabelle {

void MarcadorElemento::update() {
    EventSystem* eventos = EventSystem::current();
    if (!eventos || !contenedor) return;
    GameObject* pulsado = eventos->selectedObject();
    if (pulsado == ultimoPulsado_) return;
    ultimoPulsado_ = pulsado;
    if (!pulsado || !pulsado->isDescendantOf(*contenedor)) return;

    GameObject* holder = pulsado;
    while (holder->parent() && holder->parent() != contenedor) holder = holder->parent();
    if (marcadoAhora_ && marcadoAhora_ != holder && marcadoAhora_->parent() == contenedor) {
        // Only a card this component marked goes back; the pool may have re-pictured it.
        if (Picture* p = marcadoAhora_->getComponent<Picture>(); p && p->sprite == marcado) p->sprite = normal;
    }
    if (Picture* p = holder->getComponent<Picture>()) p->sprite = marcado;
    marcadoAhora_ = holder;
}

}  // namespace lirabelle
