/*
 * Turns the text of an autopilot script into checked commands and a list of errors, without acting
 * on the game. load reads the bytes and hands them to parse, which cuts them into lines, takes off
 * a leading '?' and the command word, and gives the remaining arguments to a Parser made for that
 * line. The Parser chooses a branch by the command word and fills one ScriptLine, whose fields are
 * shared between commands, so what x, count, flag or tint mean depends on line.command. Object
 * names go through parseName and preference values through prefValue. A good line lands in lines_;
 * a bad one leaves only an entry in errors_ and parsing goes on, so one pass gathers the first
 * problem of each bad line.
 */
#include "platform/autopilot/AutopilotScript.hpp"

#include <SDL_keyboard.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/Log.hpp"
#include "platform/host/AppOptions.hpp"

namespace lirabelle {
namespace {

// Leaves a '\r' alone, unlike trim; parse has already dropped the one at the line's end before it
// calls this.
std::string trimLeft(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? std::string{} : s.substr(b);
}

// A string of nothing but blanks must return early: b would be npos, and substr throws when its
// start lies past the end.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first `n` space-separated words; rest holds what follows them, untrimmed
// on the right so that texts keep their inner spaces.
std::vector<std::string> words(const std::string& s, std::size_t n, std::string* rest) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (out.size() < n) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        // Ends the loop when the string runs out, so the result can hold fewer than n words.
        // Callers that index it check its size first.
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    if (rest) {
        // Drops exactly one separator after the last word, so further blanks belong to the text:
        // "Field  hi" with n = 1 gives "Field" and a rest of " hi", with one space kept.
        if (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        *rest = i < s.size() ? s.substr(i) : std::string{};
    }
    return out;
}

// The cast gives the largest size_t, a count no line reaches, so words stops only at the end of
// the string.
std::vector<std::string> allWords(const std::string& s) { return words(s, static_cast<std::size_t>(-1), nullptr); }

// Numbers of a line are finite: "inf" and "nan" read as numbers but are no place, time
// or amount (set-pref's float values are read on their own, see prefValue).
bool toDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars refuses a leading '+', so it is stepped over here. What follows may carry its own
    // minus: "+-5" reads as -5, and `clock +-5` relies on that to move back.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // The whole word must be used up, so "12px" fails. Refusing NaN here also keeps later range
    // checks sound: a test such as `dy < -100 || dy > 100` is false for NaN and would let it
    // through.
    return r.ec == std::errc{} && r.ptr == e && std::isfinite(out);
}

// A point or a move further than this from the canvas is no place on any screen (and would
// not fit the single-precision coordinates the input takes).
constexpr double kMaxCoordinate = 1'000'000;
// The longest run of frames one line asks for (wait, frames, drag steps): an hour of game
// time at 60 frames a second. A longer one would keep the run going for hours.
constexpr int kMaxFrames = 216'000;
// The same hour as kMaxFrames, in seconds: 3600 * 60 frames = 216000. Change the two together.
constexpr double kMaxWaitSeconds = 3600;
// The furthest a `clock +HOURS` line moves the clock either way: a hundred years.
constexpr double kMaxClockHours = 876'000;

bool coordinate(double v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// Makes a line break out of a backslash followed by 'n', since a script line can't hold a real
// one. There is no escape for the backslash itself: with two backslashes before the 'n', the first
// stays and the second still becomes part of a break.
std::string decodeLineBreaks(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The length and the trailing %c work together. Nineteen characters is the exact size of
// YYYY-MM-DDTHH:MM:SS, and a seventh conversion would mean something was left over after the
// seconds, so only a result of 6 passes.
bool validDateTime(const std::string& s) {
    int y, mo, d, h, mi, se;
    char tail;
    if (s.size() != 19 || std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6) {
        return false;
    }
    // The tests against 0 are needed because %2d also reads a sign: "-1" fills two characters and
    // gives an hour of -1.
    return y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h <= 23 && mi <= 59 && se <= 59 && h >= 0 && mi >= 0 && se >= 0;
}

// Peels modifiers off the front, one per '+', in any letter case, and looks up what is left as an
// SDL key name. "Ctrl+Shift+Z" gives KMOD_CTRL and KMOD_SHIFT with the key Z. An unknown modifier
// or key returns false; code is written only on success, while mods may already be changed.
bool parseKey(const std::string& keyName, int& code, int& mods) {
    std::string rest = keyName;
    mods = 0;
    for (;;) {
        auto plus = rest.find('+');
        // A '+' in last place is part of the key, not a separator. For "Ctrl++" the first round
        // takes "ctrl" and leaves "+", where this test ends the loop and '+' itself is looked up.
        if (plus == std::string::npos || plus + 1 == rest.size()) break;  // "Ctrl++" keeps a '+'
        std::string mod = rest.substr(0, plus);
        for (auto& c : mod) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (mod == "ctrl" || mod == "control") mods |= KMOD_CTRL;
        else if (mod == "shift") mods |= KMOD_SHIFT;
        else if (mod == "alt") mods |= KMOD_ALT;
        else if (mod == "gui" || mod == "super" || mod == "meta") mods |= KMOD_GUI;
        else return false;
        rest = rest.substr(plus + 1);
    }
    SDL_Keycode k = SDL_GetKeyFromName(rest.c_str());
    if (k == SDLK_UNKNOWN) return false;
    code = k;
    return true;
}

// Checks and fills a single line. When parse returns false, error holds the message and line may
// be half filled, since most branches set the command before they check the arguments; the caller
// must then drop the line.
struct Parser {
    ScriptLine& line;
    std::string error;

    // Returns false in every case, so that a branch can write `return condition || fail(...)` and
    // set the message and the result in one expression.
    bool fail(std::string m) {
        error = std::move(m);
        return false;
    }

    // hiddenAllowed: the line may read a hidden object (`hidden:NAME`); actions and
    // expect-active take shown objects only.
    bool name(const std::string& word, NameRef& out, bool hiddenAllowed = false) {
        auto n = AutopilotScript::parseName(word);
        if (!n) return fail("bad object name '" + word + "'");
        if (n->hidden && !hiddenAllowed) return fail("'" + word + "': only expect-inactive, expect-text, expect-sprite and expect-tint read hidden objects");
        out = *n;
        return true;
    }

    // The branches are tried in order and each returns by itself, so falling out at the bottom
    // means an unknown command. Commands whose last argument is free text or a file name read args
    // directly, because w has lost the spacing between words.
    bool parse(const std::string& cmd, const std::string& args) {
        auto w = allWords(args);
        // Checks the number of words, both ends included, and writes the message itself. It has to
        // run before any w[i] is read; the `!need(...) || !name(w[0], ...)` form depends on
        // short-circuiting for that.
        auto need = [&](std::size_t lo, std::size_t hi) {
            if (w.size() < lo || w.size() > hi) {
                return fail("'" + cmd + "' takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                            " arguments, got " + std::to_string(w.size()));
            }
            return true;
        };
        std::string rest;
        if (cmd == "tap") {
            double x, y;
            // Two numbers make a point; everything else is taken as a name. `tap 10 20` is a
            // point, `tap 10` looks for an object called "10", and `tap 10 b` fails on the
            // argument count.
            if (w.size() == 2 && toDouble(w[0], x) && toDouble(w[1], y)) {
                if (!coordinate(x) || !coordinate(y)) {
                    // The cast to int is for the message: std::to_string of the double would print
                    // 1000000.000000.
                    return fail("'tap X Y' takes a point within " + std::to_string(static_cast<int>(kMaxCoordinate)) +
                                " of the canvas, got '" + args + "'");
                }
                line.command = ScriptCommand::TapPoint;
                line.x = x;
                line.y = y;
                return true;
            }
            line.command = ScriptCommand::Tap;
            return need(1, 1) && name(w[0], line.name);
        }
        if (cmd == "tap-action") {
            line.command = ScriptCommand::TapAction;
            auto first = words(args, 1, &rest);
            if (first.empty()) return fail("'tap-action' needs COMPONENT.OPERATION");
            // Splits at the first dot, so an operation may hold dots itself: "A.b.c" gives
            // component "A" and operation "b.c". Both sides must be non-empty.
            auto dot = first[0].find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == first[0].size()) {
                return fail("'tap-action' needs COMPONENT.OPERATION, got '" + first[0] + "'");
            }
            line.component = first[0].substr(0, dot);
            line.operation = first[0].substr(dot + 1);
            rest = trim(rest);
            // With nothing after the operation, line.argument is left untouched, which keeps "no
            // argument" apart from one that was given.
            if (!rest.empty()) line.argument = rest;
            return true;
        }
        if (cmd == "drag" || cmd == "drag-to") {
            const bool to = cmd == "drag-to";
            line.command = to ? ScriptCommand::DragTo : ScriptCommand::Drag;
            // One branch serves both forms, and the optional STEPS moves with them: `drag-to A B
            // 5` has it in w[2], `drag A 30 0 5` in w[3]. stepsAt holds that index.
            if (!need(to ? 2 : 3, to ? 3 : 4) || !name(w[0], line.name)) return false;
            std::size_t stepsAt = to ? 2 : 3;
            if (to) {
                if (!name(w[1], line.target)) return false;
            } else if (!toDouble(w[1], line.x) || !toDouble(w[2], line.y)) {
                return fail("'drag' needs numbers DX DY");
            } else if (!coordinate(line.x) || !coordinate(line.y)) {
                return fail("'drag' moves at most " + std::to_string(static_cast<int>(kMaxCoordinate)) +
                            " each way, got '" + w[1] + " " + w[2] + "'");
            }
            // The default when STEPS is left out. The check below replaces it or fails the line.
            line.count = 10;
            if (w.size() > stepsAt && (!toInt(w[stepsAt], line.count) || line.count < 1 || line.count > kMaxFrames)) {
                return fail("STEPS must be a whole number from 1 to " + std::to_string(kMaxFrames) + ", got '" +
                            w[stepsAt] + "'");
            }
            return true;
        }
        if (cmd == "swipe") {
            // swipe X Y DX DY [STEPS]: a drag from a canvas point, origin top-left like `tap X Y`.
            line.command = ScriptCommand::Swipe;
            if (!need(4, 5)) return false;
            if (!toDouble(w[0], line.x) || !toDouble(w[1], line.y) || !toDouble(w[2], line.dx) || !toDouble(w[3], line.dy)) {
                return fail("'swipe' needs numbers X Y DX DY");
            }
            line.count = 10;
            if (w.size() == 5 && (!toInt(w[4], line.count) || line.count < 1)) {
                return fail("STEPS must be a whole number of at least 1, got '" + w[4] + "'");
            }
            return true;
        }
        if (cmd == "pinch") {
            // pinch NAME SCALE ANGLE [STEPS]: two fingers on NAME spread to SCALE times their
            // distance and turned ANGLE degrees counter-clockwise.
            line.command = ScriptCommand::Pinch;
            if (!need(3, 4) || !name(w[0], line.name)) return false;
            if (!toDouble(w[1], line.x) || !toDouble(w[2], line.y)) return fail("'pinch' needs numbers SCALE ANGLE");
            // x carries the SCALE and y the ANGLE here, not a place. The angle limit of 3600
            // degrees is ten full turns either way.
            if (line.x < 0.01 || line.x > 100) return fail("'pinch' takes a SCALE from 0.01 to 100, got '" + w[1] + "'");
            if (line.y < -3600 || line.y > 3600) return fail("'pinch' takes an ANGLE from -3600 to 3600, got '" + w[2] + "'");
            line.count = 10;
            if (w.size() == 4 && (!toInt(w[3], line.count) || line.count < 1 || line.count > kMaxFrames)) {
                return fail("STEPS must be a whole number from 1 to " + std::to_string(kMaxFrames) + ", got '" + w[3] + "'");
            }
            return true;
        }
        if (cmd == "wheel") {
            // wheel NAME|X Y DY [shift]: the mouse moves to NAME's centre or the canvas point
            // and turns the wheel DY notches (up positive, fractions allowed), with Shift
            // held when asked.
            line.command = ScriptCommand::Wheel;
            // A closing "shift" is taken off before the words are counted, so the two forms below
            // differ by size alone: two words are NAME DY, three are X Y DY.
            line.flag = !w.empty() && w.back() == "shift";
            if (line.flag) w.pop_back();
            double x = 0, y = 0;
            // Index of DY in w: 1 after a NAME, 2 after X Y. `wheel 100 200 -1 shift` is down to
            // three words by now, so DY is read from w[2] as -1.
            std::size_t at = 1;
            if (w.size() == 3 && toDouble(w[0], x) && toDouble(w[1], y)) {
                if (!coordinate(x) || !coordinate(y)) {
                    return fail("'wheel X Y' takes a point within " + std::to_string(static_cast<int>(kMaxCoordinate)) +
                                " of the canvas, got '" + args + "'");
                }
                line.x = x;
                line.y = y;
                at = 2;
            } else if (w.size() != 2) {
                return fail("'wheel' takes NAME DY or X Y DY, and shift, got '" + args + "'");
            } else if (!name(w[0], line.name)) {
                return false;
            }
            if (!toDouble(w[at], line.dy) || line.dy < -100 || line.dy > 100 || line.dy == 0) {
                return fail("'wheel' takes DY notches from -100 to 100, not 0, got '" + w[at] + "'");
            }
            return true;
        }
        if (cmd == "hover") {
            // hover NAME | hover X Y: the mouse rests there with no button held.
            line.command = ScriptCommand::Hover;
            if (w.size() == 2 && toDouble(w[0], line.x) && toDouble(w[1], line.y)) {
                // Marks the point form. Without it, x and y of 0 could not be told from a hover on
                // a named object.
                line.flag = true;
                return (coordinate(line.x) && coordinate(line.y)) || fail("'hover X Y' takes a point within " +
                                                                          std::to_string(static_cast<int>(kMaxCoordinate)) +
                                                                          " of the canvas, got '" + args + "'");
            }
            return need(1, 1) && name(w[0], line.name);
        }
        if (cmd == "clipboard") {
            line.command = ScriptCommand::Clipboard;
            // Empty arguments are accepted and give an empty text, unlike `text`, which needs
            // something to type.
            line.text = decodeLineBreaks(args);
            return true;
        }
        if (cmd == "monkey") {
            // monkey SEED EVENTS RULES: the random player (MonkeyPlayer) for EVENTS events.
            line.command = ScriptCommand::Monkey;
            auto first = words(args, 2, &rest);
            if (first.size() < 2 || trim(rest).empty()) return fail("'monkey' needs SEED EVENTS RULES");
            // The number must fill the whole word and fit the type of seed; from_chars reports one
            // too large as an error instead of wrapping it.
            const auto r = std::from_chars(first[0].data(), first[0].data() + first[0].size(), line.seed);
            if (r.ec != std::errc{} || r.ptr != first[0].data() + first[0].size()) {
                return fail("'monkey' needs a whole number SEED, got '" + first[0] + "'");
            }
            if (!toInt(first[1], line.count) || line.count < 0) return fail("'monkey' needs a count of EVENTS, got '" + first[1] + "'");
            // All that follows EVENTS is RULES, trimmed at both ends, so it may contain spaces.
            line.text = trim(rest);
            return true;
        }
        if (cmd == "type" || cmd == "expect-text" || cmd == "wait-text") {
            line.command = cmd == "type"          ? ScriptCommand::Type
                           : cmd == "wait-text"   ? ScriptCommand::WaitText
                                                  : ScriptCommand::ExpectText;
            auto first = words(args, 1, &rest);
            if (first.empty()) return fail("'" + cmd + "' needs NAME");
            // For `type` a backslash and 'n' stay two characters; the two commands that compare a
            // text turn them into a line break. In both cases trailing spaces are part of the
            // text, and an empty text is allowed.
            line.text = cmd == "type" ? rest : decodeLineBreaks(rest);
            // `type` acts on its object and needs a shown one; the commands that only read a text
            // also accept `hidden:NAME`.
            return name(first[0], line.name, line.command != ScriptCommand::Type);
        }
        if (cmd == "text") {
            line.command = ScriptCommand::TypeFocused;
            line.text = args;
            return !line.text.empty() || fail("'text' needs TEXT");
        }
        if (cmd == "slide") {
            line.command = ScriptCommand::Slide;
            if (!need(2, 2) || !name(w[0], line.name)) return false;
            // Any finite number passes, as the range of the slider isn't known while parsing.
            return toDouble(w[1], line.x) || fail("'slide' needs a number, got '" + w[1] + "'");
        }
        if (cmd == "toggle") {
            line.command = ScriptCommand::Toggle;
            if (!need(2, 2) || !name(w[0], line.name)) return false;
            if (w[1] != "on" && w[1] != "off") return fail("'toggle' takes on or off, got '" + w[1] + "'");
            line.flag = w[1] == "on";
            return true;
        }
        if (cmd == "select") {
            line.command = ScriptCommand::Select;
            if (!need(2, 2) || !name(w[0], line.name)) return false;
            return (toInt(w[1], line.count) && line.count >= 0) || fail("'select' needs an index, got '" + w[1] + "'");
        }
        if (cmd == "key") {
            line.command = ScriptCommand::Key;
            if (!need(1, 1)) return false;
            line.text = w[0];
            // The key is resolved here, so a misspelt name is a script error found before the run.
            // line.text keeps the name as written.
            return parseKey(w[0], line.keyCode, line.keyModifiers) || fail("unknown key '" + w[0] + "'");
        }
        if (cmd == "wait") {
            line.command = ScriptCommand::Wait;
            if (!need(1, 1)) return false;
            return (toDouble(w[0], line.x) && line.x >= 0 && line.x <= kMaxWaitSeconds) ||
                   fail("'wait' needs seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + ", got '" +
                        w[0] + "'");
        }
        if (cmd == "frames") {
            line.command = ScriptCommand::Frames;
            if (!need(1, 1)) return false;
            return (toInt(w[0], line.count) && line.count >= 0 && line.count <= kMaxFrames) ||
                   fail("'frames' needs a count from 0 to " + std::to_string(kMaxFrames) + ", got '" + w[0] + "'");
        }
        if (cmd == "clock") {
            if (!need(1, 1)) return false;
            // The '+' alone decides between the two forms. `clock +1.5` moves the clock by an hour
            // and a half, while `clock 1.5` is read as a date and refused.
            if (!w[0].empty() && w[0][0] == '+') {
                line.command = ScriptCommand::ClockAdvance;
                // x may be negative, as in `+-24` for a day back, so the limit is put on its
                // absolute value.
                return (toDouble(w[0], line.x) && std::fabs(line.x) <= kMaxClockHours) ||
                       fail("'clock +HOURS' needs a number of hours up to " +
                            std::to_string(static_cast<int>(kMaxClockHours)) + " either way, got '" + w[0] + "'");
            }
            line.command = ScriptCommand::ClockSet;
            line.text = w[0];
            return validDateTime(w[0]) || fail("'clock' needs YYYY-MM-DDTHH:MM:SS or +HOURS, got '" + w[0] + "'");
        }
        if (cmd == "permission") {
            line.command = ScriptCommand::Permission;
            if (!need(2, 2)) return false;
            if (w[0] != "gallery" && w[0] != "storage") return fail("'permission' is for gallery or storage, got '" + w[0] + "'");
            if (w[1] != "granted" && w[1] != "denied") return fail("'permission' answers granted or denied, got '" + w[1] + "'");
            line.component = w[0];
            line.flag = w[1] == "granted";
            return true;
        }
        if (cmd == "pick") {
            line.command = ScriptCommand::Pick;
            // The whole rest of the line is the file, so its name may contain spaces. Only the
            // exact text "cancel" sets the flag.
            line.text = trim(args);
            if (line.text.empty()) return fail("'pick' needs FILE or cancel");
            line.flag = line.text == "cancel";
            return true;
        }
        if (cmd == "drop") {
            line.command = ScriptCommand::Drop;
            line.text = trim(args);
            if (line.text.empty()) return fail("'drop' needs FILE");
            return true;
        }
        if (cmd == "ads") {
            line.command = ScriptCommand::Ads;
            if (!need(1, 1)) return false;
            if (w[0] != "fill" && w[0] != "nofill" && w[0] != "complete" && w[0] != "skip") {
                return fail("'ads' takes fill, nofill, complete or skip, got '" + w[0] + "'");
            }
            line.component = w[0];
            return true;
        }
        if (cmd == "window") {
            line.command = ScriptCommand::Window;
            if (!need(1, 1)) return false;
            return AppOptions::parseSize(w[0], line.width, line.height) ||
                   fail("'window' needs WxH between 16 and 16384, got '" + w[0] + "'");
        }
        if (cmd == "restart") {
            line.command = ScriptCommand::Restart;
            return need(0, 0);
        }
        if (cmd == "shot" || cmd == "dump") {
            line.command = cmd == "shot" ? ScriptCommand::Shot : ScriptCommand::Dump;
            line.text = trim(args);
            return !line.text.empty() || fail("'" + cmd + "' needs FILE");
        }
        if (cmd == "expect-active" || cmd == "expect-inactive") {
            line.command = cmd == "expect-active" ? ScriptCommand::ExpectActive : ScriptCommand::ExpectInactive;
            return need(1, 1) && name(w[0], line.name, line.command == ScriptCommand::ExpectInactive);
        }
        if (cmd == "expect-sprite") {
            line.command = ScriptCommand::ExpectSprite;
            if (!need(2, 2) || !name(w[0], line.name, true)) return false;
            line.text = w[1];
            return true;
        }
        if (cmd == "expect-tint") {
            line.command = ScriptCommand::ExpectTint;
            if (!need(5, 5) || !name(w[0], line.name, true)) return false;
            // The four channels sit in w[1] to w[4], behind the name, and go to tint[0] to
            // tint[3].
            for (int i = 0; i < 4; ++i) {
                if (!toInt(w[static_cast<std::size_t>(i) + 1], line.tint[i]) || line.tint[i] < 0 || line.tint[i] > 255) {
                    return fail("'expect-tint' channels are 0 to 255, got '" + w[static_cast<std::size_t>(i) + 1] + "'");
                }
            }
            return true;
        }
        if (cmd == "expect-pref") {
            line.command = ScriptCommand::ExpectPref;
            auto first = words(args, 1, &rest);
            if (first.empty()) return fail("'expect-pref' needs KEY");
            line.component = first[0];
            // The expected value is kept untrimmed at its end and undecoded. A KEY with nothing
            // after it is accepted and leaves the expected text empty.
            line.text = rest;
            return true;
        }
        if (cmd == "set-pref") {
            line.command = ScriptCommand::SetPref;
            auto first = words(args, 2, &rest);
            if (first.size() < 2) return fail("'set-pref' needs KEY int|float|text VALUE");
            line.component = first[0];
            line.operation = first[1];
            line.text = rest;
            if (line.operation != "int" && line.operation != "float" && line.operation != "text") {
                return fail("'set-pref' writes int, float or text, got '" + line.operation + "'");
            }
            // Only tests that the value can be read; the line keeps the text, not the number.
            // Since the text isn't trimmed, a stray space matters: an int value of "5 " fails,
            // because from_chars stops before the space.
            return AutopilotScript::prefValue(line.operation, line.text).has_value() ||
                   fail("'set-pref " + line.component + " " + line.operation + "' needs a number, got '" + line.text + "'");
        }
        if (cmd == "delete-pref") {
            line.command = ScriptCommand::DeletePref;
            if (!need(1, 1)) return false;
            line.component = w[0];
            return true;
        }
        if (cmd == "expect-no-pref") {
            line.command = ScriptCommand::ExpectNoPref;
            if (!need(1, 1)) return false;
            line.component = w[0];
            return true;
        }
        if (cmd == "expect-log") {
            line.command = ScriptCommand::ExpectLog;
            line.text = args;
            // trim serves only to refuse a blank text; line.text itself keeps the trailing spaces.
            return !trim(args).empty() || fail("'expect-log' needs TEXT");
        }
        if (cmd == "expect-tagged") {
            line.command = ScriptCommand::ExpectTagged;
            if (!need(2, 2)) return false;
            line.component = w[0];
            return (toInt(w[1], line.count) && line.count >= 0) || fail("'expect-tagged' needs a count, got '" + w[1] + "'");
        }
        if (cmd == "expect-file") {
            line.command = ScriptCommand::ExpectFile;
            if (!need(2, 3)) return false;
            if (w[0] != "data" && w[0] != "gallery") return fail("'expect-file' looks in data or gallery, got '" + w[0] + "'");
            line.component = w[0];
            line.text = w[1];
            if (w.size() == 3) {
                char tail;
                // Exactly two conversions must succeed. "64x32" gives 2, while "64x32p" fills tail
                // as well, gives 3 and is refused. Without a third word, width and height keep
                // their defaults.
                if (std::sscanf(w[2].c_str(), "%dx%d%c", &line.width, &line.height, &tail) != 2 || line.width <= 0 || line.height <= 0) {
                    return fail("picture size must be WxH, got '" + w[2] + "'");
                }
            }
            return true;
        }
        // expect-pixels data|gallery FILE X Y W H R G B [TOL]: a plain rectangle of a picture file.
        if (cmd == "expect-pixels") {
            line.command = ScriptCommand::ExpectPixels;
            if (!need(9, 10)) return false;
            if (w[0] != "data" && w[0] != "gallery") return fail("'expect-pixels' looks in data or gallery, got '" + w[0] + "'");
            line.component = w[0];
            line.text = w[1];
            // Holds X Y W H R G B TOL, with w[2] going to n[0]. The 6 in the last place is the
            // tolerance used when TOL is left out; the limit of 10 words keeps i - 2 at 7 or
            // below.
            int n[8] = {0, 0, 0, 0, 0, 0, 0, 6};
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (!toInt(w[i], n[i - 2]) || n[i - 2] < 0) return fail("'expect-pixels' needs whole numbers, got '" + w[i] + "'");
            }
            line.x = n[0];
            line.y = n[1];
            line.width = n[2];
            line.height = n[3];
            // tint[0] to tint[2] take the colour and tint[3] the tolerance, not an opacity. That
            // is why the check against 255 leaves tint[3] out.
            for (int i = 0; i < 4; ++i) line.tint[i] = n[4 + i];
            if (line.width <= 0 || line.height <= 0) return fail("'expect-pixels' needs a rectangle of at least one pixel");
            if (line.tint[0] > 255 || line.tint[1] > 255 || line.tint[2] > 255) return fail("'expect-pixels' colour channels go from 0 to 255");
            return true;
        }
        // expect-alpha data|gallery FILE X Y W H A [TOL]: a rectangle of one opacity.
        if (cmd == "expect-alpha") {
            line.command = ScriptCommand::ExpectAlpha;
            if (!need(7, 8)) return false;
            if (w[0] != "data" && w[0] != "gallery") return fail("'expect-alpha' looks in data or gallery, got '" + w[0] + "'");
            line.component = w[0];
            line.text = w[1];
            // The same layout with a single channel: X Y W H A TOL, again with a default tolerance
            // of 6.
            int n[6] = {0, 0, 0, 0, 0, 6};
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (!toInt(w[i], n[i - 2]) || n[i - 2] < 0) return fail("'expect-alpha' needs whole numbers, got '" + w[i] + "'");
            }
            line.x = n[0];
            line.y = n[1];
            line.width = n[2];
            line.height = n[3];
            line.tint[0] = n[4];
            // The tolerance goes to tint[3], the same place expect-pixels uses, and the opacity to
            // tint[0]; the two between are not set.
            line.tint[3] = n[5];
            if (line.width <= 0 || line.height <= 0) return fail("'expect-alpha' needs a rectangle of at least one pixel");
            if (line.tint[0] > 255) return fail("'expect-alpha' opacity goes from 0 to 255");
            return true;
        }
        return fail("unknown command '" + cmd + "'");
    }
};

}  // namespace

