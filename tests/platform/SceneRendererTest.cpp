/*
 * Renders small scenes in software and reads the pixels, the draw commands and the renderer's
 * counters back. A test builds boxes on the canvas, runs an engine frame where a control needs
 * one, draws into a target that is kept between draws, and then looks at chosen points. Keeping
 * the target and the renderer lets the later tests check that idle frames paint nothing and that
 * unchanged figures are not rebuilt. For figures the reference is a second renderer without the
 * figure cache, whose picture must be equal pixel for pixel. The last part reads the skin's look
 * file, whole and with one piece broken.
 */
#include "platform/render/SceneRenderer.hpp"

#include <cmath>
#include <functional>
#include <fstream>
#include <sstream>

#include "platform/UiFixture.hpp"
#include "platform/media/PngWriter.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ControlSkin.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/FigureGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
namespace {

// A small screen keeps the pixel checks quick: 0.2 device pixels per canvas unit.
constexpr int kW = 216, kH = 384;
// The canvas is 1080 by 1920 units: 1080 * 0.2 = 216 and 1920 * 0.2 = 384, so both directions
// share one scale.
constexpr double kScale = 0.2;

uint32_t argb(int a, int r, int g, int b) {
    // Alpha is made unsigned before the shift, because 255 << 24 does not fit a signed int; the
    // other channels do fit. For example argb(255, 200, 100, 150) is 0xFFC86496.
    return (static_cast<uint32_t>(a) << 24) | (r << 16) | (g << 8) | b;
}
constexpr uint32_t kBlack = 0xff000000u;

// The channels come back as signed ints, so that tests can subtract one from another and get a
// negative result.
int redOf(uint32_t p) { return (p >> 16) & 0xff; }
int greenOf(uint32_t p) { return (p >> 8) & 0xff; }
int blueOf(uint32_t p) { return p & 0xff; }

// The sprite covers its whole texture with the pivot at the centre. The pixel is stored as given,
// so a translucent colour would have to be premultiplied by the caller.
SpritePtr solidSprite(const std::string& name, int w, int h, uint32_t px, SpriteBorder border = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    // The width is widened before it is multiplied, so the pixel count is computed in std::size_t.
    s->texture = std::make_shared<Texture>(w, h, std::vector<uint32_t>(static_cast<std::size_t>(w) * h, px));
    s->rect = {0, 0, w, h};
    s->pivotX = w * 0.5f;
    s->pivotY = h * 0.5f;
    s->border = border;
    return s;
}

// Left half white, right half green: shows which way the picture faces.
SpritePtr halvesSprite() {
    auto s = solidSprite("halves", 10, 10, 0);
    // Starts from an empty sprite and writes the texture row by row: pixel (x, y) lies at y * 10 +
    // x. Columns 0 to 4 turn white and 5 to 9 green.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) s->texture->pixels()[y * 10 + x] = x < 5 ? 0xffffffffu : 0xff00ff00u;
    }
    return s;
}

class SceneRendererTest : public testing::UiFixture {
protected:
    // The scaler and the target must have the same size, or the points that at() computes would
    // miss what was drawn.
    SceneRendererTest() : scaler(kW, kH), target(kW, kH) {
        Log::setQuiet(true);
        renderer.setSkin(testSkin());
    }

    // Flat colours, different for the two states of each control, so that one pixel tells which
    // picture was used. Each sprite also has a texture of its own, so a draw command's texture
    // identifies the role.
    static ControlSkin testSkin() {
        ControlSkin skin;
        skin.setSprite(ControlSkin::Role::Button, solidSprite("boton", 20, 20, argb(255, 200, 100, 150)));
        skin.setSprite(ControlSkin::Role::ButtonPressed, solidSprite("botonPulsado", 20, 20, argb(255, 100, 40, 80)));
        skin.setSprite(ControlSkin::Role::Field, solidSprite("barra", 20, 20, argb(255, 250, 250, 250)));
        skin.setSprite(ControlSkin::Role::Panel, solidSprite("panel", 20, 20, argb(255, 240, 230, 240)));
        skin.setSprite(ControlSkin::Role::Item, solidSprite("botonItem", 20, 20, argb(255, 255, 255, 255)));
        skin.setSprite(ControlSkin::Role::ItemSelected, solidSprite("botonItemSeleccion", 20, 20, argb(255, 255, 240, 0)));
        skin.setSprite(ControlSkin::Role::CheckOff, solidSprite("casilla", 10, 10, argb(255, 255, 255, 255)));
        skin.setSprite(ControlSkin::Role::CheckOn, solidSprite("casillaMarcada", 10, 10, argb(255, 255, 0, 128)));
        skin.setSprite(ControlSkin::Role::SwitchOff, solidSprite("toggleNo", 20, 10, argb(255, 128, 128, 128)));
        skin.setSprite(ControlSkin::Role::SwitchOn, solidSprite("toggleSi", 20, 10, argb(255, 0, 200, 0)));
        // Pure red and pure blue can be found by their channels alone. At 10 units the caret is 2
        // device pixels wide, enough to be seen at this scale.
        skin.look().caret = Color{1.0f, 0.0f, 0.0f, 1.0f};
        skin.look().selection = Color{0.0f, 0.0f, 1.0f, 1.0f};
        skin.look().caretWidth = 10.0f;
        skin.look().text = Color{0.0f, 0.0f, 1.0f, 1.0f};
        skin.look().placeholder = Color{0.0f, 1.0f, 1.0f, 1.0f};
        // White at half alpha: a disabled control keeps its hue and loses half its strength.
        skin.look().disabled = Color{1.0f, 1.0f, 1.0f, 0.5f};
        return skin;
    }

    // Renders the scene as it stands and runs no engine frame. The target is kept between calls,
    // so the renderer may repaint only what changed; the returned reference shows the newest
    // drawing, and a test that needs the older pixels has to copy them.
    const Texture& draw() {
        renderer.render(target, scaler);
        return target;
    }
    // Device pixel of a scene point.
    uint32_t at(float sx, float sy) const {
        // Scene heights grow upwards while texture rows count from the top, hence the subtraction.
        // The point (540, 1000) becomes column 108 and row 384 - 200 = 184. The height has to be
        // above 0, since 0 itself would give row 384, one past the last.
        const int x = static_cast<int>(sx * kScale), y = static_cast<int>(kH - sy * kScale);
        return target.pixel(x, y);
    }
    // Returns null when the object has no command in that slot. The pointer leads into the given
    // list, so it lasts only as long as that list; subtracting list.data() gives the drawing
    // position, where a higher one lies in front.
    const DrawCommand* command(const GameObject& o, int slot, const DrawList& list) const {
        const uint64_t id = SceneRenderer::commandId(o, slot);
        for (const DrawCommand& c : list) {
            if (c.id == id) return &c;
        }
        return nullptr;
    }
    // Non-black pixels in a device rectangle.
    int ink(int x0, int y0, int x1, int y1) const {
        // The right and bottom edges are not included, and the rectangle is cut to the screen, so
        // callers may pass one that reaches outside. What counts as empty is opaque black, the
        // background.
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(kH, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) n += target.pixel(x, y) != kBlack;
        }
        return n;
    }

    CanvasScaler scaler;
    Texture target;
    SceneRenderer renderer;
};

