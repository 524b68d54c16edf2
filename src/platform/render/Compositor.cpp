/*
 * Paints a list of draw commands into a kept frame, repainting just what differs from the list
 * drawn before. render() calls paint(), which turns the differences into a pixel region, fills it
 * with the background and redraws the commands that reach it; render() then stores the list as
 * previous_ for the next comparison. Drawing goes from drawCommand() to drawTexture(), through
 * pictures cached per group id and per shape. scratch_ is shared between drawTexture() calls, so
 * its contents last for one call.
 */
#include "platform/render/Compositor.hpp"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// A composed group larger than this on either side is cut to it.
constexpr int kMaxGroupSide = 4096;
constexpr std::size_t kMaxCachedShapes = 128;

// The first point replaces the zeros, so a box around (50, 60) doesn't stretch back to the origin.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
        } else {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    void add(const Box& o) {
        if (o.empty) return;
        add(o.x0, o.y0);
        add(o.x1, o.y1);
    }
};

// All four corners are mapped because a rotation or mirror can make any of them the extreme one.
Box transformedBox(const Affine2D& t, double x0, double y0, double x1, double y1) {
    Box b;
    double x, y;
    t.apply(x0, y0, x, y);
    b.add(x, y);
    t.apply(x1, y0, x, y);
    b.add(x, y);
    t.apply(x0, y1, x, y);
    b.add(x, y);
    t.apply(x1, y1, x, y);
    b.add(x, y);
    return b;
}

// Rounds outwards to whole pixels: x from 10.2 to 20.5 becomes 9 to 22, a width of 13. A box that
// is empty or not finite gives a default rectangle, which callers take as nothing to draw.
ClipRect toPixels(const Box& b) {
    if (b.empty || !std::isfinite(b.x0) || !std::isfinite(b.y0) || !std::isfinite(b.x1) || !std::isfinite(b.y1)) {
        return {};
    }
    // One pixel of margin for bilinear spill past the quad's edges.
    const double lim = 1 << 24;
    // Clamping comes before the casts because converting an out-of-range double to int is
    // undefined; at the limits the width is 33554432, which still fits an int.
    const double x0 = std::clamp(std::floor(b.x0) - 1, -lim, lim), y0 = std::clamp(std::floor(b.y0) - 1, -lim, lim);
    const double x1 = std::clamp(std::ceil(b.x1) + 1, -lim, lim), y1 = std::clamp(std::ceil(b.y1) + 1, -lim, lim);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

ClipRect offsetClip(const ClipRect& r, const Affine2D& parent) {
    // Clips are axis-aligned in the space the command is drawn into; inside a group
    // picture that space is only shifted.
    return {r.x + static_cast<int>(std::lround(parent.tx)), r.y + static_cast<int>(std::lround(parent.ty)), r.w, r.h};
}

// The pixel size of a generated panel or shape picture; a larger quad draws it scaled.
int shapeSide(double units) { return std::clamp(static_cast<int>(std::lround(std::min(units, 1e6))), 1, kMaxGroupSide); }

// Size and determinant are tested for the kinds other than Group. drawTexture() inverts the
// transform, so a nearly flat one is stopped here; a group's extent comes from its children.
bool drawsNothing(const DrawCommand& c) {
    if (c.opacity <= 0.0f) return true;
    if (c.kind != DrawCommand::Kind::Group && c.tint.a <= 0.0f) return true;
    if (c.kind == DrawCommand::Kind::Sprite || c.kind == DrawCommand::Kind::NineSlice) {
        if (!c.texture || c.texture->empty() || c.source.w <= 0 || c.source.h <= 0) return true;
    }
    if (c.kind == DrawCommand::Kind::Group) return !c.children || c.children->empty();
    return c.width <= 0.0 || c.height <= 0.0 || std::abs(c.transform.determinant()) < 1e-12;
}

Box childrenBox(const DrawList& list);

// The box a command covers in the space of `parent`'s target, before the pixel margin.
Box commandBox(const DrawCommand& c, const Affine2D& parent) {
    if (drawsNothing(c)) return {};
    const Affine2D t = parent * c.transform;
    if (c.kind == DrawCommand::Kind::Group) {
        const Box inner = childrenBox(*c.children);
        if (inner.empty) return {};
        return transformedBox(t, inner.x0, inner.y0, inner.x1, inner.y1);
    }
    return transformedBox(t, 0, 0, c.width, c.height);
}

// The clip is applied after the margin is added, so the margin can't spill past it. Damage,
// culling and group sizes rest on this rectangle: were it too small, stale pixels would stay in
// the frame.
ClipRect commandPixels(const DrawCommand& c, const Affine2D& parent) {
    ClipRect r = toPixels(commandBox(c, parent));
    if (r.w > 0 && c.clip) r = intersect(r, offsetClip(*c.clip, parent));
    return r;
}

// Unites whole-pixel rectangles, margins and clips included, in the group's own space. The corners
// are therefore integers, and groupPicture() can cast them to int without loss.
Box childrenBox(const DrawList& list) {
    Box b;
    for (const auto& c : list) {
        const ClipRect r = commandPixels(c, Affine2D::identity());
        if (r.w > 0) {
            b.add(r.x, r.y);
            b.add(r.x + r.w, r.y + r.h);
        }
    }
    return b;
}

// Pixman transforms map destination coordinates to source ones, in 16.16 fixed point. The first
// row is a, c, tx because x' = a*x + c*y + tx; swapping b and c would turn rotations the other
// way.
pixman_transform_t toPixman(const Affine2D& m) {
    pixman_transform_t t;
    t.matrix[0][0] = pixman_double_to_fixed(m.a);
    t.matrix[0][1] = pixman_double_to_fixed(m.c);
    t.matrix[0][2] = pixman_double_to_fixed(m.tx);
    t.matrix[1][0] = pixman_double_to_fixed(m.b);
    t.matrix[1][1] = pixman_double_to_fixed(m.d);
    t.matrix[1][2] = pixman_double_to_fixed(m.ty);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    return t;
}

pixman_color_t toPixmanColor(const float m[4]) {
    auto ch = [](float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    return {ch(m[0]), ch(m[1]), ch(m[2]), ch(m[3])};
}

// The tint as a premultiplied per-channel multiplier of premultiplied pixels.
void maskOf(const DrawCommand& c, float out[4]) {
    // Opacity folds into alpha and alpha into each colour: tint (1, 0.5, 0, 0.8) at opacity 0.5
    // gives a = 0.4 and the multiplier (0.4, 0.2, 0, 0.4).
    const float a = std::clamp(c.tint.a, 0.0f, 1.0f) * std::clamp(c.opacity, 0.0f, 1.0f);
    out[0] = std::clamp(c.tint.r, 0.0f, 1.0f) * a;
    out[1] = std::clamp(c.tint.g, 0.0f, 1.0f) * a;
    out[2] = std::clamp(c.tint.b, 0.0f, 1.0f) * a;
    out[3] = a;
}

// A view of a rectangle of a texture; sampling never reaches the neighbouring pixels.
pixman_image_t* subImage(const Texture& t, PixelRect r) {
    const int x0 = std::clamp(r.x, 0, t.width()), y0 = std::clamp(r.y, 0, t.height());
    const int x1 = std::clamp(r.x + r.w, 0, t.width()), y1 = std::clamp(r.y + r.h, 0, t.height());
    if (x1 <= x0 || y1 <= y0) return nullptr;
    // The image borrows the texture's memory: the start moves to the first pixel while the stride
    // stays a full texture row. For a texture 100 wide and a corner at (10, 5) the start is pixel
    // 510. The caller must keep the texture alive until it unrefs the image.
    auto* data = const_cast<uint32_t*>(t.pixels().data()) + static_cast<std::size_t>(y0) * t.width() + x0;
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, x1 - x0, y1 - y0, data, t.width() * 4);
}

}  // namespace

