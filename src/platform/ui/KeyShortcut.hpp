// A key combination that presses the button on its object ("Ctrl+S" on the tool bar's
// save button), as a click would, while the button is on show, interactable and the
// topmost thing under its centre. Declared in the scene files; DesktopKeys asks it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

struct KeyPress;

class KeyShortcut : public Component {
public:
    std::string keys;  // modifiers joined by '+' before an SDL key name: "Ctrl+S", "F2"

    // Reads keys into a key code and modifier bits; false (logged once) when unreadable.
    static bool parse(const std::string& keys, int32_t& key, uint16_t& modifiers);
    // Whether the press is this combination (Ctrl and the platform's command key count
    // alike; the sides of a modifier do not matter).
    bool matches(const KeyPress& press);

private:
    std::string parsed_;
    bool valid_ = false;
    int32_t key_ = 0;
    uint16_t modifiers_ = 0;
};

}  // namespace lirabelle
