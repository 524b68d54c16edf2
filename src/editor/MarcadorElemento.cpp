#include "editor/MarcadorElemento.hpp"

#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/Selectable.hpp"

namespace lirabelle {

void MarcadorElemento::update() {
    EventSystem* eventos = EventSystem::current();
    if (!eventos || !contenedor) return;
    // A card is marked when its press ends as a click: while the finger is still down it
    // may yet turn into a scroll, which gives the selection back.
    if (Selectable* s = eventos->selected(); s && s->isPressed()) return;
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

void MarcadorElemento::quitarMarca() {
    if (marcadoAhora_ && contenedor && marcadoAhora_->parent() == contenedor) {
        if (Picture* p = marcadoAhora_->getComponent<Picture>(); p && p->sprite == marcado) p->sprite = normal;
    }
    marcadoAhora_ = nullptr;
}

}  // namespace lirabelle
