// A diagnostic component for the engine's own test scenes: its operations, bound to
// controls in a scene file, count presses and write what the controls report (a slider's
// value, a toggle's state, the chosen option, a confirmed text) into a label, so that
// autopilot scripts can check the controls' events end to end.
#pragma once

#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Dropdown;
class Label;
class ScrollView;
class Slider;
class TextField;
class Toggle;

class ControlProbe : public Component {
public:
    Label* label = nullptr;
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    TextField* field = nullptr;
    ScrollView* scroll = nullptr;
    int count = 0;

    void countPress();            // label: the number of presses so far
    void say(std::string text);   // label: text
    void readSlider();            // label: the slider's value
    void readToggle();            // label: "on" or "off"
    void readDropdown();          // label: "index option"
    void readField();             // label: the field's text
    void readScroll();            // label: the normalised position "x y", two decimals
    void logLine(std::string text);  // a platform log line "probe: text"

private:
    void show(const std::string& text);
};

}  // namespace lirabelle
