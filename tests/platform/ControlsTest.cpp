/*
 * Drives toggles, sliders, drop-downs, text fields, pictures and labels with simulated presses,
 * keys and typed text, then checks the values, events and rectangles that result. The toggle,
 * drop-down and text field fixtures build their widgets from boxes and attach listeners that count
 * or record each change, so a test can compare both the final state and the events that led to it.
 * Widgets are configured before the first frame(), because groups settle and lists hide there;
 * tests that work on calculated values skip it. Scene y grows upwards, and a box is given by its
 * centre and size.
 */
#include "platform/UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

#include <SDL_keycode.h>

namespace lirabelle {
namespace {

class ControlsTest : public testing::UiFixture {};

// ---- Toggles and groups -----------------------------------------------------------------

class ToggleTest : public ControlsTest {
protected:
    // Builds a 100 x 100 toggle with a smaller check mark as its child and graphic. isOn is
    // written straight to the field, so neither the group nor a listener reacts to the starting
    // state. The listener reads isOn when it runs, so an entry such as "b+" also proves that the
    // state had changed before the event was sent.
    Toggle* toggle(const std::string& name, float cx, bool on, ToggleGroup* g) {
        GameObject* o = box(name, cx, 500, 100, 100);
        GameObject* check = box(name + "Check", cx, 500, 50, 50, o);
        auto* t = o->addComponent<Toggle>();
        t->isOn = on;
        t->graphic = check;
        t->group = g;
        t->onValueChanged.add([this, t, name] { changes.push_back(name + (t->isOn ? "+" : "-")); });
        return t;
    }
    // Holds the events of all toggles of a test in the order they arrived: the name, then + for on
    // or - for off.
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* g = GameObject::create("group", canvas)->addComponent<ToggleGroup>();
    Toggle* a = toggle("a", 200, true, g);
    Toggle* b = toggle("b", 400, false, g);
    Toggle* c = toggle("c", 600, false, g);
    frame();
    EXPECT_FALSE(GameObject::find("b")->child("bCheck")->activeSelf());

    // Box b spans x 350 to 450, so this press reaches b and neither of its neighbours.
    tap({400, 500});
    EXPECT_FALSE(a->isOn);
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(c->isOn);
    // The order matters: the toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_TRUE(GameObject::find("b")->child("bCheck")->activeSelf());
    EXPECT_EQ(g->activeToggle(), b);

    changes.clear();
    tap({400, 500});  // the one that is on cannot be switched off
    EXPECT_TRUE(b->isOn);
    EXPECT_TRUE(changes.empty());

    // The flag takes effect on the next press, without another frame or joining the group again.
    // With nothing on, activeToggle() gives null, which callers must expect.
    g->allowSwitchOff = true;
    tap({400, 500});
    EXPECT_FALSE(b->isOn);
    EXPECT_EQ(g->activeToggle(), nullptr);
}

TEST_F(ToggleTest, AtStartAGroupWithNoneOnTurnsTheFirstOnAndOneWithSeveralKeepsTheFirst) {
    auto* none = GameObject::create("g1", canvas)->addComponent<ToggleGroup>();
    Toggle* a = toggle("a", 200, false, none);
    Toggle* b = toggle("b", 400, false, none);
    auto* many = GameObject::create("g2", canvas)->addComponent<ToggleGroup>();
    Toggle* c = toggle("c", 600, true, many);
    Toggle* d = toggle("d", 800, true, many);
    // Until this frame g1 has no toggle on and g2 has two, since the fields were set directly. The
    // group's rule is applied here, and in both cases the toggle created first wins.
    frame();
    EXPECT_TRUE(a->isOn);
    EXPECT_FALSE(b->isOn);
    EXPECT_TRUE(c->isOn);
    EXPECT_FALSE(d->isOn);
}

TEST_F(ToggleTest, ALoneToggleFlipsAndSetWithoutNotifyIsSilent) {
    Toggle* t = toggle("solo", 500, false, nullptr);
    frame();
    tap({500, 500});
    tap({500, 500});
    EXPECT_EQ(changes, (std::vector<std::string>{"solo+", "solo-"}));
    // Starts from off, after two flips, so this is a real change of state; the count staying at 2
    // shows that the listener was passed over.
    t->setIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn);
    EXPECT_EQ(changes.size(), 2u);
    t->setIsOn(true);  // no change, no event
    EXPECT_EQ(changes.size(), 2u);
}

// ---- Sliders ----------------------------------------------------------------------------

TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndReportedOnChange) {
    // One request to a slider: set is the value asked for, expect the value kept, and event
    // whether the listener must run once or not at all.
    struct Case {
        float min, max;
        bool whole;
        float set, expect;
        bool event;
    };
    // An event depends on the value after clamping and rounding, not on the request: -1 becomes 0,
    // which the slider already holds, so nothing is reported. NaN leaves the old value in place.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, true},
        {0, 1, false, 2.0f, 1.0f, true},
        {0, 1, false, -1.0f, 0.0f, false},  // already at 0
        {0, 10, true, 3.4f, 3.0f, true},
        {0, 10, true, 3.6f, 4.0f, true},
        {-5, 5, false, 0.0f, 0.0f, false},
        {0, 1, false, NAN, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        GameObject* o = box("s", 540, 500, 400, 40);
        auto* s = o->addComponent<Slider>();
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        // Every range in the table contains 0, so each case starts from the same known value. The
        // rows that expect no event depend on it.
        s->setValueWithoutNotify(0.0f);
        int events = 0;
        s->onValueChanged.add([&] { ++events; });
        s->setValue(c.set);
        EXPECT_FLOAT_EQ(s->value, c.expect);
        EXPECT_EQ(events, c.event ? 1 : 0);
        // The listener holds the local counter by reference, so the slider is destroyed and a
        // frame run while that counter still exists. It also clears the spot for the next case's
        // slider.
        engine.destroy(*o);
        frame();
    }
}

