/*
 * Works out where a sprite is drawn and how much of it shows. drawRect() places the whole sprite,
 * visibleRect() cuts that by the fill, and visiblePixels() makes the same cut in the sprite's
 * texture pixels, so the fill rules of the last two must stay in step.
 */
#include "platform/ui/Picture.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

std::string Picture::spriteName() const {
    SpritePtr s = activeSprite();
    return s ? s->name : std::string();
}

void Picture::setNativeSize() {
    if (!sprite || !gameObject().hasRect()) return;
    RectTransform* r = gameObject().rect();
    // Only the axes whose anchors meet have a free size.
    if (r->anchorMin.x == r->anchorMax.x) r->sizeDelta.x = sprite->widthUnits();
    if (r->anchorMin.y == r->anchorMax.y) r->sizeDelta.y = sprite->heightUnits();
}

Rect Picture::drawRect() const {
    SpritePtr s = activeSprite();
    if (nativeSize) {
        if (!s || s->pixelsPerUnit <= 0.0f) return {};
        const float ppu = s->pixelsPerUnit;
        // The pivot is in pixels: pivotX 50 at 100 pixels per unit puts the left edge at -0.5.
        return {-s->pivotX / ppu, -s->pivotY / ppu, s->widthUnits(), s->heightUnits()};
    }
    Rect r = gameObject().hasRect() ? gameObject().localRect() : Rect{};
    if (preserveAspect && s && s->rect.w > 0 && s->rect.h > 0 && r.w > 0 && r.h > 0) {
        const float aspect = static_cast<float>(s->rect.w) / s->rect.h;
        if (r.w / r.h > aspect) {
            // A square sprite in a 200 by 100 rectangle becomes 100 wide and moves right by 50,
            // which centres it.
            const float w = r.h * aspect;
            r.x += (r.w - w) * 0.5f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) * 0.5f;
            r.h = h;
        }
    }
    return r;
}

Rect Picture::visibleRect() const {
    Rect r = drawRect();
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f >= 1.0f) return r;
    if (fillMethod == "Vertical") {
        const float h = r.h * f;
        if (fillOrigin == 1) r.y += r.h - h;
        r.h = h;
    } else {
        const float w = r.w * f;
        // Filling from the far side moves the start: a quarter of width 200 is 50, starting 150
        // further right.
        if (fillOrigin == 1) r.x += r.w - w;
        r.w = w;
    }
    return r;
}

PixelRect Picture::visiblePixels() const {
    SpritePtr s = activeSprite();
    if (!s) return {};
    PixelRect p = s->rect;
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f >= 1.0f) return p;
    if (fillMethod == "Vertical") {
        // Rounded to whole pixels, so this can differ slightly from the exact cut in
        // visibleRect().
        const int h = static_cast<int>(std::lround(p.h * f));
        // Texture rows count from the top; a fill from the bottom keeps the lower rows.
        if (fillOrigin == 0) p.y += p.h - h;
        p.h = h;
    } else {
        const int w = static_cast<int>(std::lround(p.w * f));
        if (fillOrigin == 1) p.x += p.w - w;
        p.w = w;
    }
    return p;
}

}  // namespace lirabelle
