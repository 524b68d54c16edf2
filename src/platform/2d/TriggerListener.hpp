// What a component implements, next to its Component base, to hear about colliders that
// stay inside a trigger area on its object. Physics2D calls it once per step for each
// such collider (the trash can's contacts).
#pragma once

namespace lirabelle {

class BoxCollider2D;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    // other overlaps the trigger collider `trigger` of this object during this step.
    virtual void onTriggerStay2D(BoxCollider2D& other, BoxCollider2D& trigger) = 0;
};

}  // namespace lirabelle
