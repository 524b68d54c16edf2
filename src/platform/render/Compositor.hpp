// Draws a draw list into its Frame on pixman, repainting only the regions that differ
// from the list of the previous call, and keeping each group's composed picture until
// one of its commands changes. Owned by the game's render loop (one per window or
// headless run); the scene renderer hands it one list per frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawCommand.hpp"
#include "platform/render/Frame.hpp"

typedef struct pixman_region32 pixman_region32_t;

namespace lirabelle {

class Compositor {
public:
    Compositor(int width, int height);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // A new device size; the next render repaints everything.
    void resize(int width, int height);
    // The colour under everything (straight alpha); default opaque black.
    void setBackground(Color colour);

    // Brings frame() up to date with `list` and returns the rectangles repainted, in
    // device pixels; empty when the list equals the previous one (nothing is drawn).
    const std::vector<ClipRect>& render(const DrawList& list);
    const std::vector<ClipRect>& render(DrawList&& list);  // the same, keeping the list without a copy
    // Forgets the previous list: the next render repaints the whole frame.
    void invalidate();
    // Off, a group picture whose layers changed is always composed afresh: the reference
    // that the repainting in part is checked and measured against. On by default.
    void setGroupPatching(bool on) { groupPatching_ = on; }

    const Frame& frame() const { return frame_; }

    // Draws `list` over the current pixels of `target` (no tracking): offscreen work
    // such as thumbnails. Group pictures are cached as in render().
    void drawInto(const DrawList& list, Texture& target);

    // The device-pixel box a command may touch (bilinear spill included), clipped to
    // its clip rectangle; empty (w == 0) when it draws nothing.
    static ClipRect bounds(const DrawCommand& command);

    // Work done by the last render, for tests and benchmarks.
    struct Stats {
        int commandsDrawn = 0;
        int groupsComposed = 0;  // group pictures rebuilt
        int groupsPatched = 0;   // of those, repainted only where their changed layers lie
        long groupPixelsComposed = 0;  // pixels of group pictures repainted
    };
    const Stats& lastStats() const { return stats_; }
    std::size_t cachedGroupCount() const { return groups_.size(); }

private:
    struct GroupPicture {
        std::shared_ptr<const DrawList> children;
        std::shared_ptr<Texture> picture;
        int originX = 0;
        int originY = 0;
    };
    using ShapeKey = std::tuple<const Texture*, int, int, int, int, int, int, int, int, int, int, uint64_t, long long>;

    void paint(const DrawList& list);
    // The region to repaint when `list` holds the last list's commands in its order (false
    // when it does not, and nothing is added); diffByIds pairs the commands by id.
    bool diffInOrder(const DrawList& list, pixman_region32_t* region);
    void diffByIds(const DrawList& list, pixman_region32_t* region);
    void drawList(const DrawList& list, pixman_image_t* dest, int destW, int destH, const Affine2D& parent,
                  pixman_region32_t* clip);
    void drawCommand(const DrawCommand& c, pixman_image_t* dest, int destW, int destH, const Affine2D& parent,
                     pixman_region32_t* clip);
    void drawTexture(pixman_image_t* dest, const Texture& texture, PixelRect source, const Affine2D& quadToDest,
                     double quadW, double quadH, const float mask[4], bool smooth, pixman_region32_t* region,
                     const ClipRect& box);
    // Undoes the scratch picture's flips and multiplies it by the tint (when given).
    void finishScratch(int w, int h, bool flipX, bool flipY, const float mask[4]);
    const GroupPicture& groupPicture(const DrawCommand& c);
    // Repaints a kept group picture where its layers changed; false when it must be made afresh.
    // The box is the new layers' (origin and size in the group's pixels).
    bool patchGroup(GroupPicture& g, const DrawList& now, int originX, int originY, int w, int h);
    std::shared_ptr<Texture> nineSlicePicture(const DrawCommand& c, int w, int h);
    std::shared_ptr<Texture> roundedPicture(int w, int h, double radius);
    void collectGroupIds(const DrawList& list, std::vector<uint64_t>& out) const;
    void addDamage(pixman_region32_t* region, const DrawCommand& c);

    Frame frame_;
    Color background_{0.0f, 0.0f, 0.0f, 1.0f};
    DrawList previous_;
    bool repaintAll_ = true;
    std::vector<ClipRect> damage_;
    Stats stats_;
    std::unordered_map<uint64_t, GroupPicture> groups_;
    struct Shape {
        std::weak_ptr<const Texture> source;  // a freed texture's address may come back
        std::shared_ptr<Texture> picture;
    };
    std::map<ShapeKey, Shape> shapes_;
    std::vector<uint32_t> scratch_;
    bool anchorToCommand_ = false;  // while a group picture is repainted in part
    bool groupPatching_ = true;
};

}  // namespace lirabelle