Compositor::Compositor(int width, int height) : frame_(width, height) {}

Compositor::~Compositor() = default;

void Compositor::resize(int width, int height) {
    if (width == frame_.width() && height == frame_.height()) return;
    frame_ = Frame(width, height);
    repaintAll_ = true;
}

void Compositor::setBackground(Color colour) {
    if (colour == background_) return;
    background_ = colour;
    repaintAll_ = true;
}

void Compositor::invalidate() { repaintAll_ = true; }

ClipRect Compositor::bounds(const DrawCommand& command) { return commandPixels(command, Affine2D::identity()); }

// A changed command passes through here twice, in its old and its new form, so that the old place
// is cleared as well as the new one drawn.
void Compositor::addDamage(pixman_region32_t* region, const DrawCommand& c) {
    const ClipRect r = bounds(c);
    if (r.w > 0 && r.h > 0) pixman_region32_union_rect(region, region, r.x, r.y, r.w, r.h);
}

// Nested groups own entries in groups_ too, so they are listed as well. A group at zero opacity is
// still listed and keeps its picture while hidden.
void Compositor::collectGroupIds(const DrawList& list, std::vector<uint64_t>& out) const {
    for (const auto& c : list) {
        if (c.kind == DrawCommand::Kind::Group && c.children) {
            out.push_back(c.id);
            collectGroupIds(*c.children, out);
        }
    }
}

// previous_ is replaced after paint() has compared against it. The returned rectangles hold until
// the next render, which clears damage_.
const std::vector<ClipRect>& Compositor::render(const DrawList& list) {
    paint(list);
    previous_ = list;
    return damage_;
}

