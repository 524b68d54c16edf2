// A sprite: a named rectangle of a shared texture with a pivot and pixels per unit, as
// the resource store hands it out. Its size in scene units is its pixel size divided by
// its pixels per unit; it is drawn with its pivot at its object's origin.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Color.hpp"
#include "platform/media/Texture.hpp"

namespace lirabelle {

struct PixelRect {
    int x = 0;  // left edge in the texture, pixels
    int y = 0;  // top edge in the texture, pixels (rows counted from the top)
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain sprite.
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool any() const { return left || bottom || right || top; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    // Pivot in pixels from the rect's bottom-left corner, y upwards; may lie outside the
    // rect (pictures cropped to their opaque bounds keep the pivot of their full frame).
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float pixelsPerUnit = 1.0f;
    SpriteBorder border;

    float widthUnits() const { return rect.w / pixelsPerUnit; }
    float heightUnits() const { return rect.h / pixelsPerUnit; }

    // The straight-alpha colour of a pixel, column x from the left edge and row y from the
    // bottom edge, both clamped into the rectangle; nothing when there are no pixels.
    std::optional<Color> readPixel(int x, int yFromBottom) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace lirabelle
