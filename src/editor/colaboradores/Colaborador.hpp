// A collaborator of the editor controller seen through the interface I it implements,
// held by its component's weak handle: it reads null once that component is destroyed,
// so the step of a collaborator gone during play is not taken. ControlJuego holds one per
// collaborator and fills it once when it starts; a test may put a double in it.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"

namespace lirabelle {

template <class I> class Colaborador {
public:
    template <class C> requires std::is_base_of_v<Component, C> && std::is_base_of_v<I, C>
    void poner(C& componente) {
        handle_ = componente.handle();
        interfaz_ = &componente;
    }
    void quitar() {
        handle_.reset();
        interfaz_ = nullptr;
    }

    // The first component implementing I in the scene of desde (hidden objects included);
    // false, and empty, when there is none.
    bool buscarEn(const GameObject& desde) {
        quitar();
        const GameObject* raiz = &desde;
        if (Scene* escena = desde.scene()) {
            raiz = &escena->root();
        } else {
            while (raiz->parent()) raiz = raiz->parent();
        }
        I* encontrado = raiz->template getComponentInChildren<I>(true);
        Component* componente = dynamic_cast<Component*>(encontrado);
        if (!componente) return false;
        handle_ = componente->handle();
        interfaz_ = encontrado;
        return true;
    }

    // The collaborator, or null when it was never found or has been destroyed since.
    I* get() const {
        std::shared_ptr<Component*> vivo = handle_.lock();
        return vivo && *vivo ? interfaz_ : nullptr;
    }

private:
    std::weak_ptr<Component*> handle_;
    I* interfaz_ = nullptr;
};

}  // namespace lirabelle