// Joins the first n steps with '/', or all of them when n is negative or larger than their number.
// For A/B/C, path(2) gives "A/B" and path(0) an empty string. An [i] index is not written back, so
// "Row[2]" comes out as "Row".
std::string NameRef::path(int n) const {
    std::string p;
    for (const NameStep& s : steps) {
        if (n-- == 0) break;
        if (!p.empty()) p += '/';
        p += s.isField ? "@" + s.name + "." + s.field : s.name;
    }
    return p;
}

std::optional<AutopilotScript::PrefValue> AutopilotScript::prefValue(const std::string& kind, const std::string& value) {
    if (kind == "text") return PrefValue(value);
    if (value.empty()) return std::nullopt;
    const char* b = value.data();
    const char* e = b + value.size();
    if (kind == "int") {
        std::int64_t i = 0;
        const auto r = std::from_chars(b, e, i);
        if (r.ec != std::errc{} || r.ptr != e) return std::nullopt;
        return PrefValue(i);
    }
    if (kind == "float") {
        double d = 0;
        const auto r = std::from_chars(b, e, d);
        if (r.ec != std::errc{} || r.ptr != e) return std::nullopt;
        return PrefValue(d);
    }
    return std::nullopt;
}

// Splits a written name into steps at each '/', returning nothing for any malformed part.
// "hidden:Canvas/Row[2]" gives hidden set and two steps, "Canvas" and "Row" with index 2; text
// keeps the name as written, prefix included.
std::optional<NameRef> AutopilotScript::parseName(const std::string& written) {
    NameRef ref;
    ref.text = written;
    static const std::string kHidden = "hidden:";
    std::string text = written;
    if (text.compare(0, kHidden.size(), kHidden) == 0) {
        ref.hidden = true;
        text = text.substr(kHidden.size());
    }
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    // The <= matters for a name ending in '/': for "A/" start becomes 2, equal to the size, and
    // one more round finds the empty segment and refuses the name. With < it would pass as "A".
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        std::string seg = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg.empty()) return std::nullopt;
        NameStep step;
        // A trailing [i] picks entry i: of an array field, or of same-named objects.
        std::string base = seg;
        if (auto bracket = seg.find('['); bracket != std::string::npos) {
            if (seg.back() != ']' || bracket == 0) return std::nullopt;
            int idx = -1;
            // Reads what lies between the first '[' and the closing ']'. For "Row[2]" the bracket
            // is at 3 and the size 6, so one character from position 4 is read. "Row[]" and
            // "Row[1][2]" fail, as neither leaves a plain number.
            if (!toInt(seg.substr(bracket + 1, seg.size() - bracket - 2), idx) || idx < 0) return std::nullopt;
            step.index = idx;
            base = seg.substr(0, bracket);
        }
        // base can't be empty here: an empty segment and one starting with '[' were both refused
        // above.
        if (base[0] == '@') {
            step.isField = true;
            auto dot = base.find('.');
            // Both sides of the dot are required: dot == 1 means nothing stands between '@' and
            // the dot. The first dot splits, so later ones stay in the field.
            if (dot == std::string::npos || dot == 1 || dot + 1 == base.size()) return std::nullopt;
            step.name = base.substr(1, dot - 1);
            step.field = base.substr(dot + 1);
        } else {
            step.name = base;
        }
        ref.steps.push_back(std::move(step));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return ref;
}