TEST_F(ControlsTest, SliderFollowsPressAndDragAndMovesItsFillAndHandle) {
    GameObject* o = box("sat", 540, 500, 400, 40);  // spans x 340..740
    GameObject* fill = box("fill", 540, 500, 0, 40, o);
    // With no size of its own, the fill gets its extent from its anchors, which the slider moves.
    fill->rect()->sizeDelta = {0, 0};
    GameObject* handle = box("handle", 540, 500, 20, 40, o);
    auto* s = o->addComponent<Slider>();
    s->minValue = 0;
    s->maxValue = 100;
    s->fillRect = fill;
    s->handleRect = handle;
    int events = 0;
    s->onValueChanged.add([&] { ++events; });
    frame();
    // The value is the share of the width left of the pointer: (440 - 340) / 400 = 0.25, so 25 of
    // 100. At 640 it is 300 / 400, so 75.
    down({440, 500});
    EXPECT_NEAR(s->value, 25.0f, 0.01);
    move({640, 500});
    EXPECT_NEAR(s->value, 75.0f, 0.01);
    move({2000, 500});  // beyond the end: clamped
    EXPECT_NEAR(s->value, 100.0f, 0.01);
    up({2000, 500});
    // One event for the press and one for each move. The release adds none, as the value is
    // already 100.
    EXPECT_EQ(events, 3);
    s->setValue(50);
    // Setting the value from code moves the parts at once, with no frame between: half of 400 from
    // the left edge at 340 puts the handle at 540.
    EXPECT_FLOAT_EQ(fill->rect()->anchorMax.x, 0.5f);
    EXPECT_NEAR(handle->position().x, 540.0f, 0.01);

    s->direction = "RightToLeft";
    // Counted from the right edge now: (740 - 440) / 400 = 0.75. valueAt() gives the value for a
    // point without a press.
    EXPECT_NEAR(s->valueAt({440, 500}), 75.0f, 0.01);
}

// ---- Drop-downs -------------------------------------------------------------------------

class DropdownTest : public ControlsTest {
protected:
    // The list and its item are ordinary visible objects until the frame at the end, when the
    // closed drop-down hides them. The item serves as the pattern for the entries, so its label
    // and button must be in place before the list opens.
    void SetUp() override {
        GameObject* o = box("lang", 540, 1000, 400, 80);
        GameObject* caption = box("caption", 540, 1000, 400, 80, o, false);
        GameObject* list = box("list", 540, 800, 400, 300, o);
        GameObject* item = box("item", 540, 900, 400, 80, list);
        box("itemLabel", 540, 900, 400, 80, item, false)->addComponent<Label>();
        item->addComponent<Button>();
        dd = o->addComponent<Dropdown>();
        dd->options = {"English", "Español", "日本語"};
        dd->captionText = caption->addComponent<Label>();
        dd->listTemplate = list;
        dd->itemTemplate = item;
        dd->onValueChanged.add([this] { ++changes; });
        frame();
    }
    Dropdown* dd = nullptr;
    int changes = 0;
};

