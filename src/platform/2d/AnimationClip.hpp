// A clip: curves of keyframes over time, each driving one property (local position,
// scale, rotation about the screen axis, colour, active flag) of the animated object or
// of a descendant named by path. Held by the states of an AnimatorController; sampled
// by the Animator every frame.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.hpp"

namespace lirabelle {

class GameObject;

class AnimationClip {
public:
    enum class Property { Position, Scale, Rotation, Color, Active };

    struct Key {
        float time = 0.0f;
        float value[4] = {0, 0, 0, 0};  // x y z / degrees / r g b a / 0 or 1
    };
    struct Curve {
        std::string target;  // path below the animated object; empty for itself
        Property property = Property::Position;
        std::vector<Key> keys;  // sorted by time
    };

    std::vector<Curve>& curves() { return curves_; }
    const std::vector<Curve>& curves() const { return curves_; }
    // The time of the last key of any curve.
    float length() const;

    // Linear between keys, the first and last values held outside them; the active flag
    // steps at each key.
    static Key sample(const Curve& c, float time);
    // Applies every curve at time to root and the objects below it.
    void apply(GameObject& root, float time) const;

    static const char* propertyName(Property p);
    static int valueCount(Property p);

private:
    std::vector<Curve> curves_;
};

}  // namespace lirabelle
