/*
 * Renders small draw lists into a frame in memory and compares its pixels, either with colours
 * worked out by hand or with a second Compositor that reaches the same picture by another route.
 * Small helpers build textures from packed texels and wrap them in draw commands. Comparison is
 * exact where the arithmetic allows it and per channel with a tolerance where rounding may differ.
 * Tests of partial redraw and of cached groups keep one Compositor over several render calls,
 * because the previous list and pictures it holds decide what is repainted; a fresh one then
 * serves as the reference.
 */
#include "platform/render/Compositor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

// Pixels are packed with alpha in the top byte, then red, green and blue, and their colours are
// premultiplied by alpha.
constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u,
                   kBlue = 0xFF0000FFu;

std::shared_ptr<Texture> solidTexture(int w, int h, uint32_t px) {
    // The cast makes the product a size_t before it is computed, so it is not multiplied as int.
    return std::make_shared<Texture>(w, h, std::vector<uint32_t>(static_cast<std::size_t>(w) * h, px));
}

std::shared_ptr<Texture> textureOf(int w, int h, std::vector<uint32_t> px) {
    return std::make_shared<Texture>(w, h, std::move(px));
}

// Shift 24 gives alpha, 16 red, 8 green and 0 blue: channel(0xFF808000, 8) is 0x80.
int channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Channels are compared one by one because a packed value hides small errors: one step of red is a
// difference of 65536 in the whole number.
void expectNear(uint32_t actual, uint32_t expected, int tolerance, const std::string& what) {
    for (int s : {24, 16, 8, 0}) {
        EXPECT_NEAR(channel(actual, s), channel(expected, s), tolerance)
            << what << std::hex << ": got 0x" << actual << " want 0x" << expected;
    }
}

// Uses the whole texture as source and a pure translation, so with whole coordinates one texel
// lands on exactly one pixel.
DrawCommand at(uint64_t id, std::shared_ptr<const Texture> t, double x, double y) {
    return DrawCommand::sprite(id, t, {0, 0, t->width(), t->height()}, Affine2D::translate(x, y));
}

TEST(CompositorTest, PlacesASpriteAtItsTransformAndLeavesTheRestBackground) {
    Compositor comp(16, 16);
    comp.render({at(1, solidTexture(4, 3, kRed), 5, 6)});
    const Frame& f = comp.frame();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Ranges are half-open: four columns from 5 cover 5 to 8, and three rows from 6 cover
            // 6 to 8.
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            ASSERT_EQ(f.pixel(x, y), inside ? kRed : kBlack) << x << "," << y;
        }
}

TEST(CompositorTest, TintMultipliesAllFourChannels) {
    struct Case {
        const char* what;
        uint32_t texel;
        Color tint;
        float opacity;
        uint32_t background;  // straight = premultiplied here (opaque)
        uint32_t expected;
    };
    // Expected values follow tinted texel + background * (1 - alpha). For the half-transparent
    // texel with a red tint, 0x80808080 becomes alpha 0x80, red 0x80 and no green or blue; white
    // behind it adds about 0x7F to each channel, giving 0xFFFF8080 within one step.
    const Case cases[] = {
        {"white, no tint", kWhite, Color::white(), 1.0f, kBlue, kWhite},
        {"opaque red tint hides the background", kWhite, {1, 0, 0, 1}, 1.0f, kWhite, kRed},
        {"yellow tint on grey texel", 0xFF808080u, {1, 1, 0, 1}, 1.0f, kBlue, 0xFF808000u},
        {"half alpha tint", kWhite, {1, 1, 1, 0.5f}, 1.0f, kBlack, 0xFF808080u},
        {"half opacity", kRed, Color::white(), 0.5f, kBlue, 0xFF800080u},
        {"coloured tint with opacity", kWhite, {0, 1, 0, 1}, 0.5f, kRed, 0xFF808000u},
        {"half-transparent texel, red tint", 0x80808080u, {1, 0, 0, 1}, 1.0f, kWhite, 0xFFFF8080u},
        {"zero alpha tint draws nothing", kWhite, {1, 0, 0, 0}, 1.0f, kGreen, kGreen},
    };
    for (const auto& c : cases) {
        Compositor comp(4, 4);
        const uint32_t bg = c.background;
        comp.setBackground({channel(bg, 16) / 255.0f, channel(bg, 8) / 255.0f, channel(bg, 0) / 255.0f, 1.0f});
        DrawCommand cmd = at(1, solidTexture(4, 4, c.texel), 0, 0);
        cmd.tint = c.tint;
        cmd.opacity = c.opacity;
        comp.render({cmd});
        // Half of 255 is 127.5, which may round either way, hence the tolerance of one.
        expectNear(comp.frame().pixel(2, 2), c.expected, 1, c.what);
    }
}

