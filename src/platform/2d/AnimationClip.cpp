/*
 * Turns keyframe curves into values and writes them onto a tree of objects. apply finds each
 * curve's target, asks sample for the value at the given time and hands it to the matching setter.
 * No playing position is kept here, so looping and clamping are up to the caller.
 */
#include "platform/2d/AnimationClip.hpp"

#include <algorithm>

#include "platform/core/Colorable.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace lirabelle {

float AnimationClip::length() const {
    float l = 0.0f;
    for (const Curve& c : curves_) {
        // Keys are sorted, so the last one is the latest; curves ending at 0.5 and 1.2 give 1.2.
        if (!c.keys.empty()) l = std::max(l, c.keys.back().time);
    }
    return l;
}

const char* AnimationClip::propertyName(Property p) {
    switch (p) {
        case Property::Position: return "position";
        case Property::Scale: return "scale";
        case Property::Rotation: return "rotation";
        case Property::Color: return "color";
        case Property::Active: return "active";
    }
    return "?";
}

// How many leading entries of Key::value the property uses.
int AnimationClip::valueCount(Property p) {
    switch (p) {
        case Property::Position:
        case Property::Scale: return 3;
        case Property::Rotation:
        case Property::Active: return 1;
        case Property::Color: return 4;
    }
    return 1;
}

AnimationClip::Key AnimationClip::sample(const Curve& c, float time) {
    if (c.keys.empty()) return {};
    if (time <= c.keys.front().time) return c.keys.front();
    if (time >= c.keys.back().time) return c.keys.back();
    // The two checks above leave a time strictly inside the curve, so both the first later key and
    // the one before it exist. Where keys share a time, the last of them becomes a, which makes a
    // jump.
    auto it = std::upper_bound(c.keys.begin(), c.keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    if (c.property == Property::Active) return a;
    float span = b.time - a.time;
    // With 10 at time 0 and 20 at time 2, time 0.5 gives f = 0.25 and the value 12.5.
    float f = span > 0.0f ? (time - a.time) / span : 1.0f;
    Key k;
    k.time = time;
    for (int i = 0; i < 4; ++i) k.value[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return k;
}

void AnimationClip::apply(GameObject& root, float time) const {
    for (const Curve& c : curves_) {
        // The path is looked up at each call, so nothing here points to an object that has gone. A
        // missing target skips its curve and the others still apply; of two curves on the same
        // property, the later one wins.
        GameObject* target = c.target.empty() ? &root : root.findPath(c.target);
        if (!target) continue;
        Key k = sample(c, time);
        switch (c.property) {
            case Property::Position: target->setLocalPosition({k.value[0], k.value[1], k.value[2]}); break;
            case Property::Scale: target->setLocalScale({k.value[0], k.value[1], k.value[2]}); break;
            case Property::Rotation: target->setLocalRotation(Quaternion::eulerZ(k.value[0])); break;
            case Property::Color:
                if (auto* col = target->getComponent<Colorable>()) col->setAnimatableColor({k.value[0], k.value[1], k.value[2], k.value[3]});
                break;
            case Property::Active: target->setActive(k.value[0] != 0.0f); break;
        }
    }
}

}  // namespace lirabelle