const std::vector<ClipRect>& Compositor::render(DrawList&& list) {
    paint(list);
    previous_ = std::move(list);
    return damage_;
}

// Ids are checked before any damage is added, so a false return leaves the region untouched for
// diffByIds() to fill.
bool Compositor::diffInOrder(const DrawList& list, pixman_region32_t* region) {
    // The common frame: the same commands in the same order, a few of them changed.
    if (list.size() != previous_.size()) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id != previous_[i].id) return false;
    }
    std::unordered_set<uint64_t> ids;
    ids.reserve(list.size());
    for (const auto& c : list) {
        if (!ids.insert(c.id).second) return false;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!(list[i] == previous_[i])) {
            addDamage(region, list[i]);
            addDamage(region, previous_[i]);
        }
    }
    return true;
}

void Compositor::paint(const DrawList& list) {
    stats_ = {};
    damage_.clear();
    const int W = frame_.width(), H = frame_.height();
    pixman_region32_t region;
    pixman_region32_init(&region);

    if (!repaintAll_ && diffInOrder(list, &region)) {
        pixman_region32_intersect_rect(&region, &region, 0, 0, W, H);
    } else {
        diffByIds(list, &region);
    }
    // Cleared here and not earlier because diffByIds() reads it to choose a full repaint.
    repaintAll_ = false;

    if (pixman_region32_not_empty(&region)) {
        // Group pictures live as long as their group is in the list.
        std::vector<uint64_t> ids;
        collectGroupIds(list, ids);
        std::unordered_set<uint64_t> live(ids.begin(), ids.end());
        for (auto it = groups_.begin(); it != groups_.end();) {
            it = live.count(it->first) ? std::next(it) : groups_.erase(it);
        }

        int n = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &n);
        const float a = std::clamp(background_.a, 0.0f, 1.0f);
        // Pixman fill colours are premultiplied: red 1 at alpha 0.5 is written as 0.5. The SRC
        // fill below replaces old pixels instead of blending with them, so a translucent
        // background doesn't build up over frames.
        const float bg[4] = {background_.r * a, background_.g * a, background_.b * a, a};
        const pixman_color_t colour = toPixmanColor(bg);
        std::vector<pixman_box32_t> fill(boxes, boxes + n);
        pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_.pixmanImage(), &colour, n, fill.data());
        for (int i = 0; i < n; ++i) {
            damage_.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1});
        }
        drawList(list, frame_.pixmanImage(), W, H, Affine2D::identity(), &region);
    }
    pixman_region32_fini(&region);
}

void Compositor::diffByIds(const DrawList& list, pixman_region32_t* region) {
    const int W = frame_.width(), H = frame_.height();
    std::unordered_map<uint64_t, std::size_t> currentIndex;
    currentIndex.reserve(list.size());
    bool duplicateIds = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        duplicateIds |= !currentIndex.emplace(list[i].id, i).second;
    }
    if (duplicateIds && !repaintAll_) {
        Log::warning("compositor: draw list has repeated ids; repainting the whole frame");
    }

    // With a repeated id there is no single old command to compare with, so nothing less than the
    // full frame is sure to cover the change.
    if (repaintAll_ || duplicateIds) {
        pixman_region32_union_rect(region, region, 0, 0, W, H);
        return;
    }
    std::unordered_map<uint64_t, std::size_t> previousIndex;
    previousIndex.reserve(previous_.size());
    for (std::size_t i = 0; i < previous_.size(); ++i) previousIndex.emplace(previous_[i].id, i);
    // Commands kept from the last frame, in this frame's order and in the last one's.
    std::vector<std::size_t> keptNow, keptBefore;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto it = previousIndex.find(list[i].id);
        if (it == previousIndex.end()) {
            addDamage(region, list[i]);
            continue;
        }
        if (!(list[i] == previous_[it->second])) {
            addDamage(region, list[i]);
            addDamage(region, previous_[it->second]);
        }
        keptNow.push_back(i);
    }
    for (std::size_t j = 0; j < previous_.size(); ++j) {
        if (currentIndex.find(previous_[j].id) == currentIndex.end()) {
            addDamage(region, previous_[j]);
        } else {
            keptBefore.push_back(j);
        }
    }
    // A command that moved in the drawing order may now cover or be covered by others.
    for (std::size_t k = 0; k < keptNow.size(); ++k) {
        if (previous_[keptBefore[k]].id != list[keptNow[k]].id) {
            addDamage(region, list[keptNow[k]]);
            addDamage(region, previous_[previousIndex[list[keptNow[k]].id]]);
        }
    }
    pixman_region32_intersect_rect(region, region, 0, 0, W, H);
}

