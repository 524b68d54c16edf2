// The desktop habits on small hand-built worlds: Escape, the back key and Return on the
// marked panels, key combinations on buttons, paste and copy in text fields, the wheel
// in horizontal and vertical views, and the tooltip's delay, place and hiding.
#include "platform/UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/DialogKeys.hpp"
#include "platform/ui/KeyShortcut.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Tooltip.hpp"
#include "platform/ui/TooltipPanel.hpp"
#include "platform/ui/TooltipWords.hpp"

#include <SDL_keycode.h>

namespace lirabelle {
namespace {

class HabitsTest : public testing::UiFixture {
protected:
    // A full-screen panel with a close button (top right) and a confirm button (bottom);
    // each press is written down.
    DialogKeys* panel(const std::string& name, bool withConfirm = true) {
        GameObject* p = box(name, 540, 960, 1080, 1920);
        Button* close = button(name + "Close", 900, 1500, p);
        auto* keys = p->addComponent<DialogKeys>();
        keys->closeButton = close;
        close->onClick.add([this, p, name] {
            presses.push_back(name + ":close");
            p->setActive(false);
        });
        if (withConfirm) {
            Button* ok = button(name + "Ok", 540, 400, p);
            keys->confirmButton = ok;
            ok->onClick.add([this, name] { presses.push_back(name + ":ok"); });
        }
        return keys;
    }
    Button* button(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        return box(name, x, y, 120, 120, parent)->addComponent<Button>();
    }
    void key(int32_t k, uint16_t mods = 0) {
        input.keyDown(k, mods);
        frame();
    }
    std::vector<std::string> presses;
};

TEST_F(HabitsTest, EscapeClosesTheTopmostPanelOnlyAndNothingWhenNoneIsOpen) {
    key(SDLK_ESCAPE);  // nothing open: nothing happens
    EXPECT_TRUE(presses.empty());

    GameObject& shop = panel("shop")->gameObject();
    GameObject& question = panel("question")->gameObject();  // drawn later: over the shop
    frame();
    key(SDLK_ESCAPE);
    EXPECT_EQ(presses, (std::vector<std::string>{"question:close"}));
    EXPECT_FALSE(question.activeSelf());
    EXPECT_TRUE(shop.activeSelf());
    key(SDLK_AC_BACK);  // the Android back key does the same
    EXPECT_EQ(presses, (std::vector<std::string>{"question:close", "shop:close"}));
    key(SDLK_ESCAPE);
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(HabitsTest, ReturnAndEnterPressTheConfirmButtonAndTheKeyIsTakenFromTheFrame) {
    panel("question");
    // Something later in the frame that also watches Escape and Return sees neither once
    // the panel took them.
    struct Watcher : Component {
        std::vector<int32_t>* seen = nullptr;
        void update() override {
            for (const KeyPress& k : Input::current()->keys()) seen->push_back(k.key);
        }
    };
    std::vector<int32_t> seen;
    GameObject::create("watcher")->addComponent<Watcher>()->seen = &seen;
    frame();
    key(SDLK_RETURN);
    key(SDLK_KP_ENTER);
    EXPECT_EQ(presses, (std::vector<std::string>{"question:ok", "question:ok"}));
    key(SDLK_ESCAPE);
    EXPECT_TRUE(seen.empty());
    key(SDLK_RETURN);  // no panel open any more: the key goes on
    EXPECT_EQ(seen, (std::vector<int32_t>{SDLK_RETURN}));
}

TEST_F(HabitsTest, APanelWithoutAConfirmButtonOrWithItsButtonCoveredIgnoresTheKey) {
    panel("message", false);
    frame();
    key(SDLK_RETURN);
    EXPECT_TRUE(presses.empty());

    panel("covered");
    box("cover", 540, 400, 300, 300);  // a picture over its confirm button
    frame();
    key(SDLK_RETURN);
    EXPECT_TRUE(presses.empty());
    GameObject::find("covered")->child("coveredOk")->getComponent<Button>()->interactable = false;
    GameObject::find("cover")->setActive(false);
    frame();
    key(SDLK_RETURN);  // not interactable
    EXPECT_TRUE(presses.empty());
}

TEST_F(HabitsTest, AnAreaAroundAMenuClosesItWhereTheMenuLeavesItFree) {
    GameObject* menu = box("menu", 540, 960, 1080, 1920, nullptr, false);
    Button* outside = box("outside", 540, 960, 1080, 1920, menu)->addComponent<Button>();
    box("card", 400, 1100, 700, 900, menu);  // over the area's centre and its upper-left quarter
    menu->addComponent<DialogKeys>()->closeButton = outside;
    outside->onClick.add([this] { presses.push_back("outside"); });
    frame();
    key(SDLK_ESCAPE);
    EXPECT_EQ(presses, (std::vector<std::string>{"outside"}));
}

TEST_F(HabitsTest, AFocusedFieldKeepsReturnAndEscapeEndsItsEditThenClosesThePanel) {
    panel("name");
    GameObject* f = box("field", 540, 960, 600, 100, GameObject::find("name"));
    auto* field = f->addComponent<TextField>();
    field->setTextWithoutNotify("Ana");
    frame();
    tap({540, 960});
    ASSERT_TRUE(field->isFocused());
    key(SDLK_RETURN);  // the one-line field's own confirm; the dialog's button is not pressed
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(presses.empty());

    field->multiLine = true;
    tap({540, 960});
    key(SDLK_END);
    key(SDLK_RETURN);  // a new line in a multi-line field
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text, "Ana\n");
    EXPECT_TRUE(presses.empty());
    key(SDLK_ESCAPE);  // the edit ends with the text it started with, and the panel closes
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "Ana");
    EXPECT_EQ(presses, (std::vector<std::string>{"name:close"}));
}

TEST_F(HabitsTest, EscapePressesTheCloseButtonAsAClickDoesSelectingIt) {
    DialogKeys* p = panel("settings");
    frame();
    key(SDLK_ESCAPE);
    EXPECT_EQ(events.selected(), p->closeButton);
}

TEST_F(HabitsTest, AKeyCombinationPressesItsButtonOnlyWhenTheButtonIsReachable) {
    Button* save = button("save", 900, 1800);
    auto* s = save->gameObject().addComponent<KeyShortcut>();
    s->keys = "Ctrl+S";
    save->onClick.add([this] { presses.push_back("save"); });
    frame();
    key(SDLK_s);  // no Ctrl
    key(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT);  // another combination
    EXPECT_TRUE(presses.empty());
    key(SDLK_s, KMOD_RCTRL);
    key(SDLK_s, KMOD_LGUI);  // the command key of a Mac keyboard
    EXPECT_EQ(presses, (std::vector<std::string>{"save", "save"}));

    panel("dialog");  // covers the whole screen, the save button too
    frame();
    key(SDLK_s, KMOD_LCTRL);
    EXPECT_EQ(presses.size(), 2u);
}

TEST(KeyShortcutTest, ReadsCombinationsAndRefusesUnknownNames) {
    struct Case {
        const char* keys;
        bool ok;
        int32_t key;
        uint16_t mods;
    };
    for (const Case& c : {Case{"Ctrl+S", true, SDLK_s, KMOD_LCTRL}, Case{"ctrl+shift+z", true, SDLK_z, KMOD_LCTRL | KMOD_LSHIFT},
                          Case{"F2", true, SDLK_F2, 0}, Case{"Alt+Return", true, SDLK_RETURN, KMOD_LALT},
                          Case{"Hyper+S", false, 0, 0}, Case{"Ctrl+", false, 0, 0}, Case{"", false, 0, 0},
                          Case{"Ctrl+NoSuchKey", false, 0, 0}}) {
        int32_t key = 0;
        uint16_t mods = 0;
        EXPECT_EQ(KeyShortcut::parse(c.keys, key, mods), c.ok) << c.keys;
        if (c.ok) {
            EXPECT_EQ(key, c.key) << c.keys;
            EXPECT_EQ(mods, c.mods) << c.keys;
        }
    }
}

// ---- The clipboard in text fields --------------------------------------------------------

class PasteTest : public testing::UiFixture {
protected:
    void SetUp() override {
        field = box("field", 540, 700, 600, 100)->addComponent<TextField>();
        field->onValueChanged.add([this] { ++changes; });
        frame();
        tap({540, 700});
        ASSERT_TRUE(field->isFocused());
    }
    void key(int32_t k, uint16_t mods = 0) {
        input.keyDown(k, mods);
        frame();
    }
    TextField* field = nullptr;
    int changes = 0;
};

TEST_F(PasteTest, PasteGoesThroughTheFieldsLimitsAndLineRule) {
    struct Case {
        const char* clip;
        int limit;
        bool multi;
        const char* expect;
    };
    for (const Case& c : {
             Case{"Luna", 0, false, "Luna"},
             Case{"Luna Sol Estrella", 8, false, "Luna Sol"},       // cut at the limit
             Case{"日本語です", 3, false, "日本語"},                   // characters, not bytes
             Case{"one\r\ntwo\nthree", 0, false, "one two three"},  // lines run on in one line
             Case{"one\r\ntwo\rthree", 0, true, "one\ntwo\nthree"},  // one break per line end
             Case{"a\tb\x01\x7f" "c", 0, false, "a bc"},             // tab a space; controls dropped
             Case{"x\xff\xc3y", 0, false, "xy"},                      // broken UTF-8 dropped
         }) {
        field->characterLimit = c.limit;
        field->multiLine = c.multi;
        field->selectAll();
        key(SDLK_DELETE);
        Clipboard::setText(c.clip);
        key(SDLK_v, KMOD_LCTRL);
        EXPECT_EQ(field->text, c.expect) << c.clip;
    }
}

TEST_F(PasteTest, ShiftInsertPastesOverTheSelectionAndCopyCutFillTheClipboard) {
    Clipboard::setText("Sol");
    key(SDLK_INSERT, KMOD_LSHIFT);
    EXPECT_EQ(field->text, "Sol");
    EXPECT_EQ(changes, 1);
    key(SDLK_a, KMOD_LCTRL);
    key(SDLK_c, KMOD_LCTRL);
    EXPECT_EQ(Clipboard::text(), "Sol");
    key(SDLK_LEFT);  // the caret at the start, nothing selected
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field->text, "SolSol");
    key(SDLK_HOME);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT, KMOD_LSHIFT);  // the "o" after the first S
    key(SDLK_x, KMOD_LCTRL);
    EXPECT_EQ(field->text, "SlSol");
    EXPECT_EQ(Clipboard::text(), "o");
    Clipboard::setText("");
    const int before = changes;
    key(SDLK_v, KMOD_LCTRL);  // nothing to paste: no change
    EXPECT_EQ(field->text, "SlSol");
    EXPECT_EQ(changes, before);
    key(SDLK_v);  // v alone is not a paste (typed letters arrive as text)
    EXPECT_EQ(field->text, "SlSol");
}