// ---- Pictures ---------------------------------------------------------------------------

TEST_F(SceneRendererTest, APictureIsTintedAndPlacedByItsMirrorRotationAndScale) {
    // The picture's rectangle is 200 x 100 around (500, 1000): its white half on the left.
    struct Case {
        const char* name;
        float scaleX, scaleY, degrees;
        Vector2 white, green, empty;
    };
    // Unturned, the rectangle spans 400..600 by 950..1050, and each empty point lies just outside
    // the transformed shape. A flip top to bottom leaves the halves where they were, as they split
    // left and right. A quarter turn anticlockwise takes the left half to the bottom, so white is
    // found at 930, and the shape is then only 450..550 wide. Half size spans 450..550 by
    // 975..1025.
    const Case cases[] = {
        {"as drawn", 1, 1, 0, {430, 1000}, {570, 1000}, {380, 1000}},
        {"mirrored", -1, 1, 0, {570, 1000}, {430, 1000}, {500, 1070}},
        {"upside down", 1, -1, 0, {430, 1000}, {570, 1000}, {620, 1000}},
        {"mirrored and upside down", -1, -1, 0, {570, 1000}, {430, 1000}, {500, 930}},
        {"turned a quarter anticlockwise", 1, 1, 90, {500, 930}, {500, 1070}, {430, 1000}},
        {"half as large", 0.5f, 0.5f, 0, {470, 1000}, {530, 1000}, {430, 1000}},
    };
    // The sprite's colours times the tint (1, 0.5, 1): the green channel of both halves drops from
    // 255 to about 128.
    const uint32_t white = argb(255, 255, 128, 255), green = argb(255, 0, 128, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = box("pic", 500, 1000, 200, 100);
        auto* p = o->getComponent<Picture>();
        p->sprite = halvesSprite();
        p->color = Color{1.0f, 0.5f, 1.0f, 1.0f};
        o->setLocalScale({c.scaleX, c.scaleY, 1});
        o->setLocalRotation(Quaternion::eulerZ(c.degrees));
        draw();
        // A tolerance of 2 takes up the rounding of tint and sampling; the empty point below must
        // be exactly the background.
        for (auto [point, colour] : {std::pair{c.white, white}, std::pair{c.green, green}}) {
            const uint32_t got = at(point.x, point.y);
            EXPECT_NEAR(redOf(got), redOf(colour), 2) << point.x << "," << point.y;
            EXPECT_NEAR(greenOf(got), greenOf(colour), 2) << point.x << "," << point.y;
            EXPECT_NEAR(blueOf(got), blueOf(colour), 2) << point.x << "," << point.y;
        }
        EXPECT_EQ(at(c.empty.x, c.empty.y), kBlack);
        // Removed, with a frame run, before the next case puts its picture on the same spot.
        engine.destroy(*o);
        frame();
    }
}

TEST_F(SceneRendererTest, ColourAlphaFadesAndAMissingSpriteDrawsNothing) {
    GameObject* faded = box("faded", 300, 1000, 200, 200);
    faded->getComponent<Picture>()->sprite = solidSprite("w", 4, 4, 0xffffffffu);
    faded->getComponent<Picture>()->color = Color{1, 1, 1, 0.5f};
    GameObject* missing = box("missing", 800, 1000, 200, 200);
    // The placeholder is a real sprite with visible pixels, yet the renderer has to treat it as a
    // missing picture and leave the screen black.
    missing->getComponent<Picture>()->sprite = ResourceStore::placeholder();
    draw();
    // White at half alpha over black gives about 128.
    EXPECT_NEAR(redOf(at(300, 1000)), 128, 2);
    EXPECT_EQ(at(800, 1000), kBlack);
}

TEST_F(SceneRendererTest, FillAmountShowsOnlyTheFilledPart) {
    GameObject* o = box("bar", 540, 1000, 400, 100);  // x 340..740
    auto* p = o->getComponent<Picture>();
    p->sprite = solidSprite("w", 10, 10, 0xffffffffu);
    p->fillAmount = 0.25f;  // x 340..440
    draw();
    // A quarter of 400 units is 100: 380 lies in the filled part and 500 beyond it. With the
    // origin at the other end the two sides change roles.
    EXPECT_NE(at(380, 1000), kBlack);
    EXPECT_EQ(at(500, 1000), kBlack);
    p->fillOrigin = 1;  // x 640..740
    draw();
    EXPECT_EQ(at(380, 1000), kBlack);
    EXPECT_NE(at(700, 1000), kBlack);
}

TEST_F(SceneRendererTest, LaterSiblingsAndChildrenDrawInFrontAndHiddenOnesNot) {
    // The red box spans 340..740 and the others lie at least partly over it. At 400 the hidden
    // white box would cover the red one, so red there shows that it was skipped.
    GameObject* back = box("back", 540, 1000, 400, 400);
    back->getComponent<Picture>()->color = Color{1, 0, 0, 1};
    GameObject* child = box("child", 540, 1000, 100, 100, back);
    child->getComponent<Picture>()->color = Color{0, 1, 0, 1};
    GameObject* front = box("front", 700, 1000, 100, 100);
    front->getComponent<Picture>()->color = Color{0, 0, 1, 1};
    GameObject* hidden = box("hidden", 400, 1000, 100, 100);
    hidden->getComponent<Picture>()->color = Color{1, 1, 1, 1};
    hidden->setActive(false);
    draw();
    EXPECT_EQ(at(540, 1000), argb(255, 0, 255, 0));
    EXPECT_EQ(at(700, 1000), argb(255, 0, 0, 255));
    EXPECT_EQ(at(400, 1000), argb(255, 255, 0, 0));
}

// The three squares share one centre: the parent reaches 100 units from it, the base 200 and the
// mark 25. So 60 to the right lies on the parent, 150 to the right only on the base, and the
// centre on all three.
TEST_F(SceneRendererTest, AChildMarkedBehindItsParentDrawsUnderTheParentButItsOwnChildrenStayInFront) {
    GameObject* part = box("part", 540, 1000, 200, 200);
    part->getComponent<Picture>()->color = Color{1, 0, 0, 1};
    GameObject* base = box("part_0", 540, 1000, 400, 400, part);
    base->getComponent<Picture>()->color = Color{0, 1, 0, 1};
    // The flag moves only this picture below its parent. The mark under it in the tree keeps its
    // usual place and comes last.
    base->getComponent<Picture>()->drawBehindParent = true;
    GameObject* mark = box("mark", 540, 1000, 50, 50, base);
    mark->getComponent<Picture>()->color = Color{0, 0, 1, 1};
    draw();
    EXPECT_EQ(at(540 + 60, 1000), argb(255, 255, 0, 0)) << "the parent lies over its base";
    EXPECT_EQ(at(540 + 150, 1000), argb(255, 0, 255, 0)) << "the base shows around the parent";
    EXPECT_EQ(at(540, 1000), argb(255, 0, 0, 255)) << "the base's own children are drawn after the parent";
}

