/*
 * Builds draw commands and compares them. sprite() and solid() fill in the shared fields, and the
 * other builders except group() start from their result and change what differs, so a change to
 * either of those two reaches them too. The comparison checks plain fields first and child lists
 * last, because walking a list is the costly part.
 */
#include "platform/render/DrawCommand.hpp"

namespace lirabelle {

DrawCommand DrawCommand::sprite(uint64_t id, std::shared_ptr<const Texture> texture, PixelRect source,
                                const Affine2D& quadToDevice) {
    DrawCommand c;
    c.kind = Kind::Sprite;
    c.id = id;
    c.texture = std::move(texture);
    c.source = source;
    c.width = source.w;
    c.height = source.h;
    c.transform = quadToDevice;
    return c;
}

DrawCommand DrawCommand::fromSprite(uint64_t id, const Sprite& s, const Affine2D& unitsToDevice) {
    // Quad pixel (x, y-down) -> sprite units: ((x - pivotX) / ppu, (h - y - pivotY) / ppu).
    const double inv = 1.0 / (s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f);
    // With a height of 10, a pivotY of 2 and 2 pixels per unit, the top row (y = 0) lands at 4
    // units and the bottom edge (y = 10) at -1. A pixelsPerUnit of zero or less counts as 1.
    const Affine2D quadToUnits{inv, 0.0, 0.0, -inv, -s.pivotX * inv, (s.rect.h - s.pivotY) * inv};
    return sprite(id, s.texture, s.rect, unitsToDevice * quadToUnits);
}

DrawCommand DrawCommand::nineSlice(uint64_t id, const Sprite& s, double width, double height,
                                   const Affine2D& quadToDevice) {
    DrawCommand c = sprite(id, s.texture, s.rect, quadToDevice);
    // Without borders the command is a plain sprite, its whole source rectangle stretched over
    // width by height.
    c.kind = s.border.any() ? Kind::NineSlice : Kind::Sprite;
    c.border = s.border;
    c.width = width;
    c.height = height;
    return c;
}

DrawCommand DrawCommand::solid(uint64_t id, double width, double height, Color colour, const Affine2D& quadToDevice) {
    DrawCommand c;
    c.kind = Kind::Solid;
    c.id = id;
    c.width = width;
    c.height = height;
    c.tint = colour;
    c.transform = quadToDevice;
    return c;
}

DrawCommand DrawCommand::roundedRect(uint64_t id, double width, double height, double radius, Color colour,
                                     const Affine2D& quadToDevice) {
    DrawCommand c = solid(id, width, height, colour, quadToDevice);
    c.kind = Kind::RoundedRect;
    c.radius = radius;
    return c;
}

DrawCommand DrawCommand::group(uint64_t id, DrawList children, const Affine2D& groupToDevice) {
    DrawCommand c;
    c.kind = Kind::Group;
    c.id = id;
    c.transform = groupToDevice;
    c.children = std::make_shared<const DrawList>(std::move(children));
    return c;
}

bool operator==(const DrawCommand& x, const DrawCommand& y) {
    if (x.kind != y.kind || x.id != y.id || x.contentStamp != y.contentStamp || x.width != y.width ||
        x.height != y.height || !(x.transform == y.transform) || x.texture != y.texture ||
        !(x.source == y.source) || !(x.border == y.border) || !(x.tint == y.tint) || x.opacity != y.opacity ||
        x.smooth != y.smooth || x.radius != y.radius || x.clip != y.clip) {
        return false;
    }
    // Sharing one list settles equality without visiting the layers. Otherwise the lists are
    // compared command by command, going down into nested groups.
    if (x.children == y.children) return true;
    if (!x.children || !y.children) return false;
    return *x.children == *y.children;
}

}  // namespace lirabelle
