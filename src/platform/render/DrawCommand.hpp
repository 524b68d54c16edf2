// One item of the compositor's draw list: a sprite rectangle of a texture, a nine-slice
// panel, a solid or rounded rectangle, or a group of commands composed once into a cached
// picture. The scene renderer makes one per visible picture or label, in drawing order
// (the last in front); the Compositor draws them and diffs them against the last frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Affine2D.hpp"
#include "platform/base/Color.hpp"
#include "platform/media/Sprite.hpp"
#include "platform/media/Texture.hpp"

namespace lirabelle {

struct DrawCommand;
using DrawList = std::vector<DrawCommand>;

// An axis-aligned rectangle in device pixels (x right, y down), for clipping.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawCommand {
    enum class Kind { Sprite, NineSlice, Solid, RoundedRect, Group };

    Kind kind = Kind::Sprite;
    // Identifies the item across frames (an object id); dirty tracking pairs commands
    // by it. Give every command of a list a distinct id.
    uint64_t id = 0;
    // Bump when the pixels of `texture` change in place (a label re-rendered into the
    // same texture): the command is then redrawn although nothing else differs.
    uint64_t contentStamp = 0;

    // The quad is (0, 0)-(width, height) in its own space; `transform` maps that space
    // to device pixels (or, inside a group, to the group's space).
    double width = 0.0;
    double height = 0.0;
    Affine2D transform;

    std::shared_ptr<const Texture> texture;  // Sprite, NineSlice
    PixelRect source;                        // the texture's rectangle drawn on the quad
    SpriteBorder border;                     // NineSlice: borders in source pixels

    // Multiplies all four channels of every drawn pixel; opacity multiplies all of them
    // again. For Solid and RoundedRect the colour drawn is `tint`.
    Color tint = Color::white();
    float opacity = 1.0f;
    bool smooth = true;  // bilinear; false samples the nearest pixel
    double radius = 0.0;  // RoundedRect corner radius in quad units
    std::optional<ClipRect> clip;  // in device pixels; the command draws nothing outside

    std::shared_ptr<const DrawList> children;  // Group: drawn in the group's space

    // Builders. sprite() takes a transform of the quad itself (texture pixels, y down).
    // fromSprite() takes the transform of the sprite's object instead: scene units, y up,
    // origin at the sprite's pivot (Affine2D::yUpToDevice(scale, height) * objectToCanvas);
    // the pivot and pixels per unit are applied here.
    static DrawCommand sprite(uint64_t id, std::shared_ptr<const Texture> texture, PixelRect source,
                              const Affine2D& quadToDevice);
    static DrawCommand fromSprite(uint64_t id, const Sprite& sprite, const Affine2D& unitsToDevice);
    static DrawCommand nineSlice(uint64_t id, const Sprite& sprite, double width, double height,
                                 const Affine2D& quadToDevice);
    static DrawCommand solid(uint64_t id, double width, double height, Color colour, const Affine2D& quadToDevice);
    static DrawCommand roundedRect(uint64_t id, double width, double height, double radius, Color colour,
                                   const Affine2D& quadToDevice);
    static DrawCommand group(uint64_t id, DrawList children, const Affine2D& groupToDevice);

    friend bool operator==(const DrawCommand& x, const DrawCommand& y);
};

}  // namespace lirabelle