// ---- Labels -----------------------------------------------------------------------------

TEST_F(SceneRendererTest, ALabelDrawsItsTextInsideItsBoxWhereItsAlignmentSays) {
    struct Case {
        const char* alignment;
        bool inkLeft, inkRight;
    };
    const Case cases[] = {{"MiddleLeft", true, false}, {"MiddleRight", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        GameObject* o = box("label", 540, 1000, 800, 200, nullptr, false);  // device x 28..188, y 164..204
        auto* l = o->addComponent<Label>();
        l->text = "Hi";
        l->fontSize = 120;
        l->alignment = c.alignment;
        draw();
        // Four strips around the box must hold no ink at all. They overlap at the corners, which
        // does no harm since the sum has to be zero, and they leave about a pixel free along some
        // edges for rounding.
        EXPECT_EQ(ink(0, 0, kW, 163) + ink(0, 205, kW, kH) + ink(0, 0, 27, kH) + ink(189, 0, kW, kH), 0);
        // Column 108 is the middle of the box, so each check covers one half. More than 20 inked
        // pixels count as text.
        EXPECT_EQ(ink(28, 164, 108, 204) > 20, c.inkLeft);
        EXPECT_EQ(ink(108, 164, 188, 204) > 20, c.inkRight);
        engine.destroy(*o);
        frame();
    }
}

TEST_F(SceneRendererTest, LabelTextTakesItsColour) {
    GameObject* o = box("label", 540, 1000, 1000, 300, nullptr, false);
    auto* l = o->addComponent<Label>();
    l->text = "MMMM";
    l->fontSize = 200;
    l->alignment = "MiddleCenter";
    l->color = Color{0, 1, 0, 1};
    draw();
    int green = 0, red = 0;
    for (uint32_t p : target.pixels()) {
        // Blending at the edges of the letters over black gives darker greens but no red or blue,
        // so one pixel with either would mean a wrong colour.
        green += greenOf(p) > 200;
        red += redOf(p) > 30 || blueOf(p) > 30;
    }
    EXPECT_GT(green, 50);
    EXPECT_EQ(red, 0);
}

// ---- Scroll views -----------------------------------------------------------------------

TEST_F(SceneRendererTest, AScrollViewDrawsItsContentOnlyInsideItsViewport) {
    GameObject* view = box("view", 540, 1000, 400, 400, nullptr, false);  // 340..740, 800..1200
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = box("content", 540, 1000, 1000, 1600, view);
    // The content is larger than the viewport both ways, so without the mask it would spill over
    // every side.
    content->getComponent<Picture>()->color = Color{0, 1, 0, 1};
    sv->content = content;
    frame();
    draw();
    EXPECT_EQ(at(540, 1000), argb(255, 0, 255, 0));
    const int inside = ink(68, 144, 148, 224);
    // The viewport of 400 units is 80 device pixels wide and high: columns 340 * 0.2 = 68 to 148,
    // rows 384 - 240 = 144 to 224. Each pixel in it is filled, and the total over the whole screen
    // shows that none lies outside.
    EXPECT_EQ(inside, 80 * 80);
    EXPECT_EQ(ink(0, 0, kW, kH), inside);
    sv->mask = false;
    draw();
    EXPECT_GT(ink(0, 0, kW, kH), inside);
}

// ---- Controls in the skin ---------------------------------------------------------------

TEST_F(SceneRendererTest, AButtonLooksDifferentNormalPressedAndDisabled) {
    // The box's picture has no sprite of its own, which is what lets the skin supply one.
    GameObject* o = box("btn", 540, 1000, 300, 120);
    o->addComponent<Button>();
    frame();
    draw();
    const uint32_t normal = at(540, 1000);
    EXPECT_EQ(normal, argb(255, 200, 100, 150));

    down({540, 1000});
    draw();
    const uint32_t pressed = at(540, 1000);
    EXPECT_NE(pressed, normal);
    // The pressed sprite has a red of 100 against 200, and the state tint can only darken it.
    EXPECT_LT(redOf(pressed), redOf(normal));  // the pressed picture, darker still by the tint
    up({540, 1000});
    draw();
    EXPECT_EQ(at(540, 1000), normal);

    o->getComponent<Button>()->setInteractable(false);
    frame();
    draw();
    const uint32_t disabled = at(540, 1000);
    EXPECT_NE(disabled, normal);
    EXPECT_NE(disabled, pressed);
    // Half of 200 over black is about 100, under the limit of 120.
    EXPECT_LT(redOf(disabled), redOf(normal) * 0.6);  // half opacity over black
}

TEST_F(SceneRendererTest, TextInASkinnedControlWearsTheSkinsColoursAndFadesWhenDisabled) {
    GameObject* o = box("btn", 540, 1000, 800, 300);
    auto* b = o->addComponent<Button>();
    GameObject* caption = box("caption", 540, 1000, 800, 300, o, false);
    auto* l = caption->addComponent<Label>();
    l->text = "MMM";
    l->fontSize = 200;
    l->alignment = "MiddleCenter";
    // The same text outside any control, to show that the skin's text colour does not reach it.
    GameObject* own = box("own", 540, 400, 800, 300, nullptr, false);
    auto* ownLabel = own->addComponent<Label>();
    ownLabel->text = "MMM";
    ownLabel->fontSize = 200;
    ownLabel->alignment = "MiddleCenter";
    frame();
    // The brightest blue inside the button, and what a label outside any control shows.
    auto strongest = [&](int y0, int y1, auto channel) {
        // Starting from 0 means that a negative difference counts as nothing: where only the
        // button's picture shows, blue minus red is 150 - 200 = -50.
        int best = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < kW; ++x) best = std::max(best, channel(target.pixel(x, y)));
        }
        return best;
    };
    draw();
    const int blueInButton = strongest(164, 224, [](uint32_t p) { return blueOf(p) - redOf(p); });
    EXPECT_GT(blueInButton, 40);  // the skin's text colour over the button's picture
    // Rows 274 to 334 are the lone label's box, 250 to 550 units high. Pure white sums to 765, so
    // a sum over 700 cannot come from coloured text.
    EXPECT_GT(strongest(274, 334, [](uint32_t p) { return redOf(p) + greenOf(p) + blueOf(p); }), 700);  // white alone

    b->setInteractable(false);
    frame();
    draw();
    const int faded = strongest(164, 224, [](uint32_t p) { return blueOf(p); });
    // Half of the text's 255 gives 128, and a faded picture showing through adds at most about 75
    // / 2, so 165 is the most to expect.
    EXPECT_LT(faded, 170);  // half opacity over black
    EXPECT_GT(faded, 60);
}