TEST(CompositorTest, MirrorAndRotationMoveTexelsWhereExpected) {
    // A 2 x 1 strip: red then green.
    auto strip = textureOf(2, 1, {kRed, kGreen});
    struct Case {
        const char* what;
        Affine2D transform;
        int redX, redY, greenX, greenY;
    };
    // Products apply right to left, so the strip is scaled or turned about its own origin and then
    // moved. Mirrored, x becomes 5 - x: the red centre 0.5 lands at 4.5 in pixel 4, the green
    // centre 1.5 at 3.5 in pixel 3. The quarter turn sends (x, y) to (-y, x), so the green centre
    // (1.5, 0.5) ends at (3.5, 4.5).
    const Case cases[] = {
        {"plain", Affine2D::translate(3, 3), 3, 3, 4, 3},
        {"mirrored", Affine2D::translate(5, 3) * Affine2D::scale(-1, 1), 4, 3, 3, 3},
        {"flipped vertically", Affine2D::translate(3, 4) * Affine2D::scale(1, -1), 3, 3, 4, 3},
        {"quarter turn", Affine2D::translate(4, 3) * Affine2D::rotate(std::numbers::pi / 2), 3, 3, 3, 4},
        {"scaled 2x", Affine2D::translate(2, 2) * Affine2D::scale(2, 2), 2, 3, 5, 3},
    };
    for (const auto& c : cases) {
        Compositor comp(8, 8);
        DrawCommand cmd = DrawCommand::sprite(1, strip, {0, 0, 2, 1}, c.transform);
        // Without filtering each pixel takes one texel's exact colour; bilinear sampling could mix
        // red and green where the strip is scaled.
        cmd.smooth = false;
        comp.render({cmd});
        EXPECT_EQ(comp.frame().pixel(c.redX, c.redY), kRed) << c.what;
        EXPECT_EQ(comp.frame().pixel(c.greenX, c.greenY), kGreen) << c.what;
    }
}