// Draws over what the target already holds without clearing it, and uses the same group and shape
// caches as render(). damage_ and previous_ are untouched.
void Compositor::drawInto(const DrawList& list, Texture& target) {
    if (target.empty()) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, 0, 0, target.width(), target.height());
    drawList(list, target.pixmanImage(), target.width(), target.height(), Affine2D::identity(), &region);
    pixman_region32_fini(&region);
}

void Compositor::drawList(const DrawList& list, pixman_image_t* dest, int destW, int destH, const Affine2D& parent,
                          pixman_region32_t* clip) {
    for (const auto& c : list) drawCommand(c, dest, destW, destH, parent, clip);
}

// parent maps the command's space to dest, and clip is the area allowed to change. A command whose
// pixels miss clip is skipped; otherwise drawing is limited to the overlap.
void Compositor::drawCommand(const DrawCommand& c, pixman_image_t* dest, int destW, int destH,
                             const Affine2D& parent, pixman_region32_t* clip) {
    const ClipRect r = intersect(commandPixels(c, parent), {0, 0, destW, destH});
    if (r.w <= 0 || r.h <= 0) return;
    pixman_box32_t box{r.x, r.y, r.x + r.w, r.y + r.h};
    if (pixman_region32_contains_rectangle(clip, &box) == PIXMAN_REGION_OUT) return;
    pixman_region32_t region;
    pixman_region32_init_rect(&region, r.x, r.y, r.w, r.h);
    pixman_region32_intersect(&region, &region, clip);
    ++stats_.commandsDrawn;

    const Affine2D t = parent * c.transform;
    float mask[4];
    maskOf(c, mask);
    switch (c.kind) {
        case DrawCommand::Kind::Sprite:
            drawTexture(dest, *c.texture, c.source, t, c.width, c.height, mask, c.smooth, &region, r);
            break;
        case DrawCommand::Kind::NineSlice: {
            // The panel is built at the quad's rounded size and then fitted to the exact one: a
            // width of 120.4 makes a 120-pixel picture scaled by 120.4 / 120.
            const int w = shapeSide(c.width), h = shapeSide(c.height);
            if (auto pic = nineSlicePicture(c, w, h)) {
                drawTexture(dest, *pic, {0, 0, w, h}, t, c.width, c.height, mask, c.smooth, &region, r);
            }
            break;
        }
        case DrawCommand::Kind::Solid:
            if (t.axisAligned()) {
                // Edges snap to whole pixels, so an upright fill has no blurred border: 10.4 to
                // 20.6 fills from pixel 10 up to, but not including, 21.
                Box b = transformedBox(t, 0, 0, c.width, c.height);
                auto px = [](double v, int limit) { return static_cast<int>(std::lround(std::clamp(v, 0.0, double(limit)))); };
                const int x0 = px(b.x0, destW), y0 = px(b.y0, destH), x1 = px(b.x1, destW), y1 = px(b.y1, destH);
                if (x1 > x0 && y1 > y0) {
                    const pixman_color_t colour = toPixmanColor(mask);
                    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
                    pixman_image_set_clip_region32(dest, &region);
                    pixman_image_composite32(mask[3] >= 1.0f ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, solid, nullptr, dest, 0,
                                             0, 0, 0, x0, y0, x1 - x0, y1 - y0);
                    pixman_image_set_clip_region32(dest, nullptr);
                    pixman_image_unref(solid);
                }
                break;
            }
            [[fallthrough]];
        case DrawCommand::Kind::RoundedRect: {
            // A Solid that isn't axis-aligned arrives here too and gets a square-cornered picture.
            // For a RoundedRect 8192 by 5000 the picture is 4096 by 4096, so the smaller ratio 0.5
            // turns a radius of 20 into 10.
            const int w = shapeSide(c.width), h = shapeSide(c.height);
            // The picture may be smaller than the quad; its corners shrink with it.
            const double radius = c.kind == DrawCommand::Kind::Solid
                                      ? 0.0
                                      : c.radius * std::min(w / c.width, h / c.height);
            if (auto pic = roundedPicture(w, h, radius)) {
                drawTexture(dest, *pic, {0, 0, w, h}, t, c.width, c.height, mask, c.smooth, &region, r);
            }
            break;
        }
        case DrawCommand::Kind::Group: {
            // The group is composed before drawTexture() touches scratch_, since drawing its
            // children may use scratch_ too. Opacity then applies once to the finished picture, so
            // overlapping children don't show through one another.
            const GroupPicture& g = groupPicture(c);
            if (g.picture && !g.picture->empty()) {
                // The picture starts at the corner of the children's box, not at the group's
                // origin: a child from 0 to 10 gives a picture starting at -1 with its margin, so
                // the picture is moved by -1 to put the child back at 0.
                const Affine2D pictureToDest = t * Affine2D::translate(g.originX, g.originY);
                drawTexture(dest, *g.picture, {0, 0, g.picture->width(), g.picture->height()}, pictureToDest,
                            g.picture->width(), g.picture->height(), mask, c.smooth, &region, r);
            }
            break;
        }
    }
    pixman_region32_fini(&region);
}