TEST_F(PasteTest, NothingIsPastedIntoAFieldThatIsNotBeingEdited) {
    tap({540, 200});
    ASSERT_FALSE(field->isFocused());
    Clipboard::setText("x");
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field->text, "");
}

// ---- The wheel ---------------------------------------------------------------------------

// A 400 x 200 strip at (540, 960) over content 1000 wide, scrolled to its left edge, and a
// 200 x 400 column at (540, 400) over content 1000 tall, at its top.
class WheelTest : public testing::UiFixture {
protected:
    void SetUp() override {
        GameObject* strip = box("strip", 540, 960, 400, 200);
        stripContent = box("stripContent", 0, 960, 1000, 200, strip);
        stripContent->rect()->pivot = {0.0f, 0.5f};
        stripContent->setPosition({340, 960, 0});
        auto* h = strip->addComponent<ScrollView>();
        h->content = stripContent;
        h->vertical = false;
        h->movementType = "Clamped";
        GameObject* column = box("column", 540, 400, 200, 400);
        columnContent = box("columnContent", 540, 0, 200, 1000, column);
        columnContent->rect()->pivot = {0.5f, 1.0f};
        columnContent->setPosition({540, 600, 0});
        auto* v = column->addComponent<ScrollView>();
        v->content = columnContent;
        v->horizontal = false;
        frame();
    }
    void wheel(float notches, Vector2 at) {
        input.wheel({0.0f, notches}, px(at));
        frame();
    }
    float left() const { return stripContent->position().x; }
    float top() const { return columnContent->position().y; }
    GameObject* stripContent = nullptr;
    GameObject* columnContent = nullptr;
};

