/*
 * Drives simulated pointers through the UI and checks which object is hit, which buttons click,
 * what is selected and when a drag takes over from a press. The gesture helpers feed the shared
 * input, and a frame lets the event system act on it before the results are read. Buttons made by
 * the fixture append their names to one shared list, so tests can compare both which actions ran
 * and in what order. That list grows through a test and has to be cleared between steps that
 * expect a fresh result. A second fixture builds a scrolling grid on top of the first, for swipes
 * that begin on, between or beside the items.
 */
#include "platform/UiFixture.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

class EventSystemTest : public testing::UiFixture {
protected:
    // The action copies the name but reaches `clicks` through `this`, so the fixture must outlive
    // the button. Tests that add further actions get them run after this one.
    Button* button(const std::string& name, float cx, float cy, float w = 200, float h = 100, GameObject* parent = nullptr) {
        GameObject* o = box(name, cx, cy, w, h, parent);
        auto* b = o->addComponent<Button>();
        b->onClick.add([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TopmostActiveRaycastTargetInDrawOrderIsHit) {
    button("back", 500, 500, 400, 400);
    button("front", 500, 500, 100, 100);
    EXPECT_EQ(events.raycast({500, 500})->name(), "front");
    // The back box spans 300 to 700 and the front one 450 to 550, so 650 lies on the back box
    // alone.
    EXPECT_EQ(events.raycast({650, 500})->name(), "back");
    EXPECT_EQ(events.raycast({900, 900}), nullptr);

    GameObject::find("front")->setActive(false);
    EXPECT_EQ(events.raycast({500, 500})->name(), "back");
    // The object stays active; clearing this flag alone takes it out of hit testing.
    GameObject::find("back")->getComponent<Picture>()->raycastTarget = false;
    EXPECT_EQ(events.raycast({500, 500}), nullptr);

    // A child of an earlier sibling is drawn below a later sibling.
    GameObject* a = box("a", 200, 200, 100, 100);
    box("aChild", 200, 200, 50, 50, a);
    box("b", 200, 200, 100, 100);
    EXPECT_EQ(events.raycast({200, 200})->name(), "b");
    // Moving the parent moves its subtree: the draw order goes from a, aChild, b to b, a, aChild,
    // which puts the child on top.
    a->setAsLastSibling();
    EXPECT_EQ(events.raycast({200, 200})->name(), "aChild");
}

TEST_F(EventSystemTest, HitTestFollowsRotationAndScale) {
    GameObject* o = box("bar", 500, 500, 400, 20);
    // The 400 by 20 bar now stands upright, covering x 490 to 510 and y 300 to 700. That is why
    // 680 hits along y and misses along x.
    o->setLocalRotation(Quaternion::eulerZ(90));
    EXPECT_EQ(events.raycast({500, 680}), o);
    EXPECT_EQ(events.raycast({680, 500}), nullptr);
    // Half size leaves y 400 to 600, so 680 now misses while 590 still hits.
    o->setLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(events.raycast({500, 680}), nullptr);
    EXPECT_EQ(events.raycast({500, 590}), o);
}

TEST_F(EventSystemTest, PressOnReleaseInsideTheSameControl) {
    button("ok", 300, 300);
    button("other", 800, 300);
    tap({300, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));

    clicks.clear();
    down({300, 300});
    move({800, 300});
    up({800, 300});  // released over another button: neither is clicked
    EXPECT_TRUE(clicks.empty());

    down({300, 300});
    move({300, 700});
    move({300, 300});
    up({300, 300});  // wandered off and came back: still a click (nothing to drag)
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    button("left", 300, 300);
    button("right", 800, 300);
    // Both presses arrive before a single frame, so the event system has to keep a separate
    // pressed control for each pointer id.
    input.pointerDown(1, px({300, 300}));
    input.pointerDown(2, px({800, 300}));
    frame();
    // Released in the opposite order to the presses. The click list must follow the releases.
    input.pointerUp(2, px({800, 300}));
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
    input.pointerUp(1, px({300, 300}));
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
}

TEST_F(EventSystemTest, PressedLookAndDisabledButtons) {
    Button* b = button("ok", 300, 300);
    Picture* pic = b->gameObject().getComponent<Picture>();
    frame();
    down({300, 300});
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(pic->stateTint, b->pressedColor);
    up({300, 300});
    EXPECT_EQ(pic->stateTint, b->normalColor);

    clicks.clear();
    // The new state reaches the tint in the next frame, hence the frame() before the check.
    b->interactable = false;
    frame();
    EXPECT_EQ(pic->stateTint, b->disabledColor);
    tap({300, 300});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b->isPressed());
}

TEST_F(EventSystemTest, TheSelectedControlIsTheLastPressed) {
    Button* a = button("a", 300, 300);
    Button* b = button("b", 800, 300);
    box("plain", 500, 1500, 300, 300);  // a picture with no control
    EXPECT_EQ(events.selectedObject(), nullptr);
    down({300, 300});
    EXPECT_EQ(events.selected(), a);  // selected at the press, before the click runs
    up({300, 300});
    tap({800, 300});
    EXPECT_EQ(events.selected(), b);
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    // The picture takes the hit but has no control on it, so the press clears the selection.
    tap({500, 1500});
    EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(EventSystemTest, TheSelectionIsSeenByUpdatesOfTheSameFrame) {
    // A per-frame component comparing the selection on touch began (the draggable button).
    struct Watcher : Component {
        std::string seen;
        // Keeps the last name seen. The press must be handled before component updates within a
        // frame; if updates ran first, `seen` would still be empty after down().
        void update() override {
            if (auto* s = EventSystem::current()->selectedObject()) seen = s->name();
        }
    };
    button("dragme", 300, 300);
    auto* w = GameObject::create("w")->addComponent<Watcher>();
    frame();
    down({300, 300});
    EXPECT_EQ(w->seen, "dragme");
}

TEST_F(EventSystemTest, ADragOverAButtonGoesToTheScrollViewAndCancelsTheClick) {
    GameObject* view = box("view", 540, 960, 600, 600);
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = box("content", 540, 760, 600, 1000, view);
    sv->content = content;
    sv->horizontal = false;
    button("item", 540, 800, 200, 100, content);
    frame();
    const float before = content->position().y;
    drag({540, 800}, {540, 900});
    EXPECT_TRUE(clicks.empty());
    // A loose bound, half of the 100 dragged. Exact travel is checked in the panel tests, where
    // inertia is off and movement is unrestricted.
    EXPECT_GT(content->position().y, before + 50);

    // A short wobble under the threshold still clicks.
    frames(120);
    const float itemY = GameObject::find("item")->position().y;
    // The view masks hits outside its rectangle, so an item that had scrolled out could not be
    // clicked and the test would fail for the wrong reason.
    ASSERT_TRUE(view->sceneRect().contains({540, itemY}));
    down({540, itemY});
    move({545, itemY + 4});
    up({545, itemY + 4});
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
}

// An item panel as the editor builds it: a card, on it a scroll view object with a margin
// all round, its masking viewport inside the margin, and a grid of buttons with gaps.
class ScrollPanelTest : public EventSystemTest {
protected:
    // The view spans y 270 to 730 and its viewport 290 to 710, which leaves a margin 20 wide.
    // Tests choose their points from these numbers: y 275, for example, is in the margin.
    void SetUp() override {
        box("card", 540, 500, 1000, 500);
        view = box("view", 540, 500, 960, 460, nullptr, false);
        sv = view->addComponent<ScrollView>();
        GameObject* vista = box("vista", 540, 500, 920, 420, view, false);
        sv->viewport = vista;
        sv->horizontal = false;
        // Without inertia or limits the content moves exactly as far as the finger, so tests can
        // compare distances.
        sv->inertia = false;
        sv->movementType = "Unrestricted";
        content = box("content", 540, 500, 920, 2000, vista, false);
        sv->content = content;
        // Two columns of 200-wide buttons, 40 apart: x 320..520 and 560..760.
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 2; ++col) {
                const std::string name = "item" + std::to_string(row) + std::to_string(col);
                // Rows step down by 240 from 650, so row 1 is at 410 and y 510 to 550 is the gap
                // above it. Items are stored row by row: items[0] is "item00" and items[3] is
                // "item11".
                items.push_back(button(name, 420.0f + 240.0f * col, 650.0f - 240.0f * row, 200, 200, content));
            }
        }
        frame();
    }
    GameObject* view = nullptr;
    ScrollView* sv = nullptr;
    GameObject* content = nullptr;
    std::vector<Button*> items;
};

TEST_F(ScrollPanelTest, ASwipeFromAnyPointOfThePanelScrollsAndNeverClicks) {
    struct Case {
        const char* where;
        Vector2 from;
    };
    const Case cases[] = {
        {"on an item", {420, 410}},
        {"in the gap between two items", {540, 410}},
        {"between two rows", {420, 530}},
        {"in the margin outside the viewport", {540, 275}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        tap({420, 650});  // the first item, put on and selected
        ASSERT_EQ(clicks, (std::vector<std::string>{"item00"}));
        clicks.clear();
        const float before = content->position().y;
        down(c.from);
        // Ten moves of 15 make the 150 that the content must travel.
        for (int i = 1; i <= 10; ++i) move(c.from + Vector2{0, 15.0f * i});
        // While the finger is still down: nothing looks pressed and the selection is back.
        for (Button* b : items) EXPECT_FALSE(b->isPressed()) << b->gameObject().name();
        // A press selects what it lands on, so a swipe starting on an item must give the selection
        // back to the first item once it becomes a scroll.
        EXPECT_EQ(events.selected(), items[0]);
        up(c.from + Vector2{0, 150});
        EXPECT_TRUE(clicks.empty());
        // The whole 150 counts, including the part travelled before the drag was recognised.
        EXPECT_NEAR(content->position().y, before + 150, 0.5f);
        EXPECT_TRUE(items[0]->isSelected());
        // Puts the content back where SetUp made it; the next case taps the first item at its
        // original place.
        content->setPosition({540, 500, 0});
        frame();
    }
}

TEST_F(ScrollPanelTest, OutsideThePanelNothingScrollsAndATapOnAnItemStillClicks) {
    const float before = content->position().y;
    // y 260 is on the card, whose bottom edge is 250, but under the view's bottom edge at 270.
    drag({540, 260}, {540, 400});  // starts on the card, below the scroll view's rectangle
    EXPECT_NEAR(content->position().y, before, 0.01f);
    // A tap between items presses nothing; one on an item clicks it.
    tap({540, 650});
    EXPECT_TRUE(clicks.empty());
    tap({660, 410});
    EXPECT_EQ(clicks, (std::vector<std::string>{"item11"}));
}

TEST_F(ScrollPanelTest, ASwipeEndsATextEditWithoutOpeningItAgain) {
    GameObject* o = box("name", 540, 1500, 600, 100);
    GameObject* text = box("Text", 540, 1500, 600, 100, o, false);
    auto* field = o->addComponent<TextField>();
    field->textComponent = text->addComponent<Label>();
    frame();
    tap({540, 1500});
    ASSERT_TRUE(field->isFocused());
    // The swipe starts on an item, which takes the focus from the field. Unlike a selected button,
    // the field is not selected again when the scroll begins, so the selection ends up null.
    drag({420, 410}, {420, 560});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ScrollViewMasksHitsOutsideItsViewport) {
    GameObject* view = box("view", 540, 960, 400, 200);
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = box("content", 540, 960, 400, 1000, view);
    sv->content = content;
    button("inside", 540, 960, 100, 100, content);
    // Inside the content, which reaches y 1460, but above the view's top edge at 1060. The mask
    // alone decides whether it can be hit.
    button("outside", 540, 1300, 100, 100, content);
    EXPECT_EQ(events.raycast({540, 960})->name(), "inside");
    EXPECT_EQ(events.raycast({540, 1300}), nullptr);
    sv->mask = false;
    EXPECT_EQ(events.raycast({540, 1300})->name(), "outside");
}

TEST_F(EventSystemTest, ActionsThatThrowAreLoggedAndTheGameGoesOn) {
    Log::setQuiet(true);
    Log::clearLines();
    Button* b = button("bad", 300, 300);
    // Added after the recording action, so "bad" is in the list before this one throws.
    b->onClick.add([] { throw std::runtime_error("broken action"); });
    button("good", 800, 300);
    tap({300, 300});
    tap({800, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"bad", "good"}));
    EXPECT_TRUE(Log::contains("broken action"));
    Log::setQuiet(false);
}

TEST_F(EventSystemTest, DestroyedControlsAreForgottenMidTouch) {
    Button* b = button("gone", 300, 300);
    down({300, 300});
    EXPECT_EQ(events.selected(), b);
    // The finger is still down, so the button is both selected and pressed when it goes.
    engine.destroy(b->gameObject());
    frame();
    EXPECT_EQ(events.selected(), nullptr);
    up({300, 300});  // must not touch the destroyed button
    EXPECT_TRUE(clicks.empty());
}

// A game component that takes drags itself (the hue strip's handle).
struct HueHandle : Component, PointerEvents {
    int drags = 0;
    bool handlesDrag() const override { return true; }
    void onDrag(const PointerEventData&) override { ++drags; }
};

TEST_F(EventSystemTest, GameComponentsTakeDragsAndMayVanishMidDrag) {
    GameObject* strip = box("hue", 540, 500, 600, 60);
    auto* h = strip->addComponent<HueHandle>();
    down({300, 500});
    move({340, 500});
    move({380, 500});
    // Both moves count: the first, 40 long, already starts the drag and is delivered as one.
    EXPECT_EQ(h->drags, 2);
    // Removes the component alone; its object and picture stay and can still be hit.
    engine.destroy(*h);  // no word to the event system: it must notice by itself
    frame();
    move({420, 500});
    up({420, 500});
    SUCCEED();
}

}  // namespace
}  // namespace lirabelle
