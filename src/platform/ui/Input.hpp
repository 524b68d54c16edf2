// The per-frame input the game reads: the list of touches with their phases (the first
// one is "the first touch"), key presses, typed text, the mouse wheel and where the mouse
// rests without a button held (the hover). Owned by the
// Application, one for each engine (it belongs to the engine running when it is made); fed by SDL events (handleEvent) or by the autopilot (pointer* and key*);
// beginFrame() turns what arrived since the previous frame into this frame's state.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/base/CanvasScaler.hpp"
#include "platform/ui/Touch.hpp"

union SDL_Event;

namespace lirabelle {

struct KeyPress {
    int32_t key = 0;       // SDL keycode
    uint16_t modifiers = 0;  // SDL KMOD_* bits
};

class Input {
public:
    static constexpr int kMouseFinger = -1;

    Input();
    explicit Input(const CanvasScaler& scaler);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the current engine (made last for it and still alive), or null.
    static Input* current();
    // A screen point in pixels (origin bottom-left, as Touch::position) in scene units.
    Vector2 screenToScene(Vector2 screenPixels) const { return scaler_.screenToCanvas(screenPixels); }

    void setScaler(const CanvasScaler& scaler) { scaler_ = scaler; }
    const CanvasScaler& scaler() const { return scaler_; }
    // The window's size in its own coordinates when it shows the screen scaled (a desktop
    // window smaller than the device it stands for). Default: the screen size.
    void setWindowSize(int width, int height);

    // --- feeding; positions in screen pixels with the origin top-left (handleEvent maps
    // window coordinates to screen pixels first) ---
    void pointerDown(int fingerId, Vector2 topLeftPixels);
    void pointerMove(int fingerId, Vector2 topLeftPixels);
    void pointerUp(int fingerId, Vector2 topLeftPixels);
    void pointerCancel(int fingerId);
    void keyDown(int32_t key, uint16_t modifiers = 0);
    void textInput(const std::string& utf8);
    void textEditing(const std::string& utf8);  // the input method's composition
    // modifiers: the SDL KMOD_* bits held with the wheel (Shift turns a scene object).
    void wheel(Vector2 delta, Vector2 topLeftPixels, uint16_t modifiers = 0);
    // The mouse moved with no button held (to this point), or left the window.
    void hover(Vector2 topLeftPixels);
    void hoverLeave();
    // Mouse, finger, key, text and wheel events; true when the event was input.
    bool handleEvent(const SDL_Event& event);
    // Lifts every finger (focus lost, scene change): each active touch ends cancelled.
    void cancelAll();

    // Advances to the next frame. Each finger shows at most one change per frame: a
    // finger that goes down and up between two frames is Began in one and Ended in the
    // next; moves that arrive together are folded into one Moved.
    void beginFrame();

    // --- what the game reads during a frame ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool anyTouch() const { return !touches_.empty(); }

    const std::vector<KeyPress>& keys() const { return keys_; }
    bool keyPressed(int32_t key) const;
    const std::string& typedText() const { return typed_; }
    const std::string& composition() const { return composition_; }
    Vector2 wheelDelta() const { return wheel_; }
    Vector2 wheelCanvasPosition() const { return wheelAt_; }
    uint16_t wheelModifiers() const { return wheelModifiers_; }
    // Where the mouse is over the window in canvas units, held or not; false once it left
    // the window (and before it first moved).
    bool hasHover() const { return hovering_; }
    Vector2 hoverCanvasPosition() const { return hoverAt_; }
    // Takes a key press out of this frame's keys once something acted on it, so that
    // nothing later in the frame acts on it again.
    void takeKey(int32_t key);

private:
    enum class RawKind { Down, Move, Up, Cancel };
    struct RawEvent {
        RawKind kind;
        Vector2 screen;  // bottom-left origin
    };

    void attach();
    Vector2 toScreen(Vector2 topLeftWindow) const;
    void push(int fingerId, RawKind kind, Vector2 topLeftPixels);

    CanvasScaler scaler_;
    float windowToScreenX_ = 1.0f;
    float windowToScreenY_ = 1.0f;
    bool windowSet_ = false;

    std::map<int, std::deque<RawEvent>> pending_;
    std::vector<Touch> touches_;
    std::vector<KeyPress> keys_, pendingKeys_;
    std::string typed_, pendingTyped_;
    std::string composition_;
    Vector2 wheel_, pendingWheel_, wheelAt_, pendingWheelAt_;
    uint16_t wheelModifiers_ = 0, pendingWheelModifiers_ = 0;
    bool hovering_ = false, pendingHovering_ = false;
    Vector2 hoverAt_, pendingHoverAt_;
};

}  // namespace lirabelle
