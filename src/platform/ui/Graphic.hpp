// The base of the controls that draw something (Picture, Label): a colour that tints
// what is drawn, a tint that the owning control's state adds on top (pressed, disabled),
// and whether touches can hit it. The EventSystem hit-tests graphics; the renderer draws them;
// animation clips drive `color` through Colorable.
#pragma once

#include "platform/base/Color.hpp"
#include "platform/core/Colorable.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/RectTransform.hpp"

namespace lirabelle {

class Graphic : public Component, public Colorable {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Set by a Selectable whose target this is; not a scene field.
    Color stateTint = Color::white();
    // color times stateTint: what the renderer multiplies into the pixels.
    Color effectiveColor() const;

    // The rectangle this graphic covers, in its object's own units (around the pivot).
    // Touches inside it hit the graphic.
    virtual Rect hitRect() const;
    // Whether the scene point lies on this graphic, its object's rotation and mirror included.
    bool containsScenePoint(Vector2 scenePoint) const;

    // The scene colour, not the state tint: a clip fading a pressed button keeps it pressed.
    Color animatableColor() const override { return color; }
    void setAnimatableColor(const Color& c) override { color = c; }
};

}  // namespace lirabelle