// A 7 x 5 picture with a different colour and alpha in every texel.
std::vector<uint32_t> patternTexels(bool flipX, bool flipY, const float* tint = nullptr) {
    std::vector<uint32_t> px(7 * 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // The colour is computed from the mirrored position, so a flipped picture holds the
            // very same texels in reversed places.
            const int sx = flipX ? 6 - x : x, sy = flipY ? 4 - y : y;
            // Alpha runs from 120 to 250 and never leaves its byte. Each colour is scaled by a /
            // 255, which keeps it at or below alpha, as premultiplied texels require.
            uint32_t a = 120 + sx * 15 + sy * 10, r = sx * 30 * a / 255, g = sy * 50 * a / 255, b = (sx + sy) * 20 * a / 255;
            if (tint) {
                auto mul = [](uint32_t c, float m) { return static_cast<uint32_t>(std::lround(c * m)); };
                a = mul(a, tint[3]);
                r = mul(r, tint[0]);
                g = mul(g, tint[1]);
                b = mul(b, tint[2]);
            }
            px[y * 7 + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return px;
}

TEST(CompositorTest, MirroredAndTintedDrawingMatchesPreparedPictures) {
    // Drawing mirrored equals drawing the mirrored picture; drawing tinted equals drawing
    // a picture multiplied by the tint beforehand (bilinear, scaled, over a background).
    struct Case {
        const char* what;
        bool flipX, flipY;
        Color tint;
    };
    const Case cases[] = {
        {"mirrored", true, false, Color::white()},
        {"upside down", false, true, Color::white()},
        {"both", true, true, Color::white()},
        {"tinted", false, false, {0.9f, 0.4f, 0.7f, 1.0f}},
        {"mirrored and tinted", true, false, {0.2f, 1.0f, 0.5f, 0.8f}},
    };
    for (const auto& c : cases) {
        const double sx = 3.3, sy = 2.6, x0 = 4.25, y0 = 3.5;
        // A negative scale draws to the left of or above the origin, so the origin is moved by the
        // full drawn size. With flipX it sits at 4.25 + 7 * 3.3 = 27.35 and the picture still
        // covers 4.25 to 27.35, like the prepared one.
        Affine2D t = Affine2D::translate(x0 + (c.flipX ? 7 * sx : 0), y0 + (c.flipY ? 5 * sy : 0)) *
                     Affine2D::scale(c.flipX ? -sx : sx, c.flipY ? -sy : sy);
        DrawCommand drawn = DrawCommand::sprite(1, textureOf(7, 5, patternTexels(false, false)), {0, 0, 7, 5}, t);
        drawn.tint = c.tint;
        // Texels are premultiplied, so the tint's alpha must scale the colours too: {0.2, 1.0,
        // 0.5, 0.8} becomes the factors 0.16, 0.8, 0.4 and 0.8.
        const float m[4] = {c.tint.r * c.tint.a, c.tint.g * c.tint.a, c.tint.b * c.tint.a, c.tint.a};
        DrawCommand prepared = DrawCommand::sprite(1, textureOf(7, 5, patternTexels(c.flipX, c.flipY, m)), {0, 0, 7, 5},
                                                   Affine2D::translate(x0, y0) * Affine2D::scale(sx, sy));
        Compositor a(32, 24), b(32, 24);
        a.setBackground({0.1f, 0.5f, 0.9f, 1.0f});
        b.setBackground({0.1f, 0.5f, 0.9f, 1.0f});
        a.render({drawn});
        b.render({prepared});
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                // Sample positions are fixed point: a weight may round one step apart.
                expectNear(a.frame().pixel(x, y), b.frame().pixel(x, y), 3,
                           std::string(c.what) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
}

TEST(CompositorTest, SourceRectangleNeverBleedsNeighbouringTexels) {
    // An atlas: the left half red, the right half blue; draw the red half scaled up
    // with bilinear filtering: no blue may show at its right edge.
    std::vector<uint32_t> px(8 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) px[y * 8 + x] = x < 4 ? kRed : kBlue;
    auto atlas = textureOf(8, 4, px);
    Compositor comp(32, 32);
    comp.render({DrawCommand::sprite(1, atlas, {0, 0, 4, 4}, Affine2D::translate(1, 1) * Affine2D::scale(6, 6))});
    // Neither red nor the black background has blue in it, so any blue comes from the other half
    // of the atlas. The critical column is 24: its centre maps to (24.5 - 1) / 6 = 3.92, between
    // the centres of texels 3 and 4, where unclamped filtering would mix in about 42% blue.
    for (int y = 2; y < 24; ++y)
        for (int x = 2; x < 25; ++x) ASSERT_EQ(channel(comp.frame().pixel(x, y), 0), 0) << x << "," << y;
}

TEST(CompositorTest, ClipRectangleLimitsTheDrawing) {
    Compositor comp(10, 10);
    DrawCommand cmd = at(1, solidTexture(10, 10, kWhite), 0, 0);
    // Given as x, y, width and height, so columns 2 to 5 and rows 3 to 7 stay visible.
    cmd.clip = ClipRect{2, 3, 4, 5};
    comp.render({cmd});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 8;
            ASSERT_EQ(comp.frame().pixel(x, y), inside ? kWhite : kBlack) << x << "," << y;
        }
}

TEST(CompositorTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 3 x 3 source, one texel per cell, borders of one pixel on every side.
    const uint32_t c[9] = {0xFF110000u, 0xFF220000u, 0xFF330000u, 0xFF440000u, 0xFF550000u,
                           0xFF660000u, 0xFF770000u, 0xFF880000u, 0xFF990000u};
    Sprite s;
    s.texture = textureOf(3, 3, std::vector<uint32_t>(c, c + 9));
    s.rect = {0, 0, 3, 3};
    s.border = {1, 1, 1, 1};
    Compositor comp(12, 8);
    // The panel covers columns 1 to 10 and rows 1 to 6. With one-pixel borders, the single middle
    // texel is stretched over 8 x 4 pixels.
    comp.render({DrawCommand::nineSlice(1, s, 10, 6, Affine2D::translate(1, 1))});
    const Frame& f = comp.frame();
    struct Probe {
        int x, y;
        uint32_t expected;
    };
    const Probe probes[] = {
        {1, 1, c[0]},  {10, 1, c[2]}, {1, 6, c[6]},  {10, 6, c[8]},  // corners, one pixel each
        {2, 1, c[1]},  {9, 1, c[1]},  {5, 6, c[7]},                   // top and bottom edges stretch
        {1, 3, c[3]},  {10, 4, c[5]},                                // left and right edges
        {2, 2, c[4]},  {5, 3, c[4]},  {9, 5, c[4]},                  // centre
        {0, 0, kBlack}, {11, 7, kBlack},
    };
    for (const auto& p : probes) {
        EXPECT_EQ(f.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST(CompositorTest, NineSliceOfANewTextureIsNeverAStalePicture) {
    // A texture freed and another made in its place (often at the same address) with the
    // same rectangle and borders: the panel shows the new pixels.
    Compositor comp(6, 6);
    Sprite s;
    s.rect = {0, 0, 3, 3};
    s.border = {1, 1, 1, 1};
    s.texture = solidTexture(3, 3, kGreen);
    comp.render({DrawCommand::nineSlice(1, s, 6, 6, Affine2D::identity())});
    ASSERT_EQ(comp.frame().pixel(3, 3), kGreen);
    comp.render({});  // the compositor lets go of the green texture
    // Released before the next texture is made, so that its address can be reused. Assigning
    // directly would build the red texture while the green one still held its memory.
    s.texture.reset();
    s.texture = solidTexture(3, 3, kRed);
    comp.render({DrawCommand::nineSlice(1, s, 6, 6, Affine2D::identity())});
    EXPECT_EQ(comp.frame().pixel(3, 3), kRed);
}

TEST(CompositorTest, NineSliceSmallerThanItsBordersShrinksThemProportionally) {
    Sprite s;
    s.texture = textureOf(4, 1, {kRed, kRed, kBlue, kBlue});
    s.rect = {0, 0, 4, 1};
    // The side borders ask for 2 + 2 pixels in a panel 2 wide, so both shrink by half to one pixel
    // and no middle remains.
    s.border = {2, 0, 2, 0};
    Compositor comp(2, 1);
    comp.render({DrawCommand::nineSlice(1, s, 2, 1, Affine2D::identity())});
    expectNear(comp.frame().pixel(0, 0), kRed, 1, "left border");
    expectNear(comp.frame().pixel(1, 0), kBlue, 1, "right border");
}

TEST(CompositorTest, SolidAndRoundedRectangles) {
    Compositor comp(20, 20);
    // The rounded rectangle covers columns 2 to 17 and rows 6 to 17. Its first corner's arc is
    // centred at (7, 11) with radius 5; the centre of pixel (2, 6) is about 6.4 away, so that
    // pixel stays background.
    comp.render({DrawCommand::solid(1, 20, 4, {0, 0, 1, 1}, Affine2D::translate(0, 0)),
                 DrawCommand::roundedRect(2, 16, 12, 5, {1, 0, 0, 1}, Affine2D::translate(2, 6))});
    const Frame& f = comp.frame();
    EXPECT_EQ(f.pixel(0, 0), kBlue);
    EXPECT_EQ(f.pixel(19, 3), kBlue);
    EXPECT_EQ(f.pixel(0, 4), kBlack);
    EXPECT_EQ(f.pixel(10, 12), kRed);   // middle
    EXPECT_EQ(f.pixel(2, 12), kRed);    // left edge, between the corners
    EXPECT_EQ(f.pixel(2, 6), kBlack);   // rounded away corner
    EXPECT_EQ(f.pixel(17, 17), kBlack);
    EXPECT_EQ(f.pixel(9, 6), kRed);     // top edge between corners
}

TEST(CompositorTest, SpritePivotAndCanvasScalePutPicturesWhereTheSceneSaysSo) {
    // A 4 x 2 sprite with its pivot at the bottom-left, placed at canvas point (10, 20)
    // on a half-size device (540 x 960, scale 0.5, y up).
    Sprite s;
    s.texture = solidTexture(4, 2, kGreen);
    s.rect = {0, 0, 4, 2};
    s.pivotX = 0;
    s.pivotY = 0;
    Compositor comp(540, 960);
    // The translation applies first, in canvas units; then the result is halved and flipped, so
    // device y is 960 - 0.5 * y. The 4 x 2 sprite therefore shrinks to two pixels in a single row.
    auto cmd = DrawCommand::fromSprite(1, s, Affine2D::yUpToDevice(0.5, 960) * Affine2D::translate(10, 20));
    cmd.smooth = false;
    comp.render({cmd});
    // Units x 10..14, y 20..22 -> device x 5..7, y (960 - 11)..(960 - 10).
    EXPECT_EQ(comp.frame().pixel(5, 949), kGreen);
    EXPECT_EQ(comp.frame().pixel(6, 949), kGreen);
    EXPECT_EQ(comp.frame().pixel(7, 949), kBlack);
    EXPECT_EQ(comp.frame().pixel(5, 950), kBlack);
    EXPECT_EQ(comp.frame().pixel(5, 948), kBlack);
}

// A scene with overlapping, tinted, mirrored, rotated, clipped and grouped items.
DrawList sampleScene(int step) {
    // Static, so each call hands out the same texture objects. Two lists built for the same step
    // then match in their texture pointers too, which the idle-frame test needs.
    static auto a = solidTexture(30, 40, 0xFFC08040u);
    static auto b = textureOf(3, 2, {kRed, 0x80800000u, kBlue, 0x00000000u, kGreen, 0xFF808080u});
    static auto c = solidTexture(20, 20, 0xC0C0C0C0u);
    DrawList list;
    DrawCommand bg = DrawCommand::solid(1, 120, 90, {0.2f, 0.3f, 0.4f, 1.0f}, Affine2D::identity());
    list.push_back(bg);
    DrawCommand s1 = at(2, a, 10 + step * 3, 12);
    // The tint alternates between odd and even steps while the sprite also moves, so both its old
    // and its new place need repainting.
    s1.tint = step % 2 ? Color{1, 0.5f, 0.2f, 1} : Color{0.3f, 1, 1, 0.8f};
    list.push_back(s1);
    DrawCommand s2 = DrawCommand::sprite(3, b, {0, 0, 3, 2},
                                         Affine2D::translate(70, 20) * Affine2D::rotate(0.3 * step) *
                                             Affine2D::scale(-9.5, 9.5));
    list.push_back(s2);
    DrawCommand s3 = at(4, c, 40, 40 + step);
    // Cuts the 20 x 20 sprite down to rows 45 to 54, so its visible area is smaller than its
    // transformed box.
    s3.clip = ClipRect{30, 45, 40, 10};
    s3.opacity = 0.6f;
    DrawList figure;
    for (int i = 0; i < 5; ++i) {
        DrawCommand layer = at(100 + i, i % 2 ? a : c, i * 6.0, i * 3.0);
        layer.tint = {1, 1 - 0.1f * i, 0.5f + 0.1f * i, 1};
        // From step 3 on one layer inside the group is green, a change that shows in no field of
        // the group's own placement.
        if (i == 2 && step >= 3) layer.tint = {0, 1, 0, 1};
        figure.push_back(layer);
    }
    DrawCommand g = DrawCommand::group(5, figure, Affine2D::translate(50 - step * 2, 50) * Affine2D::scale(0.75, 0.75));
    // At steps 1 and 4 the group goes below the clipped sprite, otherwise above it. The ids stay
    // the same, so a change of draw order has to be noticed by itself.
    if (step % 3 == 1) {
        list.push_back(g);
        list.push_back(s3);
    } else {
        list.push_back(s3);
        list.push_back(g);
    }
    if (step == 2) list.erase(list.begin() + 2);  // the rotated strip leaves for a frame
    if (step >= 4) list.push_back(DrawCommand::roundedRect(6, 30, 20, 6, {1, 1, 0, 0.7f}, Affine2D::translate(5, 60)));
    return list;
}

TEST(CompositorTest, PartialRedrawEqualsFullRedraw) {
    Compositor incremental(120, 90);
    for (int step = 0; step < 7; ++step) {
        const DrawList list = sampleScene(step);
        // This compositor goes through all the steps, so an area it wrongly leaves alone keeps old
        // pixels and fails the comparison with the one built fresh below.
        const auto damage = incremental.render(list);
        if (step > 0) {
            EXPECT_FALSE(damage.empty()) << step;
        }
        Compositor full(120, 90);
        full.render(list);
        ASSERT_EQ(incremental.frame().pixels(), full.frame().pixels()) << "step " << step;
    }
}

TEST(CompositorTest, OnlyTheChangedRegionIsRepainted) {
    Compositor comp(100, 100);
    auto t = solidTexture(10, 10, kRed);
    comp.render({at(1, t, 0, 0), at(2, t, 50, 50)});
    // Sprite 2 goes from columns 50-59 to 60-69, so the damage must cover 50 to 70 across and 50
    // to 60 down; the limits below allow a margin of two pixels around that.
    const auto& damage = comp.render({at(1, t, 0, 0), at(2, t, 60, 50)});
    ASSERT_FALSE(damage.empty());
    for (const auto& r : damage) {
        EXPECT_GE(r.x, 48) << "the unchanged sprite's area is left alone";
        EXPECT_LE(r.x + r.w, 72);
        EXPECT_GE(r.y, 48);
        EXPECT_LE(r.y + r.h, 62);
    }
    // The place the sprite left must return to the background, not just the new place be painted.
    EXPECT_EQ(comp.frame().pixel(55, 55), kBlack);
    EXPECT_EQ(comp.frame().pixel(65, 55), kRed);
}

TEST(CompositorTest, AnIdleFrameDrawsNothing) {
    Compositor comp(64, 64);
    DrawList list = sampleScene(0);
    comp.render(list);
    EXPECT_GT(comp.lastStats().commandsDrawn, 0);
    // Built anew rather than passed again, so the lists must be recognised as equal by their
    // contents.
    const DrawList same = sampleScene(0);
    EXPECT_TRUE(comp.render(same).empty());
    EXPECT_EQ(comp.lastStats().commandsDrawn, 0);
}

TEST(CompositorTest, AListWithARepeatedIdIsRepaintedWhole) {
    // Pairing by id cannot tell the two apart, so nothing of the last frame is trusted,
    // even when the list keeps its order.
    Compositor comp(100, 100);
    auto t = solidTexture(10, 10, kRed);
    comp.render({at(1, t, 0, 0), at(7, t, 20, 20), at(7, t, 50, 50)});
    // Just the last sprite moves, from 50 to 70; the order and the ids are as before.
    const DrawList moved{at(1, t, 0, 0), at(7, t, 20, 20), at(7, t, 70, 50)};
    const auto damage = comp.render(moved);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0], (ClipRect{0, 0, 100, 100}));
    Compositor fresh(100, 100);
    fresh.render(moved);
    EXPECT_EQ(comp.frame().pixels(), fresh.frame().pixels());
    EXPECT_EQ(comp.frame().pixel(55, 55), kBlack);
}

TEST(CompositorTest, ContentStampRedrawsATextureChangedInPlace) {
    Compositor comp(8, 8);
    auto t = solidTexture(4, 4, kRed);
    DrawCommand cmd = at(1, t, 0, 0);
    comp.render({cmd});
    // Writes into the texture that the command already points to, so nothing in the command itself
    // reveals the change.
    std::fill(t->pixels().begin(), t->pixels().end(), kBlue);
    EXPECT_TRUE(comp.render({cmd}).empty()) << "same command, nothing to do";
    // The stamp is how the caller announces new pixels: the command now differs from the last one
    // although its texture is the same object.
    cmd.contentStamp = 1;
    comp.render({cmd});
    EXPECT_EQ(comp.frame().pixel(1, 1), kBlue);
}

TEST(CompositorTest, GroupIsComposedOnceUntilOneOfItsLayersChanges) {
    Compositor comp(200, 200);
    auto t = solidTexture(20, 30, 0xFFA0A0A0u);
    // Builds forty overlapping layers in which a single one, number 7, depends on the argument, so
    // two figures differ in one tint at most.
    auto figure = [&](Color hairTint) {
        DrawList layers;
        for (int i = 0; i < 40; ++i) {
            DrawCommand l = at(1000 + i, t, i * 2.0, i * 1.0);
            l.tint = i == 7 ? hairTint : Color::white();
            layers.push_back(l);
        }
        return layers;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    comp.render({DrawCommand::group(1, figure(red), Affine2D::translate(10, 10))});
    EXPECT_EQ(comp.lastStats().groupsComposed, 1);
    // Rebuilt with equal layers and moved by whole pixels; the placement is not part of what makes
    // a cached picture stale.
    comp.render({DrawCommand::group(1, figure(red), Affine2D::translate(30, 15))});
    EXPECT_EQ(comp.lastStats().groupsComposed, 0) << "moving the figure reuses its picture";
    comp.render({DrawCommand::group(1, figure(green), Affine2D::translate(30, 15))});
    EXPECT_EQ(comp.lastStats().groupsComposed, 1);

    // The cached picture looks like the layers drawn straight.
    Compositor direct(200, 200);
    DrawList flat = figure(green);
    // The group's placement goes on the left so that it applies after the layer's own transform,
    // as it does when the group is drawn.
    for (auto& l : flat) l.transform = Affine2D::translate(30, 15) * l.transform;
    direct.render(flat);
    ASSERT_EQ(comp.frame().pixels(), direct.frame().pixels());

    comp.render({});
    EXPECT_EQ(comp.cachedGroupCount(), 0u) << "a group that left the list frees its picture";
}

// "" when both pictures are the same, else how many pixels differ, by how much at most, and the first.
std::string differingPixels(const Frame& x, const Frame& y) {
    if (x.width() != y.width() || x.height() != y.height()) return "sizes differ";
    int n = 0, most = 0, fx = -1, fy = -1;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const uint32_t p = x.pixel(i, j), q = y.pixel(i, j);
            if (p == q) continue;
            // The counter is tested before it is raised, so the position is stored for the first
            // difference alone; the comma keeps both assignments under the if.
            if (n++ == 0) fx = i, fy = j;
            for (int sh : {24, 16, 8, 0}) most = std::max(most, std::abs(channel(p, sh) - channel(q, sh)));
        }
    }
    if (n == 0) return "";
    return std::to_string(n) + " pixels differ, by up to " + std::to_string(most) + ", first at " +
           std::to_string(fx) + ", " + std::to_string(fy);
}

// A figure of scaled, mirrored, turned and tinted layers over a gradient texture, so that
// a layer repainted from the wrong place or with the wrong neighbours shows.
DrawList patchFigure(int step, const std::shared_ptr<Texture>& a, const std::shared_ptr<Texture>& b) {
    DrawList layers;
    for (int i = 0; i < 12; ++i) {
        // Layers whose number divides by 3 are mirrored, and those that divide by 5 are also
        // turned, by 0, 1 and 2 radians for layers 0, 5 and 10.
        Affine2D t = Affine2D::translate(20 + i * 7.3, 15 + (i % 4) * 9.1) * Affine2D::scale(i % 3 ? 1.7 : -1.3, 1.45);
        if (i % 5 == 0) t = t * Affine2D::rotate(0.2 * i);
        DrawCommand l = DrawCommand::sprite(500 + i, i % 2 ? a : b, {0, 0, 16, 12}, t);
        l.tint = {1.0f - 0.05f * i, 0.6f + 0.03f * i, 0.9f, i == 9 ? 0.7f : 1.0f};
        layers.push_back(l);
    }
    // Each step changes one layer's tint, picture or place, inside the figure's box.
    switch (step) {
        case 1: layers[3].tint = {0.2f, 1.0f, 0.3f, 1.0f}; break;
        case 2: layers[6].texture = a; break;
        // Multiplied on the right, so the shift is in the layer's own units and is itself turned
        // and scaled before it reaches the figure.
        case 3: layers[5].transform = layers[5].transform * Affine2D::translate(1.5, -2.25); break;
        case 4: layers[0].opacity = 0.4f; break;
        // A tint of all zeros makes the layer vanish, so the layers below it must be drawn again
        // in its place.
        case 5: layers[10].tint = {0, 0, 0, 0}; break;
        default: break;
    }
    return layers;
}

TEST(CompositorTest, AGroupRepaintedWhereOneLayerChangedEqualsOneComposedAfresh) {
    std::vector<uint32_t> pa(16 * 12), pb(16 * 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint32_t v = static_cast<uint32_t>(x * 15 + y * 3);
            pa[y * 16 + x] = 0xFF000000u | (v << 16) | ((255 - v) << 8) | (y * 20);
            // The clear texels lie along the left and top only, so a mirrored or wrongly placed
            // layer looks different.
            pb[y * 16 + x] = (x < 3 || y < 2) ? 0u : 0xC0000000u | ((v * 3 / 4) << 8) | (v * 3 / 4);  // soft edges
        }
    }
    auto a = textureOf(16, 12, pa), b = textureOf(16, 12, pb);
    Compositor kept(200, 140);
    // The fractional offset puts the group's picture between pixels, so the comparison also covers
    // drawing it off the pixel grid.
    const Affine2D place = Affine2D::translate(30.5, 12.25);
    // Step 0 fills the cache; without a kept picture there would be nothing to patch at step 1.
    kept.render({DrawCommand::group(1, patchFigure(0, a, b), place)});
    for (int step = 1; step <= 5; ++step) {
        // Each figure starts from the unchanged one, so from step 2 on the earlier change is also
        // undone: at step 2 layer 3 gets its old tint back while layer 6 gets its new texture.
        // Both areas must be repainted.
        const DrawList figure = patchFigure(step, a, b);
        kept.render({DrawCommand::group(1, figure, place)});
        // A patched group counts as composed too; groupsPatched tells whether the kept picture was
        // reused for it.
        EXPECT_EQ(kept.lastStats().groupsComposed, 1) << step;
        EXPECT_EQ(kept.lastStats().groupsPatched, 1) << "only the changed layer's neighbourhood, step " << step;
        Compositor fresh(200, 140);
        fresh.render({DrawCommand::group(1, figure, place)});
        EXPECT_EQ(fresh.lastStats().groupsPatched, 0);
        EXPECT_LT(kept.lastStats().groupPixelsComposed, fresh.lastStats().groupPixelsComposed) << step;
        ASSERT_EQ(differingPixels(kept.frame(), fresh.frame()), "") << "step " << step;
    }
    // A layer leaving the box, or one more layer, makes the picture afresh.
    DrawList wider = patchFigure(0, a, b);
    // Multiplied on the left, so the layer moves by 150 and 100 in the figure's units, untouched
    // by its own scale.
    wider[2].transform = Affine2D::translate(150, 100) * wider[2].transform;
    kept.render({DrawCommand::group(1, wider, place)});
    EXPECT_EQ(kept.lastStats().groupsPatched, 0);
    DrawList more = wider;
    // Starts from the list just rendered, so the added layer is the single difference.
    more.push_back(at(600, a, 4, 4));
    kept.render({DrawCommand::group(1, more, place)});
    EXPECT_EQ(kept.lastStats().groupsPatched, 0);
    Compositor fresh(200, 140);
    fresh.render({DrawCommand::group(1, more, place)});
    ASSERT_EQ(differingPixels(kept.frame(), fresh.frame()), "");
}

TEST(CompositorTest, EnormousShapesStayBounded) {
    // A panel and a rectangle a billion units wide must neither allocate that much nor
    // overflow pixel arithmetic; what shows is still the colour inside the frame.
    Sprite panel;
    panel.texture = solidTexture(3, 3, kGreen);
    panel.rect = {0, 0, 3, 3};
    panel.border = {1, 1, 1, 1};
    Compositor comp(16, 16);
    // List order is painting order, whatever the ids: red first, then the green panel over rows 0
    // to 7, then the blue strip over rows 10 to 13. The frame lies 4e8 units inside the red shape,
    // far beyond its corner radius of 1e8, so row 15 must be plain red.
    comp.render({DrawCommand::roundedRect(3, 1e9, 1e9, 1e8, {1, 0, 0, 1}, Affine2D::translate(-4e8, -4e8)),
                 DrawCommand::nineSlice(1, panel, 1e9, 8, Affine2D::translate(-5e8, 0)),
                 DrawCommand::solid(2, 1e12, 4, {0, 0, 1, 1}, Affine2D::translate(-1e11, 10))});
    EXPECT_EQ(comp.frame().pixel(8, 4), kGreen);
    EXPECT_EQ(comp.frame().pixel(8, 11), kBlue);
    EXPECT_EQ(comp.frame().pixel(8, 15), kRed);
}

TEST(CompositorTest, DegenerateCommandsAreSkipped) {
    Log::setQuiet(true);
    Compositor comp(8, 8);
    // Each sprite here is an ordinary red one with a single thing spoiled, so if it were drawn
    // after all, a red pixel would give it away.
    DrawCommand noTexture = at(1, solidTexture(2, 2, kRed), 0, 0);
    noTexture.texture = nullptr;
    DrawCommand singular = at(2, solidTexture(2, 2, kRed), 0, 0);
    // A zero scale has no inverse, so a pixel cannot be mapped back to a texel.
    singular.transform = Affine2D::scale(0, 1);
    // Coordinates this large do not fit in an int, and converting them without a check is
    // undefined behaviour; the same holds for the NaN position below.
    DrawCommand outside = at(3, solidTexture(2, 2, kRed), 1e12, -1e12);
    DrawCommand badSource = at(4, solidTexture(2, 2, kRed), 0, 0);
    // Starts at (5, 5) in a 2 x 2 texture, so no part of the source holds texels.
    badSource.source = {5, 5, 10, 10};
    DrawCommand emptyGroup = DrawCommand::group(5, {}, Affine2D::identity());
    DrawCommand notANumber = at(6, solidTexture(2, 2, kRed), std::nan(""), 0);
    comp.render({noTexture, singular, outside, badSource, emptyGroup, notANumber});
    // No background was set, so the frame must show the default black everywhere.
    for (uint32_t p : comp.frame().pixels()) ASSERT_EQ(p, kBlack);
    Log::setQuiet(false);
}

}  // namespace
}  // namespace lirabelle