void Compositor::drawTexture(pixman_image_t* dest, const Texture& texture, PixelRect source,
                             const Affine2D& quadToDest, double quadW, double quadH, const float mask[4],
                             bool smooth, pixman_region32_t* region, const ClipRect& box) {
    pixman_image_t* src = subImage(texture, source);
    if (!src) return;
    // Pixman samples backwards, from destination to source. A 32-pixel source on a quad 64 wide
    // with no other transform gives scale 0.5, so destination x 40 reads source x 20.
    const Affine2D quadToSource = Affine2D::scale(pixman_image_get_width(src) / quadW,
                                                  pixman_image_get_height(src) / quadH);
    const Affine2D destToSource = quadToSource * quadToDest.inverse();
    pixman_image_set_filter(src, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);

    // Compositing runs over the region's bounding box; the clip set on dest keeps it out of the
    // gaps between the region's rectangles.
    const pixman_box32_t* ext = pixman_region32_extents(region);
    const int x = ext->x1, y = ext->y1, w = ext->x2 - ext->x1, h = ext->y2 - ext->y1;
    const bool plain = mask[0] >= 1.0f && mask[1] >= 1.0f && mask[2] >= 1.0f && mask[3] >= 1.0f;
    const bool axisAligned = destToSource.axisAligned();
    const bool flipX = axisAligned && destToSource.a < 0.0, flipY = axisAligned && destToSource.d < 0.0;

    pixman_image_set_clip_region32(dest, region);
    if (plain && !flipX && !flipY) {
        if (!(destToSource == Affine2D::identity())) {
            const pixman_transform_t pt = toPixman(destToSource);
            pixman_image_set_transform(src, &pt);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dest, x, y, 0, 0, x, y, w, h);
    } else if (axisAligned) {
        // Scaled (and maybe mirrored) pictures take pixman's fast scaling path into a
        // scratch picture, seen through a flip so its scale stays positive; the flip is
        // undone and the tint applied in one pass, then the scratch is laid over.
        // The scratch's transform is placed at the repainted region's corner, or, while a
        // group picture is repainted in part, at the whole command's, so that the part
        // gets the very pixels a picture composed afresh has (the transform is rounded to
        // pixman's fixed point once, wherever the region lies).
        const int ax = anchorToCommand_ ? box.x : x, ay = anchorToCommand_ ? box.y : y;
        const int aw = anchorToCommand_ ? box.w : w, ah = anchorToCommand_ ? box.h : h;
        // Maps scratch coordinates to dest. With a flip the scratch runs backwards from the far
        // edge: ax 10 and aw 20 put scratch x 0 at 30 and scratch x 10 at 20.
        const Affine2D scratchToDest{flipX ? -1.0 : 1.0, 0.0, 0.0, flipY ? -1.0 : 1.0,
                                     flipX ? static_cast<double>(ax + aw) : static_cast<double>(ax),
                                     flipY ? static_cast<double>(ay + ah) : static_cast<double>(ay)};
        // Where the region starts inside the anchored box, counted from the far edge when flipped.
        // With ax 10, aw 20, x 15 and w 5, sx is 10: sampling runs from dest 20 down to 15, and
        // finishScratch() turns the columns round.
        const int sx = flipX ? ax + aw - x - w : x - ax, sy = flipY ? ay + ah - y - h : y - ay;
        const pixman_transform_t pt = toPixman(destToSource * scratchToDest);
        pixman_image_set_transform(src, &pt);
        // The SRC pass below writes each scratch pixel, transparent where the source doesn't
        // reach, so leftovers from an earlier call can't show.
        scratch_.resize(static_cast<std::size_t>(w) * h);
        pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratch_.data(), w * 4);
        pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, tmp, sx, sy, 0, 0, 0, 0, w, h);
        finishScratch(w, h, flipX, flipY, plain ? nullptr : mask);
        pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, dest, 0, 0, 0, 0, x, y, w, h);
        pixman_image_unref(tmp);
    } else {
        const pixman_transform_t pt = toPixman(destToSource);
        pixman_image_set_transform(src, &pt);
        if (plain) {
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dest, x, y, 0, 0, x, y, w, h);
        } else {
            // A per-channel tint: the tinted source is made first, then laid over. A single
            // OVER with a component-alpha mask would weight the destination by the tinted
            // channel instead of the tinted alpha, letting the background show through.
            scratch_.resize(static_cast<std::size_t>(w) * h);
            pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scratch_.data(), w * 4);
            pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, tmp, x, y, 0, 0, 0, 0, w, h);
            finishScratch(w, h, false, false, mask);
            pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, dest, 0, 0, 0, 0, x, y, w, h);
            pixman_image_unref(tmp);
        }
    }
    // A clip left on dest would also limit later drawing that sets none, such as the background
    // fill of the next paint().
    pixman_image_set_clip_region32(dest, nullptr);
    pixman_image_unref(src);
}

