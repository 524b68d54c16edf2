// A parsed autopilot script: one command per line, `#` comments, `?` for optional lines,
// NAME forms `A/B`, `@Component.field`, `@Component.field[i]` and `hidden:NAME`. Parsed by the
// Autopilot before the run starts, so a malformed script fails before the game moves.
#pragma once

#include <optional>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lirabelle {

// One step of a NAME: a plain object name, or the object a component field refers to.
struct NameStep {
    bool isField = false;
    std::string name;       // object name, or the component type for a field
    std::string field;      // field name (isField)
    int index = -1;         // [i]: entry i of an array field or of the same-named objects; -1 without
    friend bool operator==(const NameStep&, const NameStep&) = default;
};

// `A/B/C`: an object named C with an ancestor named B that has an ancestor named A
// (each anywhere above the next); `hidden:A/B/C` the same among hidden objects only.
struct NameRef {
    std::vector<NameStep> steps;
    std::string text;     // as written, for messages
    bool hidden = false;  // `hidden:` prefix
    bool empty() const { return steps.empty(); }
    // The first n steps (all when n < 0) joined by '/', without prefix or indices:
    // compared with an object's full path.
    std::string path(int n = -1) const;
};

enum class ScriptCommand {
    Tap, TapAction, TapPoint, Drag, DragTo, Type, TypeFocused, Slide, Toggle, Select, Key, Wait, Frames,
    ClockSet, ClockAdvance, Permission, Pick, Drop, Ads, Restart, Shot, Dump,
    ExpectActive, ExpectInactive, ExpectText, WaitText, ExpectSprite, ExpectTint, ExpectPref, ExpectLog,
    ExpectNoPref, ExpectTagged, ExpectFile,
    ExpectPixels,  // expect-pixels: component folder, text file, x y, width height, tint R G B TOL
    ExpectAlpha,   // expect-alpha: component folder, text file, x y, width height, tint[0] A, tint[3] TOL
    SetPref,       // set-pref: component key, operation kind (int|float|text), text value as written
    DeletePref,    // delete-pref: component key
    Swipe,         // swipe: start x y (canvas, top-left), dx dy, count steps
    Monkey,        // monkey: seed, count events, text rules file
    Pinch,         // pinch: name, scale in x, degrees in y, count steps
    Wheel,         // wheel: name (empty for a point x y), notches in dy, flag shift
    Hover,         // hover: name, or x y (canvas, top-left) with flag set
    Clipboard,     // clipboard: text
    Window,        // window: width height, the desktop window's new size in pixels
};

struct ScriptLine {
    int number = 0;         // 1-based line in the file
    bool optional = false;  // `?`: skipped when its object is missing or inactive
    ScriptCommand command = ScriptCommand::Frames;
    std::string source;     // the line as written, less the `?`

    NameRef name;           // tap, drag, drag-to, type, slide, toggle, select, expect-*
    NameRef target;         // drag-to
    std::string component;  // tap-action; permission kind (gallery|storage); ads mode;
                            // expect-file folder (data|gallery); expect-pref key; tag
    std::string operation;  // tap-action
    std::optional<std::string> argument;  // tap-action
    std::string text;       // type, text, expect-text (with \n decoded), expect-log, expect-pref,
                            // expect-sprite, shot/dump/pick file, clock date, key name
    double x = 0, y = 0;    // tap X Y; drag DX DY; slide VALUE in x; wait in x; clock +h in x
    int count = 0;          // drag steps, frames, select index, expect-tagged N
    bool flag = false;      // toggle on, permission granted, pick cancel
    int tint[4] = {0, 0, 0, 0};
    int width = 0, height = 0;  // expect-file WxH (0 when not given)
    int keyCode = 0;        // key
    int keyModifiers = 0;
    double dx = 0, dy = 0;  // swipe DX DY
    std::uint64_t seed = 0; // monkey SEED
};

struct ScriptError {
    int line = 0;
    std::string message;
};

class AutopilotScript {
public:
    // Parses the text of a script; on failure errors() names each bad line.
    static AutopilotScript parse(const std::string& text);
    static AutopilotScript load(const std::string& path);

    bool ok() const { return errors_.empty(); }
    const std::vector<ScriptLine>& lines() const { return lines_; }
    const std::vector<ScriptError>& errors() const { return errors_; }

    static std::optional<NameRef> parseName(const std::string& text);

    // The value a `set-pref KEY KIND VALUE` line writes: KIND `int` (a 64-bit integer),
    // `float` (a double, `inf`, `-Infinity` and `nan` included) or `text` (VALUE as written,
    // empty when nothing follows KIND); nullopt when VALUE is not of KIND or KIND is none.
    using PrefValue = std::variant<std::int64_t, double, std::string>;
    static std::optional<PrefValue> prefValue(const std::string& kind, const std::string& value);

private:
    std::vector<ScriptLine> lines_;
    std::vector<ScriptError> errors_;
};

}  // namespace lirabelle