TEST_F(SceneRendererTest, AButtonsOwnSpriteWinsOverTheSkin) {
    GameObject* o = box("btn", 540, 1000, 300, 120);
    // The sprite is set before the button is added; the skin steps in only for a picture that has
    // none.
    o->getComponent<Picture>()->sprite = solidSprite("own", 4, 4, argb(255, 0, 0, 255));
    o->addComponent<Button>();
    frame();
    draw();
    EXPECT_EQ(at(540, 1000), argb(255, 0, 0, 255));
}

TEST_F(SceneRendererTest, ATogglesPictureShowsItsState) {
    struct Case {
        const char* name;
        float w, h;
        uint32_t off, on;
    };
    // Both cases use the same component and differ only in shape: the square one gets the skin's
    // check box, and the one twice as wide gets its switch.
    const Case cases[] = {
        {"check box", 100, 100, argb(255, 255, 255, 255), argb(255, 255, 0, 128)},
        {"switch", 200, 100, argb(255, 128, 128, 128), argb(255, 0, 200, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = box("t", 540, 1000, c.w, c.h);
        GameObject* mark = box("mark", 540, 1000, 40, 40, o);
        mark->getComponent<Picture>()->color = Color{0, 0, 1, 1};
        auto* t = o->addComponent<Toggle>();
        // The mark is what the toggle shows when it is on. Its blue must not appear while the
        // skin's own picture tells the state.
        t->graphic = mark;
        frame();
        draw();
        EXPECT_EQ(at(540, 1000), c.off);
        t->setIsOn(true);
        frame();
        draw();
        // The skin's "on" picture shows the state; the scene's bare mark is not drawn over it.
        EXPECT_EQ(at(540, 1000), c.on);
        // With a picture of its own, the toggle shows its mark as the scene made it.
        o->getComponent<Picture>()->sprite = solidSprite("own", 4, 4, argb(255, 90, 90, 90));
        draw();
        // The mark covers 520..560, so the centre shows its blue. The point at 0.3 of the width,
        // 570 or 600, misses the mark but is still on the toggle, and shows the sprite behind.
        EXPECT_EQ(at(540, 1000), argb(255, 0, 0, 255));
        EXPECT_EQ(at(540 + c.w * 0.3f, 1000), argb(255, 90, 90, 90));
        engine.destroy(*o);
        frame();
    }
}

TEST_F(SceneRendererTest, AFocusedTextFieldShowsItsSelectionThenACaretAfterTheText) {
    GameObject* o = box("field", 540, 1000, 800, 150);
    // A dark sprite of the field's own keeps the skin's light field picture away, so that bright
    // pixels can only be the text.
    o->getComponent<Picture>()->sprite = solidSprite("dark", 4, 4, argb(255, 40, 40, 40));
    auto* f = o->addComponent<TextField>();
    GameObject* textObject = box("text", 540, 1000, 760, 150, o, false);
    auto* l = textObject->addComponent<Label>();
    l->fontSize = 100;
    l->alignment = "MiddleLeft";
    f->textComponent = l;
    f->setTextWithoutNotify("abc");
    frame();
    f->activate();  // the whole text selected
    frame();
    DrawList list = renderer.buildList(scaler);
    // The commands are filed under the text object, not the field, because selection and caret are
    // placed by the label's text.
    const DrawCommand* selection = command(*textObject, SceneRenderer::kSelection, list);
    ASSERT_NE(selection, nullptr);
    // While text is selected there is no caret; the two exclude each other here.
    EXPECT_EQ(command(*textObject, SceneRenderer::kCaret, list), nullptr);
    // The selection lies behind the text.
    EXPECT_LT(selection - list.data(), command(*textObject, SceneRenderer::kLabel, list) - list.data());

    // False drops the selection, so that the caret returns at the end of the text.
    f->moveCaretToEnd(false);
    // The new list replaces the old one, so the selection pointer from above must not be used any
    // more.
    list = renderer.buildList(scaler);
    EXPECT_EQ(command(*textObject, SceneRenderer::kSelection, list), nullptr);
    const DrawCommand* caret = command(*textObject, SceneRenderer::kCaret, list);
    ASSERT_NE(caret, nullptr);
    draw();
    // The caret stands just right of the text's ink.
    int caretX = -1, textX = -1;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const uint32_t p = target.pixel(x, y);
            // Tells the two apart by colour: the caret is red with little else, the text is bright
            // in all channels. The largest column is kept for each, the right edge.
            if (redOf(p) > 200 && greenOf(p) < 60 && blueOf(p) < 60) caretX = std::max(caretX, x);
            if (redOf(p) > 150 && greenOf(p) > 150 && blueOf(p) > 150) textX = std::max(textX, x);
        }
    }
    // Column 28 is the field's left edge, so this also catches the case where no text was found
    // and textX is still -1.
    ASSERT_GT(textX, 28);
    // One column of overlap is allowed for rounding, and fewer than 8 columns of distance to the
    // right.
    EXPECT_GE(caretX, textX - 1);
    EXPECT_LT(caretX, textX + 8);
    // The caret blinks: half a second later it is gone.
    frames(31);
    list = renderer.buildList(scaler);
    EXPECT_EQ(command(*textObject, SceneRenderer::kCaret, list), nullptr);
}