// Works in place on the scratch pixels: first undoes the mirroring, then applies the tint. mask is
// null when there is no tint.
void Compositor::finishScratch(int w, int h, bool flipX, bool flipY, const float mask[4]) {
    uint32_t* px = scratch_.data();
    if (flipY) {
        for (int j = 0; j < h / 2; ++j) {
            std::swap_ranges(px + static_cast<std::size_t>(j) * w, px + static_cast<std::size_t>(j + 1) * w,
                             px + static_cast<std::size_t>(h - 1 - j) * w);
        }
    }
    if (flipX) {
        for (int j = 0; j < h; ++j) std::reverse(px + static_cast<std::size_t>(j) * w, px + static_cast<std::size_t>(j + 1) * w);
    }
    if (!mask) return;
    // Each channel times its 8-bit multiplier, rounded as pixman rounds (x * m / 255).
    const auto m8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const uint32_t mb = m8(mask[2]), mg = m8(mask[1]), mr = m8(mask[0]), ma = m8(mask[3]);
    auto* bytes = reinterpret_cast<uint8_t*>(px);
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Byte order of a native 0xAARRGGBB word.
    uint32_t mul[4];
    // Finds the machine's byte order: on a little-endian one order is 0, 1, 2, 3, so the
    // multipliers go blue, green, red, alpha; on a big-endian one they go alpha, red, green, blue.
    const uint32_t probe = 0x03020100u;
    const auto* order = reinterpret_cast<const uint8_t*>(&probe);
    const uint32_t byChannel[4] = {mb, mg, mr, ma};
    for (int k = 0; k < 4; ++k) mul[k] = byChannel[order[k]];
    // Sixteen bytes (four pixels) at a time with a fixed multiplier pattern, which the
    // compiler turns into vector code.
    uint16_t pattern[16];
    for (int k = 0; k < 16; ++k) pattern[k] = static_cast<uint16_t>(mul[k & 3]);
    const std::size_t total = n * 4;
    std::size_t i = 0;
    for (; i + 16 <= total; i += 16) {
        uint8_t* p = bytes + i;
        for (int k = 0; k < 16; ++k) {
            // Divides by 255 without a division: 200 * 128 + 128 = 25728, plus its own high byte
            // 100 gives 25828, and the shift leaves 100, the rounded 25600 / 255. The largest sum,
            // 255 * 255 + 128 = 65153, still fits 16 bits.
            const uint16_t t = static_cast<uint16_t>(p[k] * pattern[k] + 0x80);
            p[k] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
        }
    }
    // Finishes the last one to three pixels. i is a multiple of 4 at the start, so i & 3 still
    // picks the right channel.
    for (; i < total; ++i) {
        const uint32_t t = bytes[i] * mul[i & 3] + 0x80;
        bytes[i] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
    }
}