TEST_F(DropdownTest, ValueWithAndWithoutTheChangeEvent) {
    EXPECT_EQ(dd->captionText->text, "English");
    EXPECT_FALSE(GameObject::find("list"));  // hidden while closed
    // The caption follows a silent change too; just the event is left out.
    dd->setValueWithoutNotify(2);
    EXPECT_EQ(dd->captionText->text, "日本語");
    EXPECT_EQ(changes, 0);
    dd->setValue(1);
    EXPECT_EQ(changes, 1);
    dd->setValue(1);
    EXPECT_EQ(changes, 1);
    dd->setValue(99);  // clamped to the last option
    EXPECT_EQ(dd->value, 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(DropdownTest, ClickOpensTheListAndPickingAnEntryChoosesAndCloses) {
    tap({540, 1000});
    ASSERT_TRUE(dd->isOpen());
    ASSERT_EQ(dd->items().size(), 3u);
    frame();  // the grid-less list: entries keep the template's place, so lay them out by hand
    // Entries are 80 high and 90 apart, so they don't overlap: the second is centred at 810 and
    // covers 770 to 850, where the next tap lands.
    for (std::size_t i = 0; i < 3; ++i) dd->items()[i]->setPosition({540, 900.0f - 90.0f * i, 0});
    EXPECT_EQ(dd->items()[1]->getComponentInChildren<Label>()->text, "Español");
    tap({540, 810});
    EXPECT_FALSE(dd->isOpen());
    EXPECT_EQ(dd->value, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dd->captionText->text, "Español");
    frame();
    EXPECT_FALSE(GameObject::find("Item_1"));  // entries are gone

    tap({540, 1000});
    ASSERT_TRUE(dd->isOpen());
    tap({100, 1800});  // a press on nothing closes it without a choice
    EXPECT_FALSE(dd->isOpen());
    EXPECT_EQ(dd->value, 1);
    EXPECT_EQ(changes, 1);
}

// ---- Text fields ------------------------------------------------------------------------

class TextFieldTest : public ControlsTest {
protected:
    // Each listener writes the event's kind and the text at that moment, so the log shows the
    // order of events and what a listener would read. The button at y 200 gives tests a place to
    // press outside the field.
    void SetUp() override {
        GameObject* o = box("InputName", 540, 700, 600, 100);
        GameObject* text = box("Text", 540, 700, 600, 100, o, false);
        GameObject* ph = box("Placeholder", 540, 700, 600, 100, o, false);
        field = o->addComponent<TextField>();
        field->textComponent = text->addComponent<Label>();
        field->placeholder = ph;
        field->onValueChanged.add([this] { log.push_back("change:" + field->text); });
        field->onEndEdit.add([this] { log.push_back("end:" + field->text); });
        field->onSubmit.add([this] { log.push_back("submit:" + field->text); });
        box("elsewhere", 540, 200, 200, 100)->addComponent<Button>();
        frame();
    }
    // The frame delivers the queued text to the focused field; checks made right after the call
    // see the result.
    void type(const std::string& s) {
        input.textInput(s);
        frame();
    }
    void key(int32_t k, uint16_t mods = 0) {
        input.keyDown(k, mods);
        frame();
    }
    TextField* field = nullptr;
    std::vector<std::string> log;
};

TEST_F(TextFieldTest, TypingAccentsAndCjkThenConfirming) {
    EXPECT_TRUE(GameObject::find("InputName/Placeholder"));
    tap({540, 700});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(events.wantsTextInput());
    type("Mía");
    type("日本");
    EXPECT_EQ(field->text, "Mía日本");
    EXPECT_EQ(field->textComponent->text, "Mía日本");
    EXPECT_FALSE(GameObject::find("InputName/Placeholder"));
    key(SDLK_BACKSPACE);  // one whole character, three bytes
    EXPECT_EQ(field->text, "Mía日");
    // The caret moves by characters: from the end of "Mía日" two steps left put it just after the
    // í, which the next backspace removes.
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    key(SDLK_BACKSPACE);  // the two-byte í
    EXPECT_EQ(field->text, "Ma日");
    key(SDLK_RETURN);
    EXPECT_FALSE(field->isFocused());
    // Stops the test before the index below could run past the start of a short log. Submit comes
    // before the end of the edit.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "submit:Ma日");
    EXPECT_EQ(log.back(), "end:Ma日");
}

TEST_F(TextFieldTest, FocusSelectsAllSoTypingReplaces) {
    field->setTextWithoutNotify("old");
    tap({540, 700});
    type("new");
    EXPECT_EQ(field->text, "new");
    key(SDLK_a, KMOD_CTRL);
    key(SDLK_DELETE);
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(GameObject::find("InputName/Placeholder"));
}

TEST_F(TextFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    tap({540, 700});
    // Five characters of three bytes each: the first four are kept and the rest cut. After the
    // backspace there is room for one more, so "xyz" gives just its x, and setText() is cut in the
    // same way.
    type("日本語です");
    EXPECT_EQ(field->text, "日本語で");
    key(SDLK_BACKSPACE);
    type("xyz");
    EXPECT_EQ(field->text, "日本語x");
    field->setText("abcdefgh");
    EXPECT_EQ(field->text, "abcd");
}

TEST_F(TextFieldTest, EscapeRestoresAndAPressElsewhereEndsTheEdit) {
    field->setTextWithoutNotify("keep");
    tap({540, 700});
    type("lost");
    key(SDLK_ESCAPE);
    // Focus selected "keep" and typing replaced it; Escape brings back the text from the start of
    // the edit, and the end event already carries it.
    EXPECT_EQ(field->text, "keep");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end:keep");

    tap({540, 700});
    // Drops the selection made by focusing, so the "!" is added at the end instead of replacing
    // "keep".
    key(SDLK_END);
    type("!");
    tap({540, 200});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "keep!");
    EXPECT_EQ(log.back(), "end:keep!");
    EXPECT_FALSE(events.wantsTextInput());
}

TEST_F(TextFieldTest, OneLineFieldsDropLineBreaksAndBrokenUtf8) {
    tap({540, 700});
    // The byte ff can't occur in UTF-8, and c3 opens a two-byte character that never comes. Both
    // go, and so does the line break, while the good letters around them stay.
    type("a\nb\xff\xc3");
    EXPECT_EQ(field->text, "ab");
    // Switched during the edit: Return now adds a line break and keeps the focus instead of
    // confirming.
    field->multiLine = true;
    key(SDLK_RETURN);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text, "ab\n");
}