// Spaces typed at the end of a field move the caret on: it stands where the next
// character's ink will begin, not after the last visible character.
TEST_F(SceneRendererTest, TheCaretAfterTypedSpacesStandsWhereTheNextCharacterGoes) {
    GameObject* o = box("field", 540, 1000, 800, 150);
    o->getComponent<Picture>()->sprite = solidSprite("dark", 4, 4, argb(255, 40, 40, 40));
    auto* f = o->addComponent<TextField>();
    GameObject* textObject = box("text", 540, 1000, 760, 150, o, false);
    auto* l = textObject->addComponent<Label>();
    l->fontSize = 100;
    l->alignment = "MiddleLeft";
    f->textComponent = l;
    // Columns holding the text's ink and the caret's red.
    auto columns = [&](bool red) {
        std::vector<int> xs;
        for (int x = 0; x < kW; ++x) {
            for (int y = 0; y < kH; ++y) {
                const uint32_t p = target.pixel(x, y);
                const bool hit = red ? redOf(p) > 200 && greenOf(p) < 60 && blueOf(p) < 60
                                     : redOf(p) > 150 && greenOf(p) > 150 && blueOf(p) > 150;
                if (hit) {
                    xs.push_back(x);
                    break;
                }
            }
        }
        return xs;
    };

    // Measured before the field is focused, so that neither caret nor selection is in the picture.
    // The letter after the spaces marks where the caret should stand later.
    f->setTextWithoutNotify("ab  c");
    frame();
    draw();
    const std::vector<int> ink = columns(false);
    ASSERT_FALSE(ink.empty());
    // The "c" is the last stretch of ink, after the widest gap.
    int gapEnd = -1, widest = 0;
    // Looks for the largest step between neighbouring inked columns. With ink up to column 50 and
    // again from 62, widest is 12 and gapEnd 62, and taking one from the other gives back 50, the
    // end of "ab".
    for (std::size_t i = 1; i < ink.size(); ++i) {
        if (ink[i] - ink[i - 1] > widest) {
            widest = ink[i] - ink[i - 1];
            gapEnd = ink[i];
        }
    }
    const int cLeft = gapEnd;
    const int abRight = cLeft - widest;

    // The same text without the "c": trailing spaces leave no ink, so a caret placed by the
    // visible letters would stop at "ab".
    f->setTextWithoutNotify("ab  ");
    frame();
    f->activate();
    // Activating selects the whole text, so the selection has to be dropped before a caret is
    // drawn.
    f->moveCaretToEnd(false);
    frame();
    draw();
    const std::vector<int> red = columns(true);
    ASSERT_FALSE(red.empty());
    // The caret is more than one column wide; its middle is compared.
    const int caret = (red.front() + red.back()) / 2;
    // The first check wants the caret past the middle of the gap, the second within 12 columns of
    // the letter's start. Together they rule out one that ignores the spaces.
    EXPECT_GT(caret, abRight + widest / 2) << "the caret stays at the ink of \"ab\"";
    EXPECT_NEAR(caret, cLeft, 12);
}

TEST_F(SceneRendererTest, AnOpenDropdownListLiesOverLaterSiblings) {
    GameObject* o = box("dd", 540, 1000, 400, 100);
    auto* d = o->addComponent<Dropdown>();
    d->options = {"one", "two", "three"};
    GameObject* list = box("list", 540, 800, 400, 300, o);
    GameObject* item = box("item", 540, 900, 380, 80, list);
    item->addComponent<Button>();
    GameObject* caption = box("label", 540, 900, 380, 80, item, false);
    caption->addComponent<Label>();
    // Hidden until show() opens it, as a scene would have it. The template and its item are handed
    // to the dropdown before that call.
    list->setActive(false);
    d->listTemplate = list;
    d->itemTemplate = item;
    // Comes after the dropdown among the canvas's children and covers the whole list area, so in
    // plain tree order it would be drawn over the list.
    GameObject* later = box("later", 540, 800, 600, 600);
    later->getComponent<Picture>()->color = Color{0, 0, 1, 1};
    frame();
    d->show();
    frame();
    ASSERT_TRUE(d->isOpen());
    ASSERT_EQ(d->items().size(), 3u);
    const DrawList cmds = renderer.buildList(scaler);
    const DrawCommand* listCmd = command(*list, SceneRenderer::kPicture, cmds);
    const DrawCommand* laterCmd = command(*later, SceneRenderer::kPicture, cmds);
    ASSERT_NE(listCmd, nullptr);
    ASSERT_NE(laterCmd, nullptr);
    // Ranks in the command list stand for depth: the open list must come after the later sibling.
    EXPECT_GT(listCmd - cmds.data(), laterCmd - cmds.data());
    // The chosen entry is highlighted.
    const DrawCommand* chosen = command(*d->items()[0], SceneRenderer::kPicture, cmds);
    const DrawCommand* other = command(*d->items()[1], SceneRenderer::kPicture, cmds);
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    // The items carry a Button, yet inside a dropdown they take the item pictures. Comparing the
    // texture pointers is enough, since each role has a texture of its own.
    EXPECT_EQ(chosen->texture, renderer.skin().sprite(ControlSkin::Role::ItemSelected)->texture);
    EXPECT_EQ(other->texture, renderer.skin().sprite(ControlSkin::Role::Item)->texture);
}

// ---- Drawing only what changed ----------------------------------------------------------

TEST_F(SceneRendererTest, AnIdleSecondFrameRepaintsNothingAndAChangeOnlyItsBox) {
    GameObject* a = box("a", 300, 1000, 200, 200);
    a->getComponent<Picture>()->color = Color{1, 0, 0, 1};
    GameObject* b = box("b", 800, 1000, 200, 200, nullptr, false);
    auto* l = b->addComponent<Label>();
    l->text = "1";
    frame();
    draw();
    // The second draw finds the same scene and the target already painted, so it has nothing to
    // do; the checks below read the figures of this draw alone.
    draw();
    // Checked before it is used, since damage() returns a pointer.
    ASSERT_NE(renderer.damage(), nullptr);
    EXPECT_TRUE(renderer.damage()->empty());
    EXPECT_EQ(renderer.compositor()->lastStats().commandsDrawn, 0);

    l->text = "2";
    draw();
    ASSERT_FALSE(renderer.damage()->empty());
    for (const ClipRect& r : *renderer.damage()) {
        // The label's box begins at 700 units, column 140, and 2 pixels are allowed for the edge.
        // The red picture ends at column 80.
        EXPECT_GE(r.x, static_cast<int>(700 * kScale) - 2);  // nowhere near the picture
    }
    // The picture was not painted again, yet it is still there: the target keeps what lies outside
    // the damage.
    EXPECT_EQ(redOf(at(300, 1000)), 255);
}

TEST_F(SceneRendererTest, AFigureIsComposedOnceAndRebuiltOnceWhenALayerChanges) {
    GameObject* figure = GameObject::create("Personaje", canvas);
    figure->addComponent<FigureGroup>();
    figure->setPosition({540, 1000, 0});
    std::vector<Picture*> layers;
    auto sprite = solidSprite("layer", 40, 40, 0xffffffffu);
    // Forty layers, 5 units apart, from -100 to 95 around the figure's centre. They overlap, so
    // drawing them one by one in each frame would be the costly way.
    for (int i = 0; i < 40; ++i) {
        GameObject* layer = GameObject::create("capa" + std::to_string(i), figure);
        auto* p = layer->addComponent<Picture>();
        p->sprite = sprite;
        p->nativeSize = true;
        layer->setLocalPosition({static_cast<float>(i * 5 - 100), 0, 0});
        layers.push_back(p);
    }
    frame();
    draw();
    const DrawList cmds = renderer.buildList(scaler);
    // The whole figure is one command at the top level, with its layers inside it.
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Group);
    // Building the list does not compose anything, so the counter still belongs to the draw before
    // it.
    EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 1);
    EXPECT_NE(at(540, 1000), kBlack);

    draw();
    EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 0);
    EXPECT_TRUE(renderer.damage()->empty());

    figure->setPosition({500, 900, 0});  // moving the whole figure reuses its picture
    draw();
    // The composed picture is kept in the figure's own terms and only placed elsewhere. The screen
    // still has to be repainted where it was and where it is now, hence the damage.
    EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 0);
    EXPECT_FALSE(renderer.damage()->empty());
    EXPECT_NE(at(500, 900), kBlack);

    layers[7]->color = Color{1, 0, 0, 1};
    draw();
    // Any change inside the figure invalidates the composed picture, but just once: the next draw
    // reuses the new one.
    EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 1);
    draw();
    EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 0);
}

