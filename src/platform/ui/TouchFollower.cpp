/*
 * Drags its object with touch 0, acting on the touch's phase in each update. A touch that begins
 * on the object's own collider starts the drag, moves carry the object along, and the end logs
 * where it lies.
 */
#include "platform/ui/TouchFollower.hpp"

#include <cmath>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Input.hpp"

namespace lirabelle {

void TouchFollower::update() {
    Input* input = Input::current();
    if (!input || input->touchCount() == 0) return;
    const Touch& t = input->touch(0);
    const Vector2 at = input->screenToScene(t.position);
    const Vector3 p = gameObject().position();
    switch (t.phase) {
        case TouchPhase::Began: {
            BoxCollider2D* hit = Physics2D::overlapPoint(at);
            dragging_ = hit && &hit->gameObject() == &gameObject();
            // Keeps the grabbed point under the finger: grabbed at (105, 50) with the object at
            // (100, 40), the offset is (5, 10), and a move to (120, 60) puts the object at (115,
            // 50).
            offset_ = at - Vector2{p.x, p.y};
            break;
        }
        case TouchPhase::Moved:
            if (dragging_) gameObject().setPosition({at.x - offset_.x, at.y - offset_.y, p.z});
            break;
        case TouchPhase::Ended:
            if (dragging_) {
                // p was read at the top of this update and the release itself moves nothing, so
                // this is where the last move left the object.
                Log::info("follower: " + gameObject().name() + " dropped at " + std::to_string(std::lround(p.x)) + " " +
                          std::to_string(std::lround(p.y)));
            }
            dragging_ = false;
            break;
        default:
            break;
    }
}

}  // namespace lirabelle
