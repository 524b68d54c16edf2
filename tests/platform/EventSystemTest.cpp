#include "platform/Button.hpp"
#include "platform/Label.hpp"
#include "platform/Quaternion.hpp"
#include "platform/ScrollView.hpp"
#include "platform/TextField.hpp"
#include "platform/UiFixture.hpp"

namespace lirabelle {
namespace {

class EventSystemTest : public testing::UiFixture {
protected:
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
    EXPECT_EQ(events.raycast({650, 500})->name(), "back");
    EXPECT_EQ(events.raycast({900, 900}), nullptr);

    GameObject::find("front")->setActive(false);
    EXPECT_EQ(events.raycast({500, 500})->name(), "back");
    GameObject::find("back")->getComponent<Picture>()->raycastTarget = false;
    EXPECT_EQ(events.raycast({500, 500}), nullptr);

    // A child of an earlier sibling is drawn below a later sibling.
    GameObject* a = box("a", 200, 200, 100, 100);
    box("aChild", 200, 200, 50, 50, a);
    box("b", 200, 200, 100, 100);
    EXPECT_EQ(events.raycast({200, 200})->name(), "b");
    a->setAsLastSibling();
    EXPECT_EQ(events.raycast({200, 200})->name(), "aChild");
}

TEST_F(EventSystemTest, HitTestFollowsRotationAndScale) {
    GameObject* o = box("bar", 500, 500, 400, 20);
    o->setLocalRotation(Quaternion::eulerZ(90));
    EXPECT_EQ(events.raycast({500, 680}), o);
    EXPECT_EQ(events.raycast({680, 500}), nullptr);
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
    input.pointerDown(1, px({300, 300}));
    input.pointerDown(2, px({800, 300}));
    frame();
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
    tap({500, 1500});
    EXPECT_EQ(events.selected(), nullptr);
}

TEST_F(EventSystemTest, TheSelectionIsSeenByUpdatesOfTheSameFrame) {
    // A per-frame component comparing the selection on touch began (the draggable button).
    struct Watcher : Component {
        std::string seen;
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
    EXPECT_GT(content->position().y, before + 50);

    // A short wobble under the threshold still clicks.
    frames(120);
    const float itemY = GameObject::find("item")->position().y;
    ASSERT_TRUE(view->sceneRect().contains({540, itemY}));
    down({540, itemY});
    move({545, itemY + 4});
    up({545, itemY + 4});
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
}

TEST_F(EventSystemTest, ScrollViewMasksHitsOutsideItsViewport) {
    GameObject* view = box("view", 540, 960, 400, 200);
    auto* sv = view->addComponent<ScrollView>();
    GameObject* content = box("content", 540, 960, 400, 1000, view);
    sv->content = content;
    button("inside", 540, 960, 100, 100, content);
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
    EXPECT_EQ(h->drags, 2);
    engine.destroy(*h);  // no word to the event system: it must notice by itself
    frame();
    move({420, 500});
    up({420, 500});
    SUCCEED();
}

}  // namespace
}  // namespace lirabelle