TEST_F(SceneRendererTest, AnObjectTaggedPersonajeIsAFigureToo) {
    GameObject* figure = box("someone", 540, 1000, 100, 100);
    // The tag alone makes the figure; no FigureGroup is added.
    figure->setTag("Personaje");
    box("layer", 540, 1000, 50, 50, figure);
    const DrawList cmds = renderer.buildList(scaler);
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Group);
    ASSERT_TRUE(cmds[0].children);
    // The figure's own picture counts as well as its layer's: 1 + 1 = 2.
    EXPECT_EQ(cmds[0].children->size(), 2u);
}

// ---- Kept figure lists ------------------------------------------------------------------

// A figure of three overlapping layers (red, green, blue, 200 units square, the blue one's
// pivot off centre) and a small white ornament over the green one's top edge, on an
// otherwise black screen.
struct SmallFigure {
    GameObject* figure = nullptr;
    std::vector<GameObject*> layers;
    GameObject* ornament = nullptr;

    // The layers stand at -120, 0 and 120 from the figure's centre, and being 200 wide each
    // overlaps its neighbour, so a change of order or visibility shows. The ornament spans 60 to
    // 120 above the green layer's centre and crosses its top edge at 100.
    explicit SmallFigure(GameObject* canvas) {
        figure = GameObject::create("Personaje", canvas);
        figure->addComponent<FigureGroup>();
        figure->setPosition({540, 1000, 0});
        const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu};
        for (int i = 0; i < 3; ++i) {
            GameObject* layer = GameObject::create("capa" + std::to_string(i), figure);
            auto* p = layer->addComponent<Picture>();
            auto sprite = std::make_shared<Sprite>(*solidSprite("capa" + std::to_string(i), 200, 200, colours[i]));
            // Local to the figure, blue covers 70..270. Mirrored about the pivot at 120 it covers
            // -30..170; with a centred pivot a flat square would look the same after a mirror.
            if (i == 2) sprite->pivotX = 50.0f;  // off centre: a mirror moves it
            p->sprite = sprite;
            p->nativeSize = true;
            layer->setLocalPosition({(i - 1) * 120.0f, 0, 0});
            layers.push_back(layer);
        }
        ornament = GameObject::create("adorno", layers[1]);
        auto* p = ornament->addComponent<Picture>();
        p->sprite = solidSprite("adorno", 60, 60, 0xffffffffu);
        p->nativeSize = true;
        ornament->setLocalPosition({0, 90, 0});
    }
    Picture& picture(int i) const { return *layers[static_cast<std::size_t>(i)]->getComponent<Picture>(); }
};

TEST_F(SceneRendererTest, AnUnchangedSceneKeepsEveryFigureListAndDrawsNothing) {
    // The struct holds plain pointers to objects the engine owns, so the vector may move its
    // elements when it grows.
    std::vector<SmallFigure> figures;
    for (int k = 0; k < 4; ++k) {
        figures.emplace_back(canvas);
        figures.back().figure->setPosition({200.0f + k * 220.0f, 600.0f + k * 300.0f, 0});
    }
    box("sticker", 800, 300, 100, 100)->getComponent<Picture>()->color = Color{1, 1, 0, 1};
    draw();
    // Every list is new in the first draw. The sticker stands outside the figures and is not
    // counted.
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 4);
    // A copy, because draw() goes on writing into the same target.
    const std::vector<uint32_t> first = target.pixels();
    for (int i = 0; i < 3; ++i) {
        // Engine frames run in between, to show that time passing does not by itself throw a list
        // away.
        frame();
        draw();
        EXPECT_EQ(renderer.lastStats().figuresBuilt, 0) << "nothing changed: no figure's list is made again";
        EXPECT_EQ(renderer.lastStats().figuresReused, 4);
        EXPECT_TRUE(renderer.damage()->empty());
        EXPECT_EQ(renderer.compositor()->lastStats().commandsDrawn, 0);
        EXPECT_EQ(renderer.compositor()->lastStats().groupsComposed, 0);
    }
    EXPECT_EQ(target.pixels(), first);
    figures[2].picture(0).color = Color{0, 1, 1, 1};
    draw();
    // The figures are tracked one by one: a change in one must not cost the other three their
    // lists.
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 1) << "only the changed figure";
    EXPECT_EQ(renderer.lastStats().figuresReused, 3);
}