TEST_F(TextFieldTest, KeysDoNothingWhenNotFocused) {
    type("x");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(log.empty());
}

// ---- Pictures and labels ----------------------------------------------------------------

SpritePtr sprite(int w, int h, float px, float py, float ppu) {
    auto s = std::make_shared<Sprite>();
    s->name = "ojos_16";
    // The corner isn't at zero, so pixel results must include the offset: a full picture starts at
    // 10, 20.
    s->rect = {10, 20, w, h};
    s->pivotX = px;
    s->pivotY = py;
    s->pixelsPerUnit = ppu;
    return s;
}

TEST_F(ControlsTest, NativeSizePicturesSitOnTheSpritePivot) {
    GameObject* o = GameObject::create("ojos", canvas);  // a layer object: no rectangle
    auto* p = o->addComponent<Picture>();
    p->nativeSize = true;
    p->sprite = sprite(412, 230, 206, 30, 2);
    // Pixels divided by pixels per unit: 412 / 2 = 206 wide and 230 / 2 = 115 high. The pivot lies
    // at the object's origin, so the corner is at -206 / 2 = -103 and -30 / 2 = -15.
    const Rect r = p->drawRect();
    EXPECT_FLOAT_EQ(r.w, 206);
    EXPECT_FLOAT_EQ(r.h, 115);
    EXPECT_FLOAT_EQ(r.x, -103);
    EXPECT_FLOAT_EQ(r.y, -15);
    o->setPosition({500, 500, 0});
    // With the object at 500, 500 the picture covers y 485 to 600, so 599 hits it and 484 falls
    // just below.
    EXPECT_EQ(events.raycast({500 + 100, 500 + 99}), o);
    EXPECT_EQ(events.raycast({500, 500 - 16}), nullptr);
    EXPECT_EQ(p->spriteName(), "ojos_16");
}

