#include "decoration/BorrarScript.hpp"

#include "decoration/DragScript.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/VectorMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

void BorrarScript::onTriggerStay2D(BoxCollider2D& other, BoxCollider2D&) {
    // A hidden trash can takes nothing.
    if (!gameObject().activeInHierarchy()) return;
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    GameObject& objeto = other.gameObject();
    if (objeto.tag() != "Personaje" && objeto.tag() != "dragable") return;
    // Only the object the finger drags, and only once it has moved during this touch: a
    // sticker that merely lies under the trash can stays where it is, and a tap never
    // throws anything away.
    const DragScript* arrastre = objeto.getComponent<DragScript>();
    if (!arrastre || !arrastre->moveAllowed || !arrastre->entroAqui) return;
    encima_ = true;

    const Touch& t = input->touch(0);
    const Vector2 origen = input->screenToScene(t.position);
    Vector2 direccion = t.position;
    if (length(direccion) == 0.0f) direccion = {0.0f, 1.0f};
    const auto golpe = Physics2D::raycast(origen, direccion, kCapa);
    if (!golpe || !golpe->collider || golpe->collider->gameObject().tag() != "btnBorrar") return;

    if (buttonClick) buttonClick->play();
    const std::string nombre = objeto.name();
    const bool figura = objeto.tag() == "Personaje";
    objeto.setTag("lost");
    Engine::current().destroy(objeto);
    if (ControlJuego* control = DragScript::controlJuego()) {
        control->actualizarEscena(nombre, "borrar", figura);
        // Its scale and turn go with it; the other stickers' entries follow the list.
        if (figura) {
            DragScript::olvidarFigura(nombre);
        } else {
            DragScript::guardarTransformacionesPegatinas();
        }
    } else {
        Log::error("BorrarScript: no ControlJuego to store the scene after \"" + nombre + "\" was thrown away");
    }
    gameObject().setActive(false);
}

void BorrarScript::update() {
    if (animador) animador->setBool("encima", encima_);
    encima_ = false;
}

}  // namespace lirabelle
