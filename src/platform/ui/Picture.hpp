// A UI picture: a sprite drawn into its object's rectangle with a tint, optionally
// keeping the sprite's proportions, filled part-way (progress bars), nine-sliced when the
// sprite has borders, or at the sprite's own size around its pivot (the character's
// layer pictures, which need no rectangle). Set up by scene files and game code; the
// renderer reads drawRect(), visibleRect() and activeSprite().
#pragma once

#include <string>

#include "platform/media/Sprite.hpp"
#include "platform/ui/Graphic.hpp"

namespace lirabelle {

class Picture : public Graphic {
public:
    SpritePtr sprite;
    bool preserveAspect = false;
    // Native mode: the sprite's pixel size divided by its pixels per unit, its pivot at
    // the object's origin, whatever rectangle the object has.
    bool nativeSize = false;
    bool sliced = true;  // use the sprite's nine-slice borders when it has some
    // Part shown, 0 to 1, along fillMethod from fillOrigin (1: all of it).
    float fillAmount = 1.0f;
    std::string fillMethod = "Horizontal";  // "Horizontal" or "Vertical"
    int fillOrigin = 0;                     // 0: from the left / bottom, 1: from the right / top
    // Drawn just before its parent's own graphic instead of after it: a part's colourable
    // base sits under the line art that the part object itself shows.
    bool drawBehindParent = false;

    // Set by a Selectable for its pressed or disabled look; drawn instead of sprite.
    SpritePtr overrideSprite;

    SpritePtr activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // The shown sprite's name, "" when there is none.
    std::string spriteName() const;
    void setSprite(SpritePtr s) { sprite = std::move(s); }
    // Gives the object's rectangle the sprite's size in units (pixels / pixels per unit).
    void setNativeSize();

    // Where the whole sprite is drawn, in the object's own units.
    Rect drawRect() const;
    // drawRect() cut down by the fill; empty when fillAmount is 0.
    Rect visibleRect() const;
    // The part of the sprite's pixel rectangle that visibleRect() shows, in texture pixels.
    PixelRect visiblePixels() const;
    Rect hitRect() const override { return drawRect(); }
};

}  // namespace lirabelle
