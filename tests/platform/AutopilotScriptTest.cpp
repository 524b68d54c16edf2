/*
 * Feeds script text to AutopilotScript::parse and checks the lines or errors that come back,
 * without running a command. Most tests go through a helper that demands exactly one good line,
 * then look at the fields its command fills. Names are also parsed on their own with parseName,
 * and stored values with prefValue, which takes the kind and text that a set-pref line left
 * behind. The last test covers refusals, which must carry the number of the faulty line.
 */
#include "platform/autopilot/AutopilotScript.hpp"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace lirabelle {
namespace {

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed parse the caller gets a default line, so its own checks fail instead of the
// access going out of bounds.
ScriptLine one(const std::string& text) {
    auto s = AutopilotScript::parse(text);
    EXPECT_TRUE(s.ok()) << (s.errors().empty() ? "" : s.errors()[0].message);
    EXPECT_EQ(s.lines().size(), 1u);
    return s.lines().empty() ? ScriptLine{} : s.lines()[0];
}

// The command can depend on the arguments as well as the word: tap with a name gives Tap, with two
// numbers TapPoint. Hover and wheel keep one command for both forms and tell them apart by their
// fields.
TEST(AutopilotScriptTest, EveryCommandParses) {
    struct Case {
        const char* text;
        ScriptCommand command;
    };
    const Case cases[] = {
        {"tap btnSave", ScriptCommand::Tap},
        {"tap 540 960", ScriptCommand::TapPoint},
        {"tap-action ControlJuego.cambioMenu save", ScriptCommand::TapAction},
        {"drag sticker 100 -50", ScriptCommand::Drag},
        {"drag-to sticker borrar1.1 5", ScriptCommand::DragTo},
        {"type InputName Mia", ScriptCommand::Type},
        {"text Mia", ScriptCommand::TypeFocused},
        {"slide sat 0.5", ScriptCommand::Slide},
        {"toggle t1 on", ScriptCommand::Toggle},
        {"select dd 2", ScriptCommand::Select},
        {"key Ctrl+Z", ScriptCommand::Key},
        {"wait 1.5", ScriptCommand::Wait},
        {"frames 3", ScriptCommand::Frames},
        {"clock 2024-02-29T23:59:00", ScriptCommand::ClockSet},
        {"clock +24", ScriptCommand::ClockAdvance},
        {"permission gallery denied", ScriptCommand::Permission},
        {"pick photo.jpg", ScriptCommand::Pick},
        {"drop Luna.lirabelle", ScriptCommand::Drop},
        {"ads nofill", ScriptCommand::Ads},
        {"restart", ScriptCommand::Restart},
        {"shot out.png", ScriptCommand::Shot},
        {"dump tree.json", ScriptCommand::Dump},
        {"expect-active panel", ScriptCommand::ExpectActive},
        {"expect-inactive panel", ScriptCommand::ExpectInactive},
        {"expect-text texto1 CHARACTER SAVED!", ScriptCommand::ExpectText},
        {"expect-sprite ojos ojos_16", ScriptCommand::ExpectSprite},
        {"expect-tint ojos 255 0 128 255", ScriptCommand::ExpectTint},
        {"expect-pref monedas 100", ScriptCommand::ExpectPref},
        {"expect-log medidas de la pantalla", ScriptCommand::ExpectLog},
        {"expect-no-pref drags_escena", ScriptCommand::ExpectNoPref},
        {"expect-tagged dragable 2", ScriptCommand::ExpectTagged},
        {"expect-file gallery capture0.JPG 1080x1920", ScriptCommand::ExpectFile},
        {"set-pref fotosPersonajes int 3", ScriptCommand::SetPref},
        {"delete-pref fondo_escena", ScriptCommand::DeletePref},
        {"hover btnTienda", ScriptCommand::Hover},
        {"hover 540 960", ScriptCommand::Hover},
        {"wheel Categorias -3", ScriptCommand::Wheel},
        {"wheel 540 960 2.5", ScriptCommand::Wheel},
        {"clipboard Mia", ScriptCommand::Clipboard},
        {"window 1920x1080", ScriptCommand::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(one(c.text).command, c.command);
    }
}

TEST(AutopilotScriptTest, ArgumentsAndTexts) {
    // Both spaces before the argument are dropped here, whereas the text commands below drop one
    // space and keep the rest.
    auto act = one("tap-action ControlJuego.cambioMenu  save game");
    EXPECT_EQ(act.component, "ControlJuego");
    EXPECT_EQ(act.operation, "cambioMenu");
    ASSERT_TRUE(act.argument);
    EXPECT_EQ(*act.argument, "save game");
    // No argument is kept distinct from an empty one: the optional holds nothing.
    EXPECT_FALSE(one("tap-action ControlJuego.cerrar").argument.has_value());

    auto type = one("type @ControlJuego.inputNombre Mía  la 日本");
    EXPECT_EQ(type.text, "Mía  la 日本");
    EXPECT_EQ(one("type field").text, "");  // clears the field
    // Texts run to the end of the line, trailing spaces and tabs included.
    EXPECT_EQ(one("type field  Mia  ").text, " Mia  ");
    // The carriage return of a Windows line end is cut off, but the tab before it belongs to the
    // text and stays.
    EXPECT_EQ(one("?type field Mia\t\r").text, "Mia\t");
    EXPECT_EQ(one("text  a b ").text, " a b ");
    EXPECT_EQ(one("expect-text texto1 Mia ").text, "Mia ");
    EXPECT_EQ(one("expect-pref nombre Mia ").text, "Mia ");

    // The script holds a backslash and an n, two characters, which the parser turns into one line
    // break.
    EXPECT_EQ(one("expect-text texto1 one\\ntwo").text, "one\ntwo");
    auto drag = one("drag a 10 -20.5");
    // Ten is the step count when the line gives none, for drag and drag-to alike.
    EXPECT_EQ(drag.count, 10);
    EXPECT_DOUBLE_EQ(drag.y, -20.5);
    EXPECT_EQ(one("drag-to a b").count, 10);
    const ScriptLine ventana = one("window 2400x1080");
    EXPECT_EQ(ventana.width, 2400);
    EXPECT_EQ(ventana.height, 1080);
    auto key = one("key Ctrl+Shift+z");
    EXPECT_EQ(key.keyCode, SDLK_z);
    // KMOD_CTRL covers the left and right key bits together, so this equality needs both to be
    // set; the same goes for Shift.
    EXPECT_EQ(key.keyModifiers & KMOD_CTRL, KMOD_CTRL);
    EXPECT_EQ(key.keyModifiers & KMOD_SHIFT, KMOD_SHIFT);
    EXPECT_EQ(one("key BackSpace").keyCode, SDLK_BACKSPACE);
    EXPECT_EQ(one("key Escape").keyCode, SDLK_ESCAPE);
    auto file = one("expect-file data Mia.JPG 256x128");
    EXPECT_EQ(file.width, 256);
    EXPECT_EQ(file.height, 128);
    // A width of 0 means that the line asked for no particular size.
    EXPECT_EQ(one("expect-file data a.txt").width, 0);
    EXPECT_DOUBLE_EQ(one("clock +1.5").x, 1.5);
    EXPECT_TRUE(one("pick cancel").flag);
    EXPECT_EQ(one("drop mi personaje.lirabelle").text, "mi personaje.lirabelle");
    // The key of a preference is kept in component, the field that holds the component's name in a
    // tap-action.
    auto pref = one("expect-pref personajes <string>Mia</string>");
    EXPECT_EQ(pref.component, "personajes");
    EXPECT_EQ(pref.text, "<string>Mia</string>");
    // For hover the flag marks the point form. For wheel the flag stands for shift, so there an
    // empty name marks the point form.
    auto hover = one("hover 100 200.5");
    EXPECT_TRUE(hover.flag);
    EXPECT_DOUBLE_EQ(hover.y, 200.5);
    EXPECT_FALSE(one("hover btnTienda").flag);
    auto wheel = one("wheel 10 20 -1.5");
    EXPECT_TRUE(wheel.name.empty());
    EXPECT_DOUBLE_EQ(wheel.x, 10);
    EXPECT_DOUBLE_EQ(wheel.dy, -1.5);
    auto named = one("wheel Categorias 0.5");
    EXPECT_EQ(named.name.text, "Categorias");
    EXPECT_DOUBLE_EQ(named.dy, 0.5);
    EXPECT_EQ(one("clipboard  Mia y\\nSol ").text, " Mia y\nSol ");  // the rest of the line, \n a break
    EXPECT_EQ(one("clipboard").text, "");                             // an empty clipboard
}

// A set-pref value is what follows KIND and its one space, exactly: a damaged stored text
// is often empty, cut off or padded, and numbers written as the store would hold them.
TEST(AutopilotScriptTest, SetPrefTakesTheValueAsWrittenInItsKind) {
    using V = AutopilotScript::PrefValue;
    struct Case {
        const char* line;
        const char* key;
        const char* kind;
        V value;
    };
    // One space after the kind is the separator and the rest is value: three spaces before 1,5
    // leave two in the text. The kind is free of what the key usually holds, and a float value is
    // kept as a double, so 3.5e38 is accepted although it is beyond the range of a 32-bit float.
    const Case cases[] = {
        {"set-pref personajes text <ArrayOfString><string>Mi", "personajes", "text", V(std::string("<ArrayOfString><string>Mi"))},
        {"set-pref personajes text", "personajes", "text", V(std::string())},
        {"set-pref personajes text ", "personajes", "text", V(std::string())},
        {"set-pref fondo_escena text   1,5 ", "fondo_escena", "text", V(std::string("  1,5 "))},
        {"set-pref personajes int 7", "personajes", "int", V(std::int64_t{7})},
        {"set-pref n int -9223372036854775808", "n", "int", V(std::int64_t{INT64_MIN})},
        {"set-pref n float 3.5e38", "n", "float", V(3.5e38)},
        {"set-pref n float -Infinity", "n", "float", V(-HUGE_VAL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptLine l = one(c.line);
        EXPECT_EQ(l.command, ScriptCommand::SetPref);
        EXPECT_EQ(l.component, c.key);
        EXPECT_EQ(l.operation, c.kind);
        // The line keeps kind and text as written and prefValue converts them. The comparison
        // covers the type held as well as the value, so an integer 7 would not match a double 7.0.
        EXPECT_EQ(AutopilotScript::prefValue(l.operation, l.text), c.value);
    }
    // NaN is unequal to itself, so it cannot be a row in the table and is checked with isnan.
    const auto nan = AutopilotScript::prefValue("float", "nan");
    ASSERT_TRUE(nan && std::holds_alternative<double>(*nan));
    EXPECT_TRUE(std::isnan(std::get<double>(*nan)));
    EXPECT_EQ(one("delete-pref personajes").component, "personajes");
}

TEST(AutopilotScriptTest, CommentsBlankLinesAndOptionalLinesKeepTheirNumbers) {
    auto s = AutopilotScript::parse("# a comment\n\n  tap a\r\n? tap-action ControlJuego.cerrar\n?expect-active b\n");
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.lines().size(), 3u);
    EXPECT_EQ(s.lines()[0].number, 3);
    EXPECT_FALSE(s.lines()[0].optional);
    EXPECT_EQ(s.lines()[1].number, 4);
    EXPECT_TRUE(s.lines()[1].optional);
    EXPECT_TRUE(s.lines()[2].optional);
    EXPECT_EQ(s.lines()[2].command, ScriptCommand::ExpectActive);
}

TEST(AutopilotScriptTest, NameForms) {
    auto plain = AutopilotScript::parseName("borrar1.1");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->steps.size(), 1u);
    // Without a leading @ the dot is part of the object's name and does not split off a field. An
    // index of -1 means that none was given.
    EXPECT_EQ(plain->steps[0], (NameStep{false, "borrar1.1", "", -1}));

    auto path = AutopilotScript::parseName("@PNGUploader.infoGuardado/texto1");
    ASSERT_TRUE(path);
    ASSERT_EQ(path->steps.size(), 2u);
    EXPECT_EQ(path->steps[0], (NameStep{true, "PNGUploader", "infoGuardado", -1}));
    EXPECT_EQ(path->steps[1], (NameStep{false, "texto1", "", -1}));

    // A component step may follow a plain one, and its index picks an entry of the array field.
    auto indexed = AutopilotScript::parseName("A/@Tabs.paneles[12]");
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->steps[1], (NameStep{true, "Tabs", "paneles", 12}));

    auto shown = AutopilotScript::parseName("Canvas/panel/swatch[2]");
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->hidden);
    EXPECT_EQ(shown->steps[2], (NameStep{false, "swatch", "", 2}));
    EXPECT_EQ(shown->path(), "Canvas/panel/swatch");  // compared with full paths, less the index

