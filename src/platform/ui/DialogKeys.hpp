// Marks a dialog or panel for the keyboard: Escape (and the Android back key) presses its
// close button, Return its confirm button, while it is the topmost marked panel on show.
// Declared in the scene files on the panel's root object; DesktopKeys reads the marks.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class Button;

class DialogKeys : public Component {
public:
    Button* closeButton = nullptr;    // null: Escape leaves this panel open
    Button* confirmButton = nullptr;  // null: Return does nothing here
};

}  // namespace lirabelle