TEST_F(SceneRendererTest, EveryKindOfChangeToAFigureShowsInTheNextFrame) {
    // Made once and shared by several cases, so setting one is a change of pointer only. The tall
    // one also differs in size, which moves the layer's edges as well as its colour.
    auto yellow = solidSprite("amarillo", 200, 200, 0xffffff00u);
    auto tall = solidSprite("alto", 100, 300, 0xffff00ffu);
    struct Case {
        const char* what;
        std::function<void(SmallFigure&)> change;
    };
    // Each case changes one property that goes into a figure's list. Where that property alone
    // would not show, the case first sets up what makes it visible: a fill direction needs a fill
    // below 1, and a rectangle counts only with nativeSize off.
    const Case cases[] = {
        {"a layer's sprite", [&](SmallFigure& f) { f.picture(1).sprite = yellow; }},
        {"a layer's sprite for one of another size", [&](SmallFigure& f) { f.picture(1).sprite = tall; }},
        {"a layer's pressed look", [&](SmallFigure& f) { f.picture(1).overrideSprite = yellow; }},
        {"a layer's colour", [](SmallFigure& f) { f.picture(1).color = Color{1, 0, 1, 1}; }},
        {"a layer's state tint", [](SmallFigure& f) { f.picture(1).stateTint = Color{0.5f, 0.5f, 0.5f, 1}; }},
        {"a layer's transparency", [](SmallFigure& f) { f.picture(2).color = Color{1, 1, 1, 0.5f}; }},
        {"a layer's fill", [](SmallFigure& f) { f.picture(1).fillAmount = 0.4f; }},
        {"a layer's fill direction", [](SmallFigure& f) {
             // A full picture looks the same in either direction, so the fill is lowered first.
             f.picture(1).fillAmount = 0.4f;
             f.picture(1).fillMethod = "Vertical";
         }},
        {"a layer's fill origin", [](SmallFigure& f) {
             f.picture(1).fillAmount = 0.4f;
             f.picture(1).fillOrigin = 1;
         }},
        {"a layer drawn in its rectangle", [](SmallFigure& f) {
             f.layers[1]->addRect().sizeDelta = {300, 60};
             f.picture(1).nativeSize = false;
         }},
        {"a layer's rectangle", [](SmallFigure& f) {
             f.layers[1]->addRect().sizeDelta = {300, 60};
             f.picture(1).nativeSize = false;
             // Set a second time, from wide to tall, so the list has to follow the last value.
             f.layers[1]->rect()->sizeDelta = {60, 300};
         }},
        {"a layer's position", [](SmallFigure& f) { f.layers[1]->setLocalPosition({0, -60, 0}); }},
        {"a layer's rotation", [](SmallFigure& f) {
             f.layers[2]->setLocalRotation(Quaternion::euler(0, 0, 30));
         }},
        {"a layer's scale", [](SmallFigure& f) { f.layers[0]->setLocalScale({0.5f, 1.5f, 1}); }},
        {"a layer's mirror", [](SmallFigure& f) { f.layers[2]->setLocalScale({-1, 1, 1}); }},
        {"the figure's scale", [](SmallFigure& f) { f.figure->setLocalScale({0.6f, 0.6f, 1}); }},
        {"the figure's rotation", [](SmallFigure& f) { f.figure->setLocalRotation(Quaternion::euler(0, 0, 20)); }},
        {"a layer hidden", [](SmallFigure& f) { f.layers[1]->setActive(false); }},
        {"a layer's picture turned off", [](SmallFigure& f) { f.picture(1).setEnabled(false); }},
        {"an ornament drawn behind its layer", [](SmallFigure& f) {
             // Only the part of the ornament above the layer's edge stays visible; the part from
             // 60 to 100 goes under the green.
             f.ornament->getComponent<Picture>()->drawBehindParent = true;
         }},
        {"a layer added", [](SmallFigure& f) {
             GameObject* extra = GameObject::create("nueva", f.figure);
             auto* p = extra->addComponent<Picture>();
             p->sprite = solidSprite("nueva", 80, 80, 0xff808080u);
             p->nativeSize = true;
         }},
        {"a picture added to a layer", [&](SmallFigure& f) {
             // A second picture on an object that has one already: the list has to notice a new
             // component, not only a new object.
             auto* p = f.ornament->addComponent<Picture>();
             p->sprite = tall;
             p->nativeSize = true;
         }},
        {"a layer destroyed", [this](SmallFigure& f) { engine.destroy(*f.layers[1]); }},
        {"layers reordered", [](SmallFigure& f) { f.layers[2]->setSiblingIndex(0); }},
        {"a layer moved out of the figure", [this](SmallFigure& f) { f.layers[1]->setParent(canvas); }},
        {"a text put on a layer", [](SmallFigure& f) {
             auto* l = f.ornament->addComponent<Label>();
             f.ornament->addRect().sizeDelta = {300, 100};
             l->text = "Ana";
             l->fontSize = 80;
         }},
        {"a layer moved into the figure from outside", [this](SmallFigure& f) {
             GameObject* loose = GameObject::create("suelta", canvas);
             auto* p = loose->addComponent<Picture>();
             p->sprite = solidSprite("suelta", 80, 80, 0xff00ffffu);
             p->nativeSize = true;
             loose->setPosition({900, 300, 0});
             loose->setParent(f.figure, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallFigure figure(canvas);
        draw();
        // The second draw makes sure a kept list is in use, so that the change really has
        // something to invalidate.
        draw();
        EXPECT_EQ(renderer.lastStats().figuresReused, 1);
        const std::vector<uint32_t> before = target.pixels();
        c.change(figure);
        draw();
        // Exactly one rebuild, also for the figure's own scale and rotation. Zero would mean that
        // the stale list was drawn.
        EXPECT_EQ(renderer.lastStats().figuresBuilt, 1);
        EXPECT_NE(target.pixels(), before) << "the change shows";
        // The very frame of a renderer that keeps nothing between frames.
        SceneRenderer fresh;
        fresh.setSkin(testSkin());
        fresh.setFigureCache(false);
        Texture reference(kW, kH);
        fresh.render(reference, scaler);
        // Exact equality, without a tolerance: keeping lists is only a saving and must not alter a
        // single pixel.
        EXPECT_EQ(target.pixels(), reference.pixels());
        engine.destroy(*figure.figure);
        // The whole canvas is emptied, because some cases leave a layer or a loose object outside
        // the figure.
        for (GameObject* o : canvas->children()) engine.destroy(*o);
    }
}

TEST_F(SceneRendererTest, AFigureHoldingATextOrAControlIsMadeAfreshEachFrame) {
    SmallFigure figure(canvas);
    GameObject* name = box("nombre", 540, 1300, 400, 100, figure.figure, false);
    auto* label = name->addComponent<Label>();
    label->text = "Ana";
    label->fontSize = 80;
    draw();
    draw();
    // The second draw builds the list again although nothing changed: a figure with a text in it
    // is not kept, so a new text needs no tracking to show up.
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 1);
    EXPECT_EQ(renderer.lastStats().figuresReused, 0);
    const std::vector<uint32_t> before = target.pixels();
    label->text = "Bea";
    draw();
    EXPECT_NE(target.pixels(), before);
}

// A picture of a kind of its own, as a part of the game may make.
struct MarkedPicture : Picture {
    int mark = 7;
};

TEST_F(SceneRendererTest, APictureOfAKindMadeFromPictureIsDrawnAsOneInAFigureAndOnItsOwn) {
    SmallFigure figure(canvas);
    // Two pictures now sit on the same object, and both have to be found, the plain one and the
    // one of the derived type.
    auto* inFigure = figure.layers[0]->addComponent<MarkedPicture>();
    // Drawn after the red layer's own picture, over it: a cyan square on the red one.
    inFigure->sprite = solidSprite("marcada", 60, 60, 0xff00ffffu);
    inFigure->nativeSize = true;
    GameObject* loose = GameObject::create("suelta", canvas);
    auto* own = loose->addComponent<MarkedPicture>();
    own->sprite = solidSprite("suelta", 200, 200, 0xffffff00u);
    own->nativeSize = true;
    loose->setPosition({540, 300, 0});
    // The first round draws a list just built, the second a kept one; both must show the derived
    // picture.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        draw();
        EXPECT_EQ(at(540, 300), 0xffffff00u);
        // The red layer is centred on 420 and spans 320..520, the cyan square 390..450. So 420
        // shows cyan, and 340 the red beside it. The green layer begins at 440, clear of both
        // points.
        EXPECT_EQ(at(540 - 120, 1000), 0xff00ffffu);
        EXPECT_EQ(at(540 - 120 - 80, 1000), 0xffff0000u);
    }
    EXPECT_EQ(renderer.lastStats().figuresReused, 1) << "a figure of pictures only is kept";
    inFigure->color = Color{0, 0, 1, 1};
    draw();
    // A change in a picture of the derived type is noticed like one in a plain picture.
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 1);
    EXPECT_EQ(at(540 - 120, 1000), 0xff0000ffu);
}

