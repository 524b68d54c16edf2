// A component whose colour an animation clip may drive (a picture's tint, a label's
// colour). UI components inherit it beside Component; the Animator finds it by type.
#pragma once

#include "platform/base/Color.hpp"

namespace lirabelle {

class Colorable {
public:
    virtual ~Colorable() = default;
    virtual Color animatableColor() const = 0;
    virtual void setAnimatableColor(const Color& c) = 0;
};

}  // namespace lirabelle
