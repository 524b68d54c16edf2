/*
 * Turns the state of controls into label text: each read method takes the current value of its
 * control and passes it to show, the one place that writes the label. A null control or label
 * makes the call do nothing visible, so a scene can set just the pointers it uses.
 */
#include "platform/autopilot/ControlProbe.hpp"

#include <cmath>
#include <cstdio>

#include "platform/base/Log.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {

void ControlProbe::show(const std::string& text) {
    if (label) label->text = text;
}

void ControlProbe::countPress() { show(std::to_string(++count)); }
void ControlProbe::say(std::string text) { show(text); }

void ControlProbe::readSlider() {
    if (!slider) return;
    char b[32];
    // %g drops trailing zeros: 0.5 reads "0.5" and 1 reads "1".
    std::snprintf(b, sizeof b, "%g", slider->value);
    show(b);
}

void ControlProbe::readToggle() {
    if (toggle) show(toggle->isOn ? "on" : "off");
}

void ControlProbe::readDropdown() {
    if (!dropdown) return;
    const auto& o = dropdown->options;
    const int v = dropdown->value;
    // An index outside the options is still shown, with an empty option: -1 gives "-1 ".
    show(std::to_string(v) + " " + (v >= 0 && v < static_cast<int>(o.size()) ? o[static_cast<std::size_t>(v)] : std::string()));
}

void ControlProbe::readField() {
    if (field) show(field->text);
}

void ControlProbe::readScroll() {
    if (!scroll) return;
    const Vector2 p = scroll->normalizedPosition();
    // Rounded first, so that a hair below zero reads 0.00 and not -0.00.
    auto r = [](float v) {
        float x = std::round(v * 100.0f) / 100.0f;
        // Negative zero equals 0.0f, so -0.004, which rounds to -0, leaves as plain 0.
        return x == 0.0f ? 0.0f : x;
    };
    char b[48];
    std::snprintf(b, sizeof b, "%.2f %.2f", r(p.x), r(p.y));
    show(b);
}

void ControlProbe::logLine(std::string text) { Log::info("probe: " + text); }

}  // namespace lirabelle
