/*
 * Collects raw pointer, key, text and wheel input as it arrives and publishes it one frame at a
 * time. Events from handleEvent() or direct calls land in per-finger queues and pending fields;
 * beginFrame() moves them into the state that touches(), keys() and the other getters return. A
 * pointer position goes from window to top-left screen pixels, then to bottom-left screen pixels,
 * and finally to canvas units. Composition text skips the pending stage and changes at once.
 */
#include "platform/ui/Input.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.hpp"

namespace lirabelle {

Input::Input() { attach(); }
Input::Input(const CanvasScaler& scaler) : scaler_(scaler) { attach(); }
Input::~Input() { EngineContext::forget(this); }

// Registers with the engine that is current during construction. With no engine running the input
// still works, but current() will not find it through this call.
void Input::attach() {
    if (Engine* e = Engine::currentOrNull()) e->context().setInput(this);
}

Input* Input::current() {
    Engine* e = Engine::currentOrNull();
    return e ? e->context().input() : nullptr;
}

// A size of zero or less is ignored and the earlier factors stay. The factors are worked out here
// from the scaler held now, so call this again after setScaler() changes the screen size.
void Input::setWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // The cast keeps the fraction: a 1080 pixel screen in a 720 wide window gives 1.5, so a click
    // at x 100 becomes 150.
    windowToScreenX_ = static_cast<float>(scaler_.screenWidth()) / width;
    windowToScreenY_ = static_cast<float>(scaler_.screenHeight()) / height;
    windowSet_ = true;
}

Vector2 Input::toScreen(Vector2 topLeftWindow) const {
    return {topLeftWindow.x * windowToScreenX_, topLeftWindow.y * windowToScreenY_};
}

// The y axis is flipped on arrival, so queued positions already have the bottom-left origin of
// Touch::position.
void Input::push(int fingerId, RawKind kind, Vector2 topLeftPixels) {
    pending_[fingerId].push_back({kind, scaler_.topLeftPixelsToScreen(topLeftPixels)});
}

void Input::pointerDown(int fingerId, Vector2 p) {
    push(fingerId, RawKind::Down, p);
    // Fingers leave the hover alone; it follows the mouse.
    if (fingerId == kMouseFinger) hover(p);
}
void Input::pointerMove(int fingerId, Vector2 p) {
    push(fingerId, RawKind::Move, p);
    if (fingerId == kMouseFinger) hover(p);
}
void Input::pointerUp(int fingerId, Vector2 p) {
    push(fingerId, RawKind::Up, p);
    if (fingerId == kMouseFinger) hover(p);
}

void Input::hover(Vector2 p) {
    pendingHovering_ = true;
    pendingHoverAt_ = scaler_.screenToCanvas(scaler_.topLeftPixelsToScreen(p));
}

// The last hover position stays; hasHover() turns false at the next beginFrame().
void Input::hoverLeave() { pendingHovering_ = false; }

// Edits this frame's published keys, whatever their modifiers; presses pending for the next frame
// stay.
void Input::takeKey(int32_t key) {
    std::erase_if(keys_, [key](const KeyPress& k) { return k.key == key; });
}

// No position is needed, because beginFrame() leaves a cancelled touch where it was.
void Input::pointerCancel(int fingerId) {
    pending_[fingerId].push_back({RawKind::Cancel, {}});
}

void Input::cancelAll() {
    for (const Touch& t : touches_) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) {
            // Dropping queued moves and lifts first makes the cancel the next thing beginFrame()
            // reads for this finger, so the touch ends in the coming frame.
            pending_[t.fingerId].clear();
            pointerCancel(t.fingerId);
        }
    }
}

void Input::keyDown(int32_t key, uint16_t modifiers) { pendingKeys_.push_back({key, modifiers}); }
void Input::textInput(const std::string& utf8) {
    pendingTyped_ += utf8;
    // Committed text replaces what the input method was composing.
    composition_.clear();
}
void Input::textEditing(const std::string& utf8) { composition_ = utf8; }

void Input::wheel(Vector2 delta, Vector2 topLeftPixels, uint16_t modifiers) {
    // Notches add up until the next frame, while the position and modifiers are those of the
    // latest wheel event.
    pendingWheel_ += delta;
    pendingWheelModifiers_ = modifiers;
    pendingWheelAt_ = scaler_.screenToCanvas(scaler_.topLeftPixelsToScreen(topLeftPixels));
}

bool Input::keyPressed(int32_t key) const {
    return std::any_of(keys_.begin(), keys_.end(), [key](const KeyPress& k) { return k.key == key; });
}

