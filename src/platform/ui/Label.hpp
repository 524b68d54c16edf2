// A UI text label: the text (UTF-8, "\n" for line breaks), its font, size, colour and
// alignment in its object's rectangle, with best fit shrinking or growing the size to
// fit. Set by scene files and game code; the renderer shapes and draws it, calling
// bestFitSize() with its own text measure.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Graphic.hpp"

namespace lirabelle {

class Label : public Graphic {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Upper, Middle, Lower };

    std::string text;
    std::string font;  // resource path under Fonts/, "" for the default font
    int fontSize = 40;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 80;
    // UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
    // LowerLeft, LowerCenter, LowerRight.
    std::string alignment = "UpperLeft";
    float lineSpacing = 1.0f;

    Label() { raycastTarget = false; }

    void setText(std::string t) { text = std::move(t); }
    HAlign horizontalAlignment() const;
    VAlign verticalAlignment() const;

    // The size to draw at: fontSize, or with bestFit the largest size from minFontSize
    // to maxFontSize whose text, as measure(size) lays it out in the rectangle's width,
    // fits the rectangle (minFontSize when none does).
    using Measure = std::function<Vector2(int fontSize, float maxWidth)>;
    int bestFitSize(const Measure& measure) const;
};

}  // namespace lirabelle
