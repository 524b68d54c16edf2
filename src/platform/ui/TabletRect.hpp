// Gives a UI rectangle other values on a tablet-shaped screen (height / width in pixels
// below maxProportion, 1.7 by default): each field given in the scene replaces the
// rectangle's own value when the component wakes, before any start runs. Set in scene
// files on any object with a <rect>; the Application calls relayout when the screen
// changes shape (a resized window). With minProportion
// (and a larger maxProportion) the same serves another band of shapes, such as tall
// phones; an object may carry one for each band. `scale` replaces the object's local
// scale on x and y.
#pragma once

#include <limits>

#include "platform/base/Vector2.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Engine;

class TabletRect : public Component {
public:
    static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

    float minProportion = 0.0f;
    float maxProportion = 1.7f;
    Vector2 anchorMin{kUnset, kUnset};
    Vector2 anchorMax{kUnset, kUnset};
    Vector2 pivot{kUnset, kUnset};
    Vector2 size{kUnset, kUnset};
    Vector2 position{kUnset, kUnset};
    Vector2 scale{kUnset, kUnset};

    void awake() override;

    // Whether a screen of this pixel size gets the tablet values.
    bool applies(int screenWidth, int screenHeight) const;

    // Lays every object of the engine's scenes out again for the current screen: on each
    // object its shape components give back the values they replaced, last first, and
    // then apply again in order where the new shape is theirs. Fields none of them names
    // keep what they hold (a scroll position, an open panel).
    static void relayout(Engine& engine);

private:
    // Keeps the values it is about to replace, then replaces them when the screen is its.
    void apply();
    void giveBack();

    struct Kept {
        Vector2 anchorMin, anchorMax, pivot, size, position, scale;
    };
    Kept kept_{};
    bool applied_ = false;
};

}  // namespace lirabelle