TEST_F(WheelTest, TheOrdinaryWheelScrollsAHorizontalStripSidewaysClampedAtItsEnds) {
    wheel(-1, {540, 960});  // towards the player: further along, the content moves left
    EXPECT_NEAR(left(), 340 - 60, 1e-2);
    EXPECT_NEAR(top(), 600, 1e-2);  // the other view did not move
    wheel(-20, {540, 960});
    EXPECT_NEAR(left(), 740 - 1000, 1e-2);  // its right edge at the view's right edge
    wheel(30, {540, 960});
    EXPECT_NEAR(left(), 340, 1e-2);
}

TEST_F(WheelTest, AVerticalViewScrollsOnlyWhenThePointerIsInsideIt) {
    wheel(-2, {540, 400});
    EXPECT_NEAR(top(), 600 + 120, 1e-2);
    wheel(-2, {900, 400});  // beside it
    EXPECT_NEAR(top(), 600 + 120, 1e-2);
    EXPECT_NEAR(left(), 340, 1e-2);
    wheel(-50, {540, 400});
    EXPECT_NEAR(top(), 600 + 600, 1e-2);  // the content's bottom at the view's bottom
}

// ---- Tooltips ----------------------------------------------------------------------------

class TooltipTest : public testing::UiFixture {
protected:
    struct Words : Component, TooltipWords {
        std::string tooltipWords(const std::string& table, int slot) const override {
            return table == "T" && slot == 1 ? "Shop" : "";
        }
    };
    void SetUp() override {
        GameObject* holder = GameObject::create("Tips", canvas);
        RectTransform& r = holder->addRect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};
        tips = holder->addComponent<TooltipPanel>();
        holder->addComponent<Words>();
        GameObject* b = GameObject::create("Box", holder);
        b->addRect();
        b->setActive(false);
        tips->box = b;
        tips->label = GameObject::create("Label", b)->addComponent<Label>();
        tips->label->fontSize = 30;
        shop = tip("shop", 540, 960, "T", 1, "");
        plain = tip("plain", 540, 600, "", 0, "Close");
        frame();
    }
    Tooltip* tip(const std::string& name, float x, float y, const char* table, int slot, const char* text) {
        GameObject* o = box(name, x, y, 120, 120);
        o->addComponent<Button>();
        auto* t = o->addComponent<Tooltip>();
        t->table = table;
        t->slot = slot;
        t->text = text;
        return t;
    }
    void hover(Vector2 at) {
        input.hover(px(at));
        frame();
    }
    void rest(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    TooltipPanel* tips = nullptr;
    Tooltip* shop = nullptr;
    Tooltip* plain = nullptr;
};

