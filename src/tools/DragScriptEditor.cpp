/*
 * Drags one object vertically with the first touch, using moveAllowed to carry the grip from the
 * touch's beginning to its end.
 */
#include "tools/DragScriptEditor.hpp"

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

void DragScriptEditor::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    const Touch& t = input->touch(0);
    const Vector2 punto = input->screenToScene(t.position);
    GameObject& o = gameObject();
    switch (t.phase) {
        case TouchPhase::Began: {
            BoxCollider2D* propio = o.getComponent<BoxCollider2D>();
            if (propio && Physics2D::overlapPoint(punto) == propio) {
                deltaX = o.position().x;
                // Keeps the grip height: a finger at 7 on an object at 5 gives 2, so a finger at 9
                // puts the object at 7.
                deltaY = punto.y - o.position().y;
                moveAllowed = true;
            }
            break;
        }
        case TouchPhase::Moved: {
            if (moveAllowed) {
                o.setPosition({deltaX, punto.y - deltaY, o.position().z});
                entroAqui = true;
            }
            // Runs after setPosition, which works in scene coordinates, and sets the local depth
            // to -1 even when the touch did not take the object.
            Vector3 local = o.localPosition();
            o.setLocalPosition({local.x, local.y, -1.0f});
            break;
        }
        case TouchPhase::Ended:
            entroAqui = false;
            moveAllowed = false;
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled:
            break;
    }
}

}  // namespace lirabelle
