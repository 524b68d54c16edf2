// One finger (or the mouse's left button) on the screen during one frame, as the game
// reads it from Input: its phase, where it is and where it began.
#pragma once

#include "platform/base/VectorMath.hpp"

namespace lirabelle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

const char* touchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;           // stable while the finger is down; the mouse is -1
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;           // screen pixels, origin bottom-left, y upwards
    Vector2 deltaPosition;      // pixels moved since the previous frame
    Vector2 startPosition;      // where it began, screen pixels
    Vector2 canvasPosition;     // the same point in canvas units, origin bottom-left
};

}  // namespace lirabelle