bool Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; the finger events carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                pointerDown(kMouseFinger, toScreen({float(e.button.x), float(e.button.y)}));
            } else {
                pointerUp(kMouseFinger, toScreen({float(e.button.x), float(e.button.y)}));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // Without the left button there is no touch to move, so the motion updates the hover
            // and queues nothing.
            if (!(e.motion.state & SDL_BUTTON_LMASK)) {
                hover(toScreen({float(e.motion.x), float(e.motion.y)}));
                return true;
            }
            pointerMove(kMouseFinger, toScreen({float(e.motion.x), float(e.motion.y)}));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // The event's own pointer position, which the window maps like a click's (the
            // pointer now may be elsewhere, and the window may show the screen letterboxed).
            const float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            // SDL negates both axes when the direction is flipped; negating again keeps y up as
            // away from the user.
            const float dx = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseX : e.wheel.preciseX;
            const Vector2 at = toScreen({float(e.wheel.mouseX), float(e.wheel.mouseY)});
            hover(at);
            wheel({dx, dy}, at, static_cast<uint16_t>(SDL_GetModState()));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can mirror mouse events as touches; taking these too would count one click
            // twice.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return false;
            }
            // Finger coordinates are normalised to the window.
            Vector2 p{e.tfinger.x * scaler_.screenWidth(), e.tfinger.y * scaler_.screenHeight()};
            // Keeping the low 30 bits of SDL's 64-bit id makes it fit an int and never negative,
            // so it cannot equal kMouseFinger (-1).
            int id = static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
            if (e.type == SDL_FINGERDOWN) {
                pointerDown(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                pointerMove(id, p);
            } else {
                pointerUp(id, p);
            }
            return true;
        }
        case SDL_KEYDOWN:
            keyDown(e.key.keysym.sym, e.key.keysym.mod);
            return true;
        case SDL_TEXTINPUT:
            textInput(e.text.text);
            return true;
        case SDL_TEXTEDITING:
            textEditing(e.edit.text);
            return true;
        case SDL_WINDOWEVENT:
            // The lift may go to another window once focus is lost, which would leave a touch held
            // down here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                cancelAll();
            }
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                hoverLeave();
            }
            // Window events are acted on above but still reported as not being input.
            return false;
        default:
            return false;
    }
}

// Call once per frame, before anything reads the input: each call ages the touches and replaces
// the previous keys, text and wheel.
void Input::beginFrame() {
    // Touches that ended last frame are gone; the rest start this frame stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    for (auto it = pending_.begin(); it != pending_.end();) {
        const int id = it->first;
        auto& queue = it->second;
        auto touchIt = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (touchIt == touches_.end()) {
            // Moves or lifts without a finger down are noise; a Down starts a touch.
            while (!queue.empty() && queue.front().kind != RawKind::Down) {
                queue.pop_front();
            }
            if (!queue.empty()) {
                Touch t;
                t.fingerId = id;
                t.phase = TouchPhase::Began;
                // A new touch starts with both positions equal. Whatever follows the Down in the
                // queue waits for the next frame.
                t.position = t.startPosition = queue.front().screen;
                touches_.push_back(t);
                queue.pop_front();
            }
        } else {
            Touch& t = *touchIt;
            const Vector2 before = t.position;
            bool moved = false;
            // Stops at the first event that is not a move. Down, Move, Move, Up arriving together
            // therefore show as Began, then Moved at the last position, then Ended, over three
            // frames.
            while (!queue.empty() && queue.front().kind == RawKind::Move) {
                t.position = queue.front().screen;
                moved = true;
                queue.pop_front();
            }
            if (moved) {
                t.phase = TouchPhase::Moved;
            } else if (!queue.empty()) {
                const RawEvent ev = queue.front();
                queue.pop_front();
                if (ev.kind == RawKind::Up) {
                    t.position = ev.screen;
                    t.phase = TouchPhase::Ended;
                } else if (ev.kind == RawKind::Cancel) {
                    t.phase = TouchPhase::Cancelled;
                } else {
                    // A second Down for a finger already down: treat as a lift and re-press.
                    t.phase = TouchPhase::Ended;
                    // The Down goes back to the front of the queue. Next frame the ended touch is
                    // erased first, so this Down is found without a touch and begins a new one.
                    queue.push_front(ev);
                }
            }
            t.deltaPosition = t.position - before;
        }
        // Queues with events left stay for the next frame; drained ones are erased, and erase()
        // returns the next valid iterator.
        it = queue.empty() ? pending_.erase(it) : std::next(it);
    }
    // Stationary touches are converted too, so their canvas positions follow a changed scaler.
    for (Touch& t : touches_) {
        t.canvasPosition = scaler_.screenToCanvas(t.position);
    }

    keys_ = std::move(pendingKeys_);
    // A moved-from container has no guaranteed content, so it is cleared before new presses are
    // collected.
    pendingKeys_.clear();
    typed_ = std::move(pendingTyped_);
    pendingTyped_.clear();
    wheel_ = pendingWheel_;
    wheelAt_ = pendingWheelAt_;
    wheelModifiers_ = pendingWheelModifiers_;
    pendingWheel_ = {};
    pendingWheelModifiers_ = 0;
    // Hover is a lasting state, not an event, so unlike the wheel its pending values are not
    // reset.
    hovering_ = pendingHovering_;
    hoverAt_ = pendingHoverAt_;
}

}  // namespace lirabelle
