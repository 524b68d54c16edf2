/*
 * Gives the component registry the probe types by name, each with the fields and operations that
 * can be reached through a string. A single function does this in one pass: the platform's own
 * components first, then one chained definition for each probe. The registry passed in is the only
 * state it touches.
 */
#include "platform/autopilot/ProbeComponents.hpp"

#include "platform/autopilot/ControlProbe.hpp"
#include "platform/autopilot/GifRecorderProbe.hpp"
#include "platform/autopilot/ServiceProbe.hpp"
#include "platform/autopilot/TriggerProbe.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/PlatformComponents.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {

void registerProbeComponents(ComponentRegistry& r) {
    registerPlatformComponents(r);
    // Each string is tied to a member by hand. The compiler checks the member pointer but not the
    // string, so renaming the C++ member leaves the registered name as it was, and changing the
    // string breaks whatever still uses the old one. A member left out of the chain is not
    // registered here.
    r.define<ControlProbe>("ControlProbe")
        .field("label", &ControlProbe::label)
        .field("slider", &ControlProbe::slider)
        .field("toggle", &ControlProbe::toggle)
        .field("dropdown", &ControlProbe::dropdown)
        .field("field", &ControlProbe::field)
        .field("scroll", &ControlProbe::scroll)
        .field("count", &ControlProbe::count)
        .operation("countPress", &ControlProbe::countPress)
        .operation("say", &ControlProbe::say)
        .operation("readSlider", &ControlProbe::readSlider)
        .operation("readToggle", &ControlProbe::readToggle)
        .operation("readDropdown", &ControlProbe::readDropdown)
        .operation("readField", &ControlProbe::readField)
        .operation("readScroll", &ControlProbe::readScroll)
        .operation("logLine", &ControlProbe::logLine);
    r.define<ServiceProbe>("ServiceProbe")
        .field("label", &ServiceProbe::label)
        .field("key", &ServiceProbe::key)
        .field("maxSize", &ServiceProbe::maxSize)
        .operation("writePref", &ServiceProbe::writePref)
        .operation("readPref", &ServiceProbe::readPref)
        .operation("showDate", &ServiceProbe::showDate)
        .operation("askPermission", &ServiceProbe::askPermission)
        .operation("pickImage", &ServiceProbe::pickImage)
        .operation("showRewarded", &ServiceProbe::showRewarded)
        .operation("showInterstitial", &ServiceProbe::showInterstitial);
    // Only a field is registered for this probe, with no operation to call by name.
    r.define<TriggerProbe>("TriggerProbe").field("label", &TriggerProbe::label);
    r.define<GifRecorderProbe>("GifRecorderProbe").field("fallar", &GifRecorderProbe::fallar);
}

}  // namespace lirabelle
