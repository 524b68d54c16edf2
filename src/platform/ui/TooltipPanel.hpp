// The tooltip of a scene: when the mouse has rested on an object with a Tooltip (or inside
// one) for `delay` seconds, a small label in the control skin's style shows its words just
// below and right of the pointer, kept inside the panel's own rectangle (the canvas); it
// goes when the pointer leaves that object or leaves the window; a press puts it away, and
// a press on that object keeps it away until the pointer moves onto another object. One per scene, on an object stretched over the
// canvas and drawn last (in front of everything); it reads Input and the EventSystem in
// its update.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.hpp"

namespace lirabelle {

class Label;
class Tooltip;

class TooltipPanel : public Component {
public:
    GameObject* box = nullptr;   // the shown box (a child), sized to the words
    Label* label = nullptr;      // inside the box
    float delay = 0.5f;          // seconds at rest before the tip shows
    float padding = 18.0f;       // around the words, canvas units
    float margin = 8.0f;         // kept from the panel's edges
    Vector2 offset{24.0f, -44.0f};  // from the pointer to the box's top-left corner

    void start() override;
    void update() override;

    // The tip on show, or null.
    const Tooltip* shown() const;

    // The width the words take at a font size: wide glyphs (CJK, kana, full-width forms)
    // one em, capitals 0.7, the rest 0.55 (a little over the UI font's averages, so
    // that the words fit; the label's best fit shrinks them when they do not).
    static float estimateWidth(const std::string& utf8, int fontSize);
    // Where the box's top-left corner goes for a pointer at p (panel-local units, origin
    // bottom-left) inside a panel of the given size: offset from p, then moved inside the
    // margins; above the pointer when there is no room below it.
    static Vector2 placeBox(Vector2 p, Vector2 boxSize, Vector2 panelSize, Vector2 offset, float margin);

private:
    void hide();
    void show(const Tooltip& tip, Vector2 local);
    std::string wordsOf(const Tooltip& tip) const;

    // Held by their handles: a tip may go with its object at any frame.
    std::weak_ptr<Component*> over_;        // the tip under the pointer
    std::weak_ptr<Component*> suppressed_;  // pressed: not shown again until the pointer leaves it
    std::weak_ptr<Component*> shown_;
    static constexpr int kFramesBetweenLooks = 6;
    int stillFrames_ = 0;
    bool looked_ = false;
    Vector2 lookedAt_;
    Vector2 restAt_;
    double restSince_ = 0.0;
};

}  // namespace lirabelle