// Tries the cheapest way first: the cached picture when the children are equal, then a patch of
// the old picture, then a full composition. The reference points into groups_, so use it before
// drawing another group.
const Compositor::GroupPicture& Compositor::groupPicture(const DrawCommand& c) {
    GroupPicture& g = groups_[c.id];
    // Pointer equality comes first since it avoids comparing the lists in depth. It relies on a
    // shared children list not being edited after it was drawn.
    if (g.picture && (g.children == c.children || (g.children && *g.children == *c.children))) {
        g.children = c.children;
        return g;
    }
    ++stats_.groupsComposed;
    const Box inner = childrenBox(*c.children);
    // patchGroup() compares with the children of the last composition, so g.children must still
    // hold the old list here.
    if (groupPatching_ && !inner.empty && g.picture && g.children) {
        const int x0 = static_cast<int>(inner.x0), y0 = static_cast<int>(inner.y0);
        // Cut to the limit just as a fresh picture is below; otherwise an oversized group would
        // never match its cached size.
        const int w = std::min(static_cast<int>(inner.x1 - inner.x0), kMaxGroupSide);
        const int h = std::min(static_cast<int>(inner.y1 - inner.y0), kMaxGroupSide);
        const uint64_t key = c.id;
        if (patchGroup(g, *c.children, x0, y0, w, h)) {
            GroupPicture& again = groups_[key];
            again.children = c.children;
            return again;
        }
    }
    g.children = c.children;
    if (inner.empty) {
        g.picture.reset();
        return g;
    }
    g.originX = static_cast<int>(inner.x0);
    g.originY = static_cast<int>(inner.y0);
    int w = static_cast<int>(inner.x1 - inner.x0), h = static_cast<int>(inner.y1 - inner.y0);
    if (w > kMaxGroupSide || h > kMaxGroupSide) {
        Log::warning("compositor: group " + std::to_string(c.id) + " of " + std::to_string(w) + " x " +
                     std::to_string(h) + " pixels is cut to " + std::to_string(kMaxGroupSide));
        w = std::min(w, kMaxGroupSide);
        h = std::min(h, kMaxGroupSide);
    }
    stats_.groupPixelsComposed += static_cast<long>(w) * h;
    auto pic = std::make_shared<Texture>(w, h);
    pixman_region32_t all;
    pixman_region32_init_rect(&all, 0, 0, w, h);
    // Moves the corner of the children's box to pixel (0, 0): with an origin of -1, a child at 0
    // is drawn from pixel 1.
    const Affine2D shift = Affine2D::translate(-g.originX, -g.originY);
    // Children may hold groups of their own; look `g` up again after drawing them.
    const uint64_t id = c.id;
    drawList(*c.children, pic->pixmanImage(), w, h, shift, &all);
    pixman_region32_fini(&all);
    GroupPicture& again = groups_[id];
    again.picture = std::move(pic);
    return again;
}

// Returns false, with the picture unchanged, when the group needs a full composition. On true the
// picture is current and the caller stores the new children.
bool Compositor::patchGroup(GroupPicture& g, const DrawList& now, int originX, int originY, int w, int h) {
    // Only the same layers in the same order over the same box: then the picture is
    // repainted where a layer changed, from every layer that reaches there.
    const DrawList& before = *g.children;
    if (before.size() != now.size() || originX != g.originX || originY != g.originY || w != g.picture->width() ||
        h != g.picture->height()) {
        return false;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].id != before[i].id) return false;
    }
    pixman_region32_t region;
    pixman_region32_init(&region);
    const Affine2D shift = Affine2D::translate(-g.originX, -g.originY);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == before[i]) continue;
        for (const DrawCommand* c : {&now[i], &before[i]}) {
            const ClipRect r = commandPixels(*c, shift);
            if (r.w > 0 && r.h > 0) pixman_region32_union_rect(&region, &region, r.x, r.y, r.w, r.h);
        }
    }
    pixman_region32_intersect_rect(&region, &region, 0, 0, w, h);
    const pixman_box32_t* ext = pixman_region32_extents(&region);
    // This is the area of the bounding box, so two small changes in opposite corners of a 100 by
    // 100 picture count as 10000 pixels in the statistics.
    const double covered = static_cast<double>(ext->x2 - ext->x1) * (ext->y2 - ext->y1);
    ++stats_.groupsPatched;
    if (pixman_region32_not_empty(&region)) {
        int n = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &n);
        const pixman_color_t clear{0, 0, 0, 0};
        std::vector<pixman_box32_t> fill(boxes, boxes + n);
        // Cleared to transparent first because layers are laid over what is there; without it a
        // translucent layer would add to its own old pixels.
        pixman_image_fill_boxes(PIXMAN_OP_SRC, g.picture->pixmanImage(), &clear, n, fill.data());
        stats_.groupPixelsComposed += static_cast<long>(covered);
        // The layers may hold groups of their own, which can move `g` in the map: keep
        // the picture at hand.
        std::shared_ptr<Texture> pic = g.picture;
        // Saved and restored because a child group may be patched inside this call and must not
        // switch anchoring off for the layers still to come.
        const bool outer = anchorToCommand_;
        anchorToCommand_ = true;
        drawList(now, pic->pixmanImage(), w, h, shift, &region);
        anchorToCommand_ = outer;
    }
    pixman_region32_fini(&region);
    return true;
}