TEST_F(TooltipTest, ShowsAfterHalfASecondAtRestWithTheTablesWords) {
    hover({540, 960});
    rest(0.3);
    EXPECT_EQ(tips->shown(), nullptr);
    EXPECT_FALSE(tips->box->activeSelf());
    rest(0.25);
    ASSERT_EQ(tips->shown(), shop);
    EXPECT_TRUE(tips->box->activeSelf());
    EXPECT_EQ(tips->label->text, "Shop");
    // Below and right of the pointer.
    const Rect r = tips->box->sceneRect();
    EXPECT_GT(r.x, 540);
    EXPECT_LT(r.y + r.h, 960);
}

TEST_F(TooltipTest, MovingRestartsTheWaitAndATipWithoutATableShowsItsOwnWords) {
    hover({540, 960});
    rest(0.4);
    hover({520, 940});  // still on the button, but moving
    rest(0.4);
    EXPECT_EQ(tips->shown(), nullptr);
    rest(0.15);
    EXPECT_EQ(tips->shown(), shop);
    hover({540, 600});
    EXPECT_EQ(tips->shown(), nullptr);  // another object: the wait starts again
    rest(0.5);
    EXPECT_EQ(tips->shown(), plain);
    EXPECT_EQ(tips->label->text, "Close");
}

