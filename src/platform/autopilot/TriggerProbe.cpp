/*
 * Gathers the names reported by the physics step and writes them to the label once per update,
 * then starts over.
 */
#include "platform/autopilot/TriggerProbe.hpp"

#include <algorithm>

#include "platform/2d/BoxCollider2D.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void TriggerProbe::onTriggerStay2D(BoxCollider2D& other, BoxCollider2D&) { inside_.push_back(other.gameObject().name()); }

void TriggerProbe::update() {
    std::sort(inside_.begin(), inside_.end());
    // unique drops only neighbouring repeats, so it relies on the sort.
    inside_.erase(std::unique(inside_.begin(), inside_.end()), inside_.end());
    std::string text;
    for (const std::string& n : inside_) text += (text.empty() ? "" : " ") + n;
    if (label) label->text = text;
    inside_.clear();
}

}  // namespace lirabelle
