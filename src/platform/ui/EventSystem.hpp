// The UI event system: turns the frame's touches into control events. A touch hits the
// topmost active graphic that takes touches, or a scroll view's own rectangle under its
// content (drawing order, scroll view masks respected); the nearest control above it
// that takes presses is pressed, and clicked when the touch is released over it; a drag
// past a small threshold goes to the nearest scroll view or slider instead (a slider
// takes it at once): the press is cancelled, with no click, no pressed look and the
// selection it made undone; the wheel scrolls what is under the mouse. The last pressed control is "the control
// currently selected"; a selected text field takes the typed text and keys, and the
// keys it leaves go to the desktop habits (DesktopKeys: Escape, Return, shortcuts).
// Owned by the Application, one for each engine (it belongs to the engine running when it
// is made), which calls process() once per frame after Input.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/PointerEvents.hpp"

namespace lirabelle {

class Component;
class Input;
class Selectable;
class TextField;

class EventSystem {
public:
    explicit EventSystem(Input& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current engine's event system (made last for it and still alive), or null.
    static EventSystem* current();

    // Canvas units to scene units (identity unless the Application sets another map).
    std::function<Vector2(Vector2)> canvasToScene = [](Vector2 p) { return p; };
    float dragThreshold = 10.0f;  // canvas units a touch moves before a drag starts

    void process();

    // The object of the topmost graphic under the scene point that takes touches.
    GameObject* raycast(Vector2 scenePoint) const;
    // Every such object under the point, topmost first.
    std::vector<GameObject*> raycastAll(Vector2 scenePoint) const;

    // What each touch that began this frame hit (null for nothing), in touch order.
    const std::vector<GameObject*>& pressedThisFrame() const { return pressedThisFrame_; }

    GameObject* selectedObject() const;
    Selectable* selected() const { return selected_; }
    // Selects a control (null: none); the old one is told first (a text field ends its edit).
    void setSelected(Selectable* s);
    TextField* focusedTextField() const;
    // Whether text input should be on (a text field is being edited).
    bool wantsTextInput() const;

    // Drops every reference to a control that is going away.
    void forget(const Component* c);
    static void forgetEverywhere(const Component* c);

private:
    struct Pointer {
        PointerEvents* press = nullptr;
        Component* pressComponent = nullptr;
        std::weak_ptr<Component*> pressHandle;  // reads null once the component is gone
        PointerEvents* drag = nullptr;
        Component* dragComponent = nullptr;
        std::weak_ptr<Component*> dragHandle;
        bool dragging = false;
        bool eligibleForClick = true;
        Selectable* selectedBefore = nullptr;   // the selection when the touch began
        Selectable* selectedByTouch = nullptr;  // and the one the touch made
        std::weak_ptr<Component*> selectedBeforeHandle;
        PointerEventData data;
    };

    // Drops the pointer's targets whose components were destroyed since the last frame
    // (game components that take touches do not tell the event system when they go).
    static void dropDead(Pointer& p);
    void began(int finger, Vector2 scene);
    void moved(int finger, Vector2 scene, Vector2 canvasMoved);
    void ended(int finger, Vector2 scene, bool cancelled);
    void scroll();

    Input& input_;
    std::map<int, Pointer> pointers_;
    Selectable* selected_ = nullptr;
    std::vector<GameObject*> pressedThisFrame_;
};

}  // namespace lirabelle