TEST_F(TooltipTest, GoesWhenThePointerLeavesPressesOrLeavesTheWindow) {
    hover({540, 960});
    rest(0.6);
    ASSERT_EQ(tips->shown(), shop);
    hover({100, 100});  // onto nothing
    EXPECT_EQ(tips->shown(), nullptr);
    EXPECT_FALSE(tips->box->activeSelf());

    hover({540, 960});
    rest(0.6);
    ASSERT_EQ(tips->shown(), shop);
    tap({540, 960});  // a press hides it, and it stays hidden while the pointer stays
    EXPECT_EQ(tips->shown(), nullptr);
    rest(1.0);
    EXPECT_EQ(tips->shown(), nullptr);

    hover({540, 600});
    rest(0.6);
    ASSERT_EQ(tips->shown(), plain);
    input.hoverLeave();
    frame();
    EXPECT_EQ(tips->shown(), nullptr);
}

TEST_F(TooltipTest, GoesWithItsButton) {
    hover({540, 960});
    rest(0.6);
    ASSERT_EQ(tips->shown(), shop);
    shop->gameObject().setActive(false);
    frame();
    EXPECT_EQ(tips->shown(), nullptr);
    EXPECT_FALSE(tips->box->activeSelf());
}

TEST(TooltipPlaceTest, TheBoxStaysInsideThePanel) {
    const Vector2 panel{1080, 1920}, size{300, 80}, offset{24, -44};
    const float m = 8;
    struct Case {
        Vector2 pointer, expect;
    };
    for (const Case& c : {
             Case{{500, 1000}, {524, 956}},       // room everywhere: offset from the pointer
             Case{{1000, 1000}, {772, 956}},      // at the right edge: pulled left
             Case{{500, 60}, {524, 184}},         // no room below: above the pointer
             Case{{1070, 20}, {772, 144}},        // the bottom-right corner
             Case{{10, 1915}, {34, 1871}},        // the top-left corner: offset already inside
             Case{{-50, 1000}, {8, 956}},         // a pointer off the left edge
         }) {
        const Vector2 at = TooltipPanel::placeBox(c.pointer, size, panel, offset, m);
        EXPECT_NEAR(at.x, c.expect.x, 1e-3) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(at.y, c.expect.y, 1e-3) << c.pointer.x << "," << c.pointer.y;
        EXPECT_GE(at.x, m);
        EXPECT_LE(at.x + size.x, panel.x - m);
        EXPECT_GE(at.y - size.y, m);
        EXPECT_LE(at.y, panel.y - m);
    }
}

TEST(TooltipPlaceTest, WideGlyphsTakeAWholeEm) {
    EXPECT_FLOAT_EQ(TooltipPanel::estimateWidth("設定", 30), 60.0f);
    EXPECT_FLOAT_EQ(TooltipPanel::estimateWidth("Aa", 30), 0.7f * 30 + 0.55f * 30);
    EXPECT_GT(TooltipPanel::estimateWidth("Настройки", 30), TooltipPanel::estimateWidth("Menu", 30));
}

}  // namespace
}  // namespace lirabelle
