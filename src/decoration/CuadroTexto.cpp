/*
 * Follows the first touch from beginning to end and selects the text field only if it began on
 * this box, stayed near its start and remained a single finger. The verdict is kept in tocado_
 * between frames, and once cleared it stays so until the next touch begins.
 */
#include "decoration/CuadroTexto.hpp"

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/VectorMath.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {

void CuadroTexto::update() {
    Input* input = Input::current();
    if (!campo || !input || input->touchCount() == 0) return;
    // Two fingers on a box scale and turn it: that is no tap.
    if (input->touchCount() > 1) tocado_ = false;
    const Touch& t = input->touch(0);
    const Vector2 en = input->screenToScene(t.position);
    switch (t.phase) {
        case TouchPhase::Began: {
            BoxCollider2D* c = Physics2D::overlapPoint(en);
            tocado_ = c && &c->gameObject() == &gameObject();
            inicio_ = en;
            break;
        }
        case TouchPhase::Moved:
            // With the default limit of 10, a move of (6, 8) is exactly 10 long and still a tap;
            // coming back after going farther doesn't restore it.
            if (tocado_ && length(en - inicio_) > distanciaToque) tocado_ = false;
            break;
        case TouchPhase::Ended:
            if (tocado_ && campo->isActiveAndEnabled()) {
                if (EventSystem* eventos = EventSystem::current()) eventos->setSelected(campo);
            }
            tocado_ = false;
            break;
        case TouchPhase::Cancelled:
            tocado_ = false;
            break;
        default:
            break;
    }
}

}  // namespace lirabelle
