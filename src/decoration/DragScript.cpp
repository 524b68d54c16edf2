#include "decoration/DragScript.hpp"

#include "decoration/EncontrarObjetoInactivo.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

ControlJuego* DragScript::controlJuego() {
    // By its path first: a figure on the scene may bear the bare name.
    for (const char* n : {"Canvas/ControlJuego", "ControlJuego"}) {
        GameObject* o = GameObject::find(n);
        if (ControlJuego* c = o ? o->getComponent<ControlJuego>() : nullptr) return c;
    }
    return nullptr;
}

GameObject* DragScript::buscarPapelera() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    // Where the scenes keep it, by path: every sticker and figure starts with this look-up,
    // so it must not walk the figures and stickers already there.
    Scene& escena = e->scenes().active();
    for (const char* ruta : {"Canvas/PanelPrincipal/borrar1.1", "Canvas/Escenario/borrar1.1"}) {
        if (GameObject* p = escena.findPath(ruta); p && !p->destroyPending()) return p;
    }
    if (GameObject* p = EncontrarObjetoInactivo::EncontrarObjeto(GameObject::find("PanelPrincipal"), "borrar1.1")) return p;
    e->context().countSceneSearch();
    for (GameObject* raiz : escena.topLevel()) {
        if (GameObject* p = EncontrarObjetoInactivo::EncontrarObjeto(raiz, "borrar1.1")) return p;
    }
    return nullptr;
}

bool DragScript::tapadoPor(const GameObject* encima) const {
    const GameObject& yo = gameObject();
    if (!encima || encima == &yo || encima->isDescendantOf(yo)) return false;
    // Drawing order: whatever is drawn after this object and its parts lies over it.
    bool visto = false;
    bool despues = false;
    SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
        if (&o == &yo) visto = true;
        if (&o == encima && visto) despues = true;
    });
    return despues;
}

void DragScript::start() {
    if (!btnBorrar) btnBorrar = buscarPapelera();
    if (!btnBorrar) Log::warning("DragScript on " + gameObject().path() + ": no trash can \"borrar1.1\" in the scene");
}

void DragScript::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    const Touch& t = input->touch(0);
    const Vector2 en = input->screenToScene(t.position);
    switch (t.phase) {
        case TouchPhase::Began: {
            BoxCollider2D* tocado = Physics2D::overlapPoint(en);
            // The graphic that took the touch (a button, a panel, a sticker in front): a
            // finger on a control drawn over this object presses the control and drags
            // nothing, even where this object's touch area reaches under it.
            EventSystem* eventos = EventSystem::current();
            const GameObject* tomado =
                eventos && !eventos->pressedThisFrame().empty() ? eventos->pressedThisFrame().front() : nullptr;
            if (tocado && &tocado->gameObject() == &gameObject() && !tapadoPor(tomado)) {
                if (btnBorrar) btnBorrar->setActive(true);
                const Vector3 p = gameObject().position();
                deltaX = en.x - p.x;
                deltaY = en.y - p.y;
                moveAllowed = true;
            }
            break;
        }
        case TouchPhase::Moved: {
            if (moveAllowed) {
                gameObject().setPosition({en.x - deltaX, en.y - deltaY, 0.0f});
                entroAqui = true;
            }
            const Vector3 l = gameObject().localPosition();
            gameObject().setLocalPosition({l.x, l.y, -1.0f});
            break;
        }
        case TouchPhase::Ended:
            soltar();
            break;
        case TouchPhase::Cancelled:
            // A lifted finger the system took away: the drag ends all the same, or the next
            // touch would carry this object along.
            soltar();
            break;
        default:
            break;
    }
}

void DragScript::soltar() {
    // An object the trash can took is already gone from the scene; storing it as moved
    // would bring it back.
    const bool tirado = gameObject().destroyPending() || gameObject().tag() == "lost";
    if (entroAqui && noEsEditor && !tirado) Actualizar();
    entroAqui = false;
    moveAllowed = false;
    if (btnBorrar) btnBorrar->setActive(false);
}

void DragScript::Actualizar() {
    ControlJuego* control = controlJuego();
    if (!control) {
        Log::error("DragScript on " + gameObject().path() + ": no ControlJuego to store the scene");
        return;
    }
    control->actualizarEscena(gameObject().name(), "guardar", gameObject().tag() == "Personaje");
}

}  // namespace lirabelle