AutopilotScript AutopilotScript::parse(const std::string& text) {
    AutopilotScript script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so that the number matches the line
        // in the script file.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Only the left is trimmed: a text at the end of the line keeps its trailing spaces.
        std::string s = trimLeft(raw);
        // The emptiness test comes first so that s[0] is read only when there is a character.
        // Since s is already trimmed on the left, an indented '#' is a comment too.
        if (trim(s).empty() || s[0] == '#') continue;
        ScriptLine line;
        line.number = number;
        if (s[0] == '?') {
            line.optional = true;
            s = trimLeft(s.substr(1));
        }
        // Taken after the '?' is removed, so source holds the bare command.
        line.source = s;
        std::string args;
        auto cmd = words(s, 1, &args);
        if (cmd.empty()) {
            script.errors_.push_back({number, "line " + std::to_string(number) + ": '?' with no command"});
            continue;
        }
        // The Parser holds a reference to line, so line must stay in place until parse returns; it
        // is moved into the script only afterwards, and only on success.
        Parser p{line, {}};
        if (!p.parse(cmd[0], args)) {
            // A line of binary bytes is told with its control bytes written out.
            script.errors_.push_back({number, "line " + std::to_string(number) + ": " + Log::printable(p.error, std::string::npos)});
            continue;
        }
        script.lines_.push_back(std::move(line));
    }
    return script;
}

AutopilotScript AutopilotScript::load(const std::string& path) {
    // Binary mode keeps the bytes as they are on every platform; parse takes care of "\r\n"
    // endings itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AutopilotScript s;
        // Line number 0 stands for the file as a whole, as real lines count from 1. An unreadable
        // script thus gives an error, not an empty script that would seem to succeed.
        s.errors_.push_back({0, "cannot read script " + path});
        return s;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str());
}

}  // namespace lirabelle