std::shared_ptr<Texture> Compositor::nineSlicePicture(const DrawCommand& c, int w, int h) {
    // contentStamp is part of the key, so a new stamp makes a new picture even when the texture
    // pointer and sizes are the same.
    const ShapeKey key{c.texture.get(), c.source.x, c.source.y, c.source.w, c.source.h, c.border.left,
                       c.border.bottom, c.border.right, c.border.top, w, h, c.contentStamp, 0};
    if (auto it = shapes_.find(key); it != shapes_.end()) {
        // The key holds a raw address, which a new texture can reuse after the old one is freed;
        // the weak reference tells the two apart.
        if (it->second.source.lock() == c.texture) return it->second.picture;
        shapes_.erase(it);
    }
    // A full cache is emptied at once. Pictures in use survive, since the caller holds its own
    // shared pointer.
    if (shapes_.size() >= kMaxCachedShapes) shapes_.clear();

    auto pic = std::make_shared<Texture>(w, h);
    const int sw = c.source.w, sh = c.source.h;
    // The left and top borders claim their pixels first: a source 10 wide with borders 6 and 6
    // keeps 6 and 4, so the cuts in srcX never run backwards.
    const int l = std::clamp(c.border.left, 0, sw), r = std::clamp(c.border.right, 0, sw - l);
    const int t = std::clamp(c.border.top, 0, sh), b = std::clamp(c.border.bottom, 0, sh - t);
    // Borders keep their pixel size unless the panel is too small for both of a pair.
    const double fx = l + r > w ? static_cast<double>(w) / (l + r) : 1.0;
    const double fy = t + b > h ? static_cast<double>(h) / (t + b) : 1.0;
    const int L = static_cast<int>(std::lround(l * fx)), R = static_cast<int>(std::lround(r * fx));
    const int T = static_cast<int>(std::lround(t * fy)), B = static_cast<int>(std::lround(b * fy));
    // Cut lines of the columns and rows, top row first. A source 30 wide with borders of 8 gives
    // srcX 0, 8, 22, 30; on a panel 100 wide dstX is 0, 8, 92, 100, so the middle stretches from
    // 14 to 84 pixels.
    const int srcX[4] = {0, l, sw - r, sw}, srcY[4] = {0, t, sh - b, sh};
    const int dstX[4] = {0, L, w - R, w}, dstY[4] = {0, T, h - B, h};
    pixman_image_t* dest = pic->pixmanImage();
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const int ssw = srcX[i + 1] - srcX[i], ssh = srcY[j + 1] - srcY[j];
            const int dw = dstX[i + 1] - dstX[i], dh = dstY[j + 1] - dstY[j];
            if (ssw <= 0 || ssh <= 0 || dw <= 0 || dh <= 0) continue;
            pixman_image_t* piece =
                subImage(*c.texture, {c.source.x + srcX[i], c.source.y + srcY[j], ssw, ssh});
            if (!piece) continue;
            pixman_transform_t pt;
            pixman_transform_init_scale(&pt, pixman_double_to_fixed(static_cast<double>(ssw) / dw),
                                        pixman_double_to_fixed(static_cast<double>(ssh) / dh));
            pixman_image_set_transform(piece, &pt);
            pixman_image_set_filter(piece, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            // Repeats the edge pixels; without it bilinear sampling at a piece's rim would mix in
            // transparency and leave seams between the pieces.
            pixman_image_set_repeat(piece, PIXMAN_REPEAT_PAD);
            pixman_image_composite32(PIXMAN_OP_SRC, piece, nullptr, dest, 0, 0, 0, 0, dstX[i], dstY[j], dw, dh);
            pixman_image_unref(piece);
        }
    }
    shapes_[key] = {c.texture, pic};
    return pic;
}

// Makes a premultiplied white picture with antialiased corners. drawTexture() colours it through
// the tint, so one picture serves different colours of the same size and radius.
std::shared_ptr<Texture> Compositor::roundedPicture(int w, int h, double radius) {
    const double rad = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
    // The null texture keeps these keys apart from nine-slice ones, since drawsNothing() turns
    // away a panel without a texture. The radius is keyed in steps of 1/1024 pixel, so tiny
    // differences share a picture.
    const ShapeKey key{nullptr, 0, 0, 0, 0, 0, 0, 0, 0, w, h, 0, std::llround(rad * 1024.0)};
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second.picture;
    if (shapes_.size() >= kMaxCachedShapes) shapes_.clear();

    auto pic = std::make_shared<Texture>(w, h);
    auto& px = pic->pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // Distances past the centre lines of the corner circles, zero along the straight
            // edges. Both must be positive for a pixel to lie in a corner.
            const double qx = std::max({rad - cx, cx - (w - rad), 0.0});
            const double qy = std::max({rad - cy, cy - (h - rad), 0.0});
            double cover = 1.0;
            // The half pixel centres the fade on the arc. With w = h = 20 and rad 8, pixel (2, 2)
            // has qx = qy = 5.5, distance 7.78 and cover 0.72, so a is 184.
            if (qx > 0.0 && qy > 0.0) cover = std::clamp(rad - std::hypot(qx, qy) + 0.5, 0.0, 1.0);
            const uint32_t a = static_cast<uint32_t>(std::lround(cover * 255.0));
            px[static_cast<std::size_t>(y) * w + x] = (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    shapes_[key] = {{}, pic};
    return pic;
}

}  // namespace lirabelle
