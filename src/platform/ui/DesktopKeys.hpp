// The keyboard habits of a desktop window, beyond what a focused text field does with its
// keys: Escape (and the Android back key) presses the close button of the topmost marked
// panel (DialogKeys), Return and the keypad's Enter its confirm button, and a button's key
// combination (KeyShortcut) presses it. The EventSystem calls process() once per frame,
// after the focused text field has had the frame's keys.
#pragma once

namespace lirabelle {

class Button;
class DialogKeys;
class EventSystem;
class Input;

class DesktopKeys {
public:
    // fieldHadKeys: a text field had the focus when the keys were handed out; Return is
    // its own then (it confirms, or takes a new line), and Escape, which ended its edit,
    // goes on to the panel.
    static void process(Input& input, EventSystem& events, bool fieldHadKeys);

    // The topmost marked panel on show (drawing order), or null.
    static DialogKeys* topmostPanel();
    // Whether the button can be pressed by a touch: on show, interactable, and the topmost
    // thing under its centre or under the middle of one of its quarters.
    static bool reachable(const EventSystem& events, const Button* button);
    // Presses the button as a click does: it becomes the selected control, then its
    // actions run.
    static void press(EventSystem& events, Button& button);
};

}  // namespace lirabelle