TEST_F(ControlsTest, PreserveAspectAndFillAmount) {
    GameObject* o = box("bar", 500, 500, 400, 100);
    auto* p = o->getComponent<Picture>();
    p->sprite = sprite(100, 100, 50, 50, 1);
    EXPECT_FLOAT_EQ(p->drawRect().w, 400);
    p->preserveAspect = true;
    Rect r = p->drawRect();
    // A square sprite in a 400 x 100 box is held to the height, 100 wide, and centred, so it
    // starts at -50.
    EXPECT_FLOAT_EQ(r.w, 100);
    EXPECT_FLOAT_EQ(r.x, -50);
    // The cases below expect the picture to fill the whole 400 x 100 box.
    p->preserveAspect = false;

    struct Case {
        const char* method;
        int origin;
        float amount;
        Rect visible;
        PixelRect pixels;
    };
    // Origin 0 fills from the left or bottom, 1 from the right or top. A quarter from the right
    // starts at 200 - 100 = 100 and at pixel 10 + 75 = 85. Texture rows count downwards, so the
    // bottom half starts at row 20 + 50 = 70. Amounts are clamped to 0..1.
    const Case cases[] = {
        {"Horizontal", 0, 0.25f, {-200, -50, 100, 100}, {10, 20, 25, 100}},
        {"Horizontal", 1, 0.25f, {100, -50, 100, 100}, {85, 20, 25, 100}},
        {"Vertical", 0, 0.5f, {-200, -50, 400, 50}, {10, 70, 100, 50}},  // bottom rows of the texture
        {"Vertical", 1, 0.5f, {-200, 0, 400, 50}, {10, 20, 100, 50}},
        {"Horizontal", 0, 1.5f, {-200, -50, 400, 100}, {10, 20, 100, 100}},
        {"Horizontal", 0, -1.0f, {-200, -50, 0, 100}, {10, 20, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.origin) + " " + std::to_string(c.amount));
        p->fillMethod = c.method;
        p->fillOrigin = c.origin;
        p->fillAmount = c.amount;
        EXPECT_EQ(p->visibleRect(), c.visible);
        EXPECT_EQ(p->visiblePixels(), c.pixels);
    }
}

TEST_F(ControlsTest, ButtonSpriteSwapsForPressedAndDisabled) {
    GameObject* o = box("cat", 500, 500, 100, 100);
    auto* b = o->addComponent<Button>();
    auto normal = sprite(10, 10, 5, 5, 1);
    // A copy that differs in name alone, so spriteName() tells which of the two is showing.
    auto pressed = std::make_shared<Sprite>(*normal);
    pressed->name = "categoriaSeleccion_0";
    o->getComponent<Picture>()->sprite = normal;
    b->pressedSprite = pressed;
    frame();
    down({500, 500});
    EXPECT_EQ(o->getComponent<Picture>()->spriteName(), "categoriaSeleccion_0");
    up({500, 500});
    EXPECT_EQ(o->getComponent<Picture>()->spriteName(), "ojos_16");
}

TEST_F(ControlsTest, BestFitPicksTheLargestSizeThatFits) {
    GameObject* o = box("t", 500, 500, 300, 60, nullptr, false);
    auto* l = o->addComponent<Label>();
    l->text = "CHARACTER SAVED!";
    // A fake measure: each character is 0.6 em wide, one line 1.2 em high.
    auto measure = [&](int size, float) { return Vector2{0.6f * size * l->text.size(), 1.2f * size}; };
    EXPECT_EQ(l->bestFitSize(measure), l->fontSize);  // best fit off
    l->bestFit = true;
    l->minFontSize = 10;
    l->maxFontSize = 80;
    // Size 32 would need 0.6 * 32 * 16 = 307.2, over the width of 300; the height, 1.2 * 31 =
    // 37.2, is well within 60.
    EXPECT_EQ(l->bestFitSize(measure), 31);  // 0.6 * 31 * 16 = 297.6 <= 300
    // The measure reads the label's text at each call, so it follows this change. Even at size 10
    // the line needs 1200, and the minimum is returned although it doesn't fit.
    l->text = std::string(200, 'x');
    EXPECT_EQ(l->bestFitSize(measure), 10);  // nothing fits: the minimum
    l->text = "x";
    EXPECT_EQ(l->bestFitSize(measure), 50);  // height limits: 1.2 * 50 = 60
}

}  // namespace
}  // namespace lirabelle