    auto hidden = AutopilotScript::parseName("hidden:panelMenu/titulo");
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->hidden);
    // The text keeps the prefix as typed, while path() drops it and the steps do not count it.
    EXPECT_EQ(hidden->text, "hidden:panelMenu/titulo");
    EXPECT_EQ(hidden->path(), "panelMenu/titulo");
    EXPECT_EQ(hidden->steps.size(), 2u);

    // Empty steps, missing component or field names, and indexes that are unclosed, negative, not
    // numeric or followed by more text make the whole name invalid.
    for (const char* bad : {"", "A//B", "/A", "A/", "@Comp", "@.f", "@C.", "@C.f[", "@C.f[x]", "@C.f[-1]", "@C.[2]",
                            "hidden:", "hidden:/A", "[1]", "A[", "A[-1]", "A[1]x"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AutopilotScript::parseName(bad).has_value());
    }
}

TEST(AutopilotScriptTest, ErrorsNameTheLine) {
    // Numbers outside their type are refused, not clamped: 9223372036854775808 is one above the
    // largest 64-bit integer, and 1e400 is above the largest double.
    const char* bad[] = {
        "jump a",                  // unknown command
        "tap",                     // missing name
        "tap a b c",               // too many
        "tap-action cambioMenu",   // no component
        "drag a 10",               // missing DY
        "drag a x 1",              // not a number
        "drag a 1 1 0",            // zero steps
        "toggle a maybe",
        "select a -1",
        "key Hyper+Q",
        "key NoSuchKey",
        "wait -1",
        "frames many",
        "clock 2024-13-01T00:00:00",
        "clock yesterday",
        "permission camera granted",
        "permission gallery maybe",
        "ads sometimes",
        "restart now",
        "window 1920",             // no height
        "window 1920x1080 2",
        "window 8x8",              // below 16 pixels
        "drop",                    // no file
        "shot",
        "expect-tint a 256 0 0 0",
        "expect-tint a 1 2 3",
        "expect-tagged t -2",
        "expect-file home a.png",
        "expect-file data a.png 12by3",
        "expect-log",
        "tap A//B",
        "?",
        "text",                    // nothing to type
        "tap hidden:btn",          // actions and expect-active take shown objects only
        "drag-to a hidden:b",
        "type hidden:field Mia",
        "expect-active hidden:panel",
        "set-pref",                // no key
        "set-pref personajes",     // no kind
        "set-pref n blob 1",       // no such kind
        "set-pref n int",          // a number needs digits
        "set-pref n int 1,5",
        "set-pref n int 2.5",
        "set-pref n int 9223372036854775808",  // past 64 bits
        "set-pref n float 1,5",
        "set-pref n float 1e400",
        "set-pref n float  2",     // a number is written right after KIND's space
        "delete-pref",
        "delete-pref a b",
        "hover",                   // nothing to rest on
        "hover a b c",
        "hover 1 9999999",         // far off the canvas
        "wheel a",                 // no notches
        "wheel a many",
        "wheel a 500",             // past 100 notches
        "wheel 10 x 1",
        "wheel hidden:list 1",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        auto s = AutopilotScript::parse(std::string("frames 1\n") + text + "\n");
        ASSERT_FALSE(s.ok());
        // One bad line must give exactly one error, and the list must not be empty before its
        // first entry is read.
        ASSERT_EQ(s.errors().size(), 1u);
        EXPECT_EQ(s.errors()[0].line, 2);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the line number.
        EXPECT_EQ(s.errors()[0].message.rfind("line 2: ", 0), 0u) << s.errors()[0].message;
    }
}

}  // namespace
}  // namespace lirabelle