TEST_F(SceneRendererTest, AFigureThatHeldATextIsKeptAgainOnceTheTextIsGoneAndEveryFrameIsRight) {
    SmallFigure figure(canvas);
    // Compares the screen with that of a new renderer that has the same skin and no figure cache.
    // It reads the target, so draw() has to come before each call.
    auto expectAsAfresh = [&] {
        SceneRenderer fresh;
        fresh.setSkin(testSkin());
        fresh.setFigureCache(false);
        Texture reference(kW, kH);
        fresh.render(reference, scaler);
        EXPECT_EQ(target.pixels(), reference.pixels());
    };
    draw();
    draw();
    EXPECT_EQ(renderer.lastStats().figuresReused, 1);
    GameObject* name = box("nombre", 540, 1300, 400, 100, figure.figure, false);
    auto* label = name->addComponent<Label>();
    label->text = "Ana";
    label->fontSize = 80;
    draw();
    // Adding the text ends the reuse at once, although the figure's list was kept until now.
    EXPECT_EQ(renderer.lastStats().figuresReused, 0);
    expectAsAfresh();
    // While it holds the text, a change to a layer shows too.
    figure.picture(0).color = Color{0, 1, 1, 1};
    draw();
    expectAsAfresh();
    engine.destroy(*name);
    frame();
    draw();
    // The first draw without the text still builds, since no list was kept while the text was
    // there. From the next draw on the list is reused.
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 1);
    expectAsAfresh();
    draw();
    EXPECT_EQ(renderer.lastStats().figuresReused, 1) << "pictures only again: kept";
    // A change after the return to keeping must be seen too: the figure is watched again as
    // before.
    figure.picture(1).color = Color{1, 0, 1, 1};
    draw();
    EXPECT_EQ(renderer.lastStats().figuresBuilt, 1);
    expectAsAfresh();
}

// ---- The look file ----------------------------------------------------------------------

class ControlSkinTest : public ::testing::Test {
protected:
    // The store is created before the files exist and is only given the folder; the sheet and its
    // manifest are written in the body, before any test asks for them.
    ControlSkinTest() : store(dir.path().string()) {
        Log::setQuiet(true);
        std::filesystem::create_directories(dir.path() / "Sprites/ui");
        Texture sheet(4, 4, std::vector<uint32_t>(16, 0xffffffffu));
        EXPECT_TRUE(PngWriter::write(sheet, (dir.path() / "Sprites/ui/skin.png").string()));
        std::ofstream manifest(dir.path() / "Sprites/ui/skin.xml");
        manifest << "<sprites>";
        // All names share the same 4 by 4 picture, because the tests look at which sprite a role
        // gets and not at its pixels.
        for (const char* n : {"boton", "botonPulsado", "panel", "dialogo", "botonItem", "botonItemSeleccion", "barra",
                              "sliderFondo", "sliderRelleno", "sliderMando", "toggleNo", "toggleSi", "casilla",
                              "casillaMarcada"}) {
            manifest << "<sprite name=\"" << n << "\" x=\"0\" y=\"0\" w=\"4\" h=\"4\"/>";
        }
        manifest << "</sprites>";
    }
    // The game's own look file with one line replaced.
    std::string lookWith(const std::string& from, const std::string& to) const {
        // Reads the real look file from the source tree, so the tests follow the file that the
        // game uses. Only the first occurrence is replaced, and an empty first argument returns
        // the text as it is.
        std::ifstream in(std::string(LIRABELLE_SOURCE_DIR) + "/data/skin.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        if (!from.empty()) {
            const auto at = s.find(from);
            // When the file no longer holds the piece to be replaced, the test fails here with
            // that piece and does not go on to judge an unbroken file.
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) s.replace(at, from.size(), to);
        }
        return s;
    }
    // Declared before the store, as members are built in this order and the store's constructor
    // takes the folder's path.
    testing::TempDir dir;
    ResourceStore store;
};

TEST_F(ControlSkinTest, TheGamesLookFileLoads) {
    std::string error;
    // The parser gets the store as well, because it checks that each role's picture exists in the
    // sheet.
    auto skin = ControlSkin::parse(lookWith("", ""), "skin.xml", store, error);
    ASSERT_TRUE(skin) << error;
    EXPECT_EQ(skin->sprite(ControlSkin::Role::ButtonPressed)->name, "botonPulsado");
    EXPECT_EQ(skin->sprite(ControlSkin::Role::CheckOn)->name, "casillaMarcada");
    EXPECT_GT(skin->look().scrollbarThickness, 0.0f);
}

TEST_F(ControlSkinTest, ABrokenLookFileIsRefusedWithAnErrorNamingWhatIsWrong) {
    struct Case {
        std::string from, to, message;
    };
    // Each case swaps one piece of the good file, and an empty replacement removes it. The caret's
    // colour is spoiled in two ways, by three numbers where four are needed and by a 2 outside the
    // range from 0 to 1, and both give the same message.
    const Case cases[] = {
        {"<skin sheet", "<skim sheet", "skin.xml: "},
        {"sheet=\"Sprites/ui/skin\"", "", "names no sheet"},
        {"<picture role=\"panel\" sprite=\"panel\"/>", "", "no picture for the role \"panel\""},
        {"sprite=\"sliderMando\"", "sprite=\"knob\"",
         "the role \"sliderHandle\" names the picture \"knob\", which the sheet Sprites/ui/skin lacks"},
        {"<colour name=\"caret\" value=\"0.91 0.33 0.55 1\"/>", "", "no colour \"caret\""},
        {"0.91 0.33 0.55 1", "0.91 0.33 0.55", "the colour \"caret\" is not four numbers from 0 to 1"},
        {"0.91 0.33 0.55 1", "0.91 0.33 2 1", "the colour \"caret\" is not four numbers from 0 to 1"},
        {"<size name=\"caretWidth\" value=\"4\"/>", "", "no size \"caretWidth\""},
        {"<size name=\"caretWidth\" value=\"4\"/>", "<size name=\"caretWidth\" value=\"-4\"/>",
         "the size \"caretWidth\" is not a positive number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new string for each case, so that an old message cannot pass for the new one.
        std::string error;
        EXPECT_FALSE(ControlSkin::parse(lookWith(c.from, c.to), "skin.xml", store, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(ControlSkinTest, AMissingLookFileLeavesTheRendererDrawingWithoutTheSkin) {
    std::string error;
    // The temporary folder has no Data directory, so opening fails before anything is parsed. The
    // error carries the path, which the next line checks by its end.
    EXPECT_FALSE(ControlSkin::load((dir.path() / "Data/skin.xml").string(), store, error));
    EXPECT_NE(error.find("Data/skin.xml: cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace lirabelle
