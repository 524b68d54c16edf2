/*
 * Drags this button with the first touch while it is the selected control, and destroys it on
 * request when the delete switch is on. The grip is taken when the touch begins, used on each move
 * and released when it ends or is cancelled.
 */
#include "decoration/DragButton.hpp"

#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {

namespace {

// Compares names, not objects, so a selected control with the same name counts too.
bool esSeleccionado(const GameObject& o) {
    EventSystem* eventos = EventSystem::current();
    GameObject* s = eventos ? eventos->selectedObject() : nullptr;
    return s && s->name() == o.name();
}

}  // namespace

void DragButton::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    const Touch& t = input->touch(0);
    const Vector2 en = input->screenToScene(t.position);
    switch (t.phase) {
        case TouchPhase::Began:
            if (esSeleccionado(gameObject())) {
                const Vector3 p = gameObject().position();
                // Keeps the grip point under the finger: touched at x 120 with the object at 100,
                // deltaX is 20, and a finger at 150 puts the object at 130.
                deltaX = en.x - p.x;
                deltaY = en.y - p.y;
                moveAllowed = true;
            }
            break;
        case TouchPhase::Moved: {
            if (moveAllowed && esSeleccionado(gameObject())) gameObject().setPosition({en.x - deltaX, en.y - deltaY, 0.0f});
            const Vector3 l = gameObject().localPosition();
            // setPosition has just put the scene z at 0; this sets the local z to -1 again.
            gameObject().setLocalPosition({l.x, l.y, -1.0f});
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            moveAllowed = false;
            break;
        default:
            break;
    }
}

void DragButton::Delete() {
    GameObject* interruptor = GameObject::find("tgDelete");
    Toggle* t = interruptor ? interruptor->getComponent<Toggle>() : nullptr;
    if (!t || !t->isOn) return;
    if (GameObject* o = GameObject::find(gameObject().name())) Engine::current().destroy(*o);
}

}  // namespace lirabelle
