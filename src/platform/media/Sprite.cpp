/*
 * Samples one texture pixel for a sprite, turning bottom-up rows into the texture's top-down ones.
 */
#include "platform/media/Sprite.hpp"

#include <algorithm>

#include "platform/base/ColorUtility.hpp"

namespace lirabelle {

std::optional<Color> Sprite::readPixel(int x, int yFromBottom) const {
    const Texture* t = texture.get();
    if (!t || t->empty() || rect.w <= 0 || rect.h <= 0) return std::nullopt;
    const int cx = std::clamp(x, 0, rect.w - 1);
    const int cy = std::clamp(yFromBottom, 0, rect.h - 1);
    const int px = std::clamp(rect.x + cx, 0, t->width() - 1);
    // With rect.y 10 and rect.h 4, cy 0 reads texture row 13, the rectangle's bottom.
    const int py = std::clamp(rect.y + rect.h - 1 - cy, 0, t->height() - 1);
    return ColorUtility::fromPremultiplied(t->pixel(px, py));
}

}  // namespace lirabelle
