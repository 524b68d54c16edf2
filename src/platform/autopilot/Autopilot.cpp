/*
 * Plays a parsed script of user actions and checks against the application, one line after
 * another. run loads the script and starts the application, runScript hands its lines in order to
 * runLine, and the first failure or error ends the play with status 1 or 2. Names in the script
 * become objects through resolve, objects become scene points through centreOf, and points become
 * device pixels just before they go to the input. The application advances by the frames that the
 * commands run, so what a line causes is seen after those frames. message_ is the shared state
 * that carries the text of the last failure from the line that met it up to run.
 */
#include "platform/autopilot/Autopilot.hpp"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "platform/autopilot/MonkeyPlayer.hpp"
#include "platform/autopilot/MonkeyRules.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/PictureRegion.hpp"
#include "platform/media/PictureSize.hpp"
#include "platform/media/PngWriter.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Clipboard.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextField.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {
namespace {

// A log line other than the echo of the `expect-log` line itself ("autopilot: line N:
// expect-log TEXT"), which would otherwise always hold TEXT.
std::string echoOf(const ScriptLine& line) { return "autopilot: line " + std::to_string(line.number) + ": " + line.source; }

// What stands before the first ": " of a logged line is taken as its prefix, and the rest must
// equal the echo in full for the line to be passed over. A line that merely contains the echo's
// text still counts as a match.
bool logContainsBesides(const std::string& text, const std::string& echo) {
    for (const std::string& l : Log::lines()) {
        const auto colon = l.find(": ");
        if (colon != std::string::npos && l.compare(colon + 2, std::string::npos, echo) == 0) continue;
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

// Adds the outer quotes and escapes nothing inside, so it suits messages for people; JSON text
// goes through jsonString.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The object a field of the first active component of that type refers to.
GameObject* followField(const NameStep& step, const GameObject* under) {
    GameObject* found = nullptr;
    auto visit = [&](GameObject& o) {
        // The walk is not stopped from inside, so once something is found the remaining objects
        // are passed over here. The object `under` counts as lying within itself, so a field on
        // its own components can be followed.
        if (found || (under && &o != under && !o.isDescendantOf(*under))) return;
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled() || c->typeName() != step.name) continue;
            const ComponentType* type = ComponentRegistry::global().typeOf(*c);
            const FieldInfo* f = type ? type->field(step.field) : nullptr;
            // Leaves this object, not the walk: while found is still null, a later object with a
            // component of the same type gets its turn.
            if (!f || !f->objectAt) return;
            // A step without an index reads element 0, which also serves a field that is no array.
            const std::size_t index = step.index < 0 ? 0 : static_cast<std::size_t>(step.index);
            if (step.index >= 0 && !f->array) return;
            // With 3 entries, index 2 is the last one accepted. An entry that refers to no object
            // leaves found null, so the walk goes on looking.
            if (f->size && index >= f->size(*c)) return;
            found = f->objectAt(*c, index);
            return;
        }
    };
    SceneWalk::forEachActiveInDrawOrder(visit);
    return found;
}

// JSON has no NaN or infinities: such a value is written null, so the dump stays JSON.
std::string fmt(float v) {
    if (!std::isfinite(v)) return "null";
    char b[32];
    // Six significant digits keep the dump short and stable: 0.1f is written 0.1, not 0.100000001.
    // The longest results, such as -1.23457e-38, fit well within the 32 bytes.
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

// Writes s with its surrounding quotes. Bytes from 0x80 up pass through unchanged, so UTF-8 text
// stays UTF-8.
void jsonString(std::ostringstream& out, const std::string& s) {
    out << '"';
    // Unsigned matters: as a signed char, a UTF-8 byte such as 0xC3 would be negative, fall under
    // the test for less than 0x20 and be written as a control character.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            case '\n': out << "\\n"; break;
            case '\r': out << "\\r"; break;
            case '\t': out << "\\t"; break;
            default:
                if (c < 0x20) {
                    char b[8];
                    std::snprintf(b, sizeof b, "\\u%04x", c);
                    out << b;
                } else {
                    out << c;
                }
        }
    }
    out << '"';
}

// The object's own text wins over text found below it, and at each level a text field wins over a
// label. A button whose caption is a child label therefore reads as that caption. `has` tells an
// empty text from no text at all, since both return an empty string.
std::string textOf(const GameObject& o, bool& has) {
    has = true;
    if (auto* f = o.getComponent<TextField>()) return f->text;
    if (auto* l = o.getComponent<Label>()) return l->text;
    if (auto* f = o.getComponentInChildren<TextField>()) return f->text;
    if (auto* l = o.getComponentInChildren<Label>()) return l->text;
    has = false;
    return {};
}

// Keeps a message on one line by writing a line break as the two characters \n. It is for showing;
// comparisons use the unchanged text.
std::string visible(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Turns a colour share into 0 to 255, clamped first so that values outside 0 to 1 cannot leave
// that range. 0.2 gives 51, and 0.5 gives 127.5, rounded up to 128.
int channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The argument text of a tap-action, read as the kind the operation takes.
bool argumentFor(const std::string& component, const std::string& operation, const std::string& text, CallArgument& out) {
    // An unknown component or operation falls back to Text, so its argument is accepted here and
    // the search for a button that calls it decides the outcome.
    const ComponentType* type = ComponentRegistry::global().find(component);
    const OperationInfo* op = type ? type->operation(operation) : nullptr;
    const ArgumentKind kind = op ? op->argument : ArgumentKind::Text;
    // stoi and stof throw when the text holds no number or one out of range; the empty catch turns
    // both into the false at the end.
    try {
        switch (kind) {
            // An operation without an argument refuses whatever text is given, even an empty one.
            case ArgumentKind::None: return false;
            case ArgumentKind::Text: out = text; return true;
            case ArgumentKind::Int: {
                std::size_t used = 0;
                out = std::stoi(text, &used);
                // The whole text must be the number: "12px" reads as 12 with used at 2 of 4
                // characters, and is refused. `out` has been written by then, so callers must look
                // at the result before using it.
                return used == text.size();
            }
            case ArgumentKind::Float: {
                std::size_t used = 0;
                out = std::stof(text, &used);
                return used == text.size();
            }
            case ArgumentKind::Bool:
                if (text == "true" || text == "false") {
                    out = text == "true";
                    return true;
                }
                return false;
        }
    } catch (...) {
    }
    return false;
}

}  // namespace

// Finds what a name from the script stands for, among shown or hidden objects as `look` asks.
// candidates lists all that fit; object is set when one is left or when one alone has the full
// path as written. No candidates means that nothing fits, and several without an object leave it
// to the caller whether that is an error.
Autopilot::Resolution Autopilot::resolve(const NameRef& name, Look look) {
    // Each step narrows the objects fitting the name so far; a plain step keeps the
    // objects of its name below any of them (anywhere, for the first step).
    auto wanted = [&](const GameObject* o) { return o->activeInHierarchy() == (look == Look::Shown); };
    // Of several that fit, those whose full path is the name as written so far.
    auto exact = [&](const std::vector<GameObject*>& objects, int steps) {
        const std::string written = name.path(steps);
        std::vector<GameObject*> out;
        for (GameObject* o : objects) {
            if (o->path() == written) out.push_back(o);
        }
        return out;
    };
    std::vector<GameObject*> fit;
    const int count = static_cast<int>(name.steps.size());
    for (int i = 0; i < count; ++i) {
        const NameStep& step = name.steps[static_cast<std::size_t>(i)];
        // Activity is tested on the last step alone. A hidden child may sit under a shown parent,
        // so testing the earlier steps for Look::Hidden would lose the parent and with it the
        // child.
        const bool last = i + 1 == count;
        std::vector<GameObject*> next;
        if (step.isField) {
            // Several objects of the previous step can lead to the same one through their fields.
            // Kept twice, it would make a unique name look ambiguous.
            auto add = [&](GameObject* o) {
                if (o && std::find(next.begin(), next.end(), o) == next.end()) next.push_back(o);
            };
            // On the first step fit is still empty, so the search has no bounds and the loop after
            // it does nothing; on later steps the loop does all the work.
            if (i == 0) add(followField(step, nullptr));
            for (GameObject* under : fit) add(followField(step, under));
        } else {
            const std::unordered_set<const GameObject*> above(fit.begin(), fit.end());
            // The walk meets objects in draw order and adds each at most once, so the position in
            // next, which an index picks from, is the draw order too.
            SceneWalk::forEachInDrawOrder([&](GameObject& o) {
                if (o.name() != step.name || (last && !wanted(&o))) return;
                if (i == 0) {
                    next.push_back(&o);
                    return;
                }
                // The climb starts at the parent, so an object is not below itself: two steps of
                // the same name need two nested objects.
                for (const GameObject* p = o.parent(); p; p = p->parent()) {
                    if (above.count(p)) {
                        next.push_back(&o);
                        return;
                    }
                }
            });
            if (step.index >= 0) {
                // Entry i of the same-named objects: of those at the written path when any are.
                if (std::vector<GameObject*> at = exact(next, i + 1); !at.empty()) next = std::move(at);
                const auto k = static_cast<std::size_t>(step.index);
                // The index counts after the activity test of the last step. Of three same-named
                // rows with the first hidden, index 0 under Look::Shown is the second row. An
                // index past the end empties the list, so the name fits nothing.
                next = k < next.size() ? std::vector<GameObject*>{next[k]} : std::vector<GameObject*>{};
            }
        }
        fit = std::move(next);
        // No later step can refill an empty list, since each one searches below the objects of the
        // step before.
        if (fit.empty()) break;
    }
    Resolution r;
    for (GameObject* o : fit) {
        // Objects reached through a field have not been tested for activity yet, so the test is
        // made here for both kinds of step.
        if (wanted(o)) r.candidates.push_back(o);
    }
    if (r.candidates.size() == 1) {
        r.object = r.candidates.front();
    } else if (r.candidates.size() > 1) {
        // A full path picks its object out of deeper ones that also fit.
        if (std::vector<GameObject*> at = exact(r.candidates, count); at.size() == 1) r.object = at.front();
    }
    return r;
}

std::string Autopilot::pathsOf(const std::vector<GameObject*>& objects) {
    std::string out;
    for (const GameObject* o : objects) out += (out.empty() ? "" : ", ") + o->path();
    return out;
}

// Takes the first source that gives a place: the object's rectangle, then the middle of a picture
// with a real area carried through its matrix, then the bare position without z. A picture with no
// width or height falls through to the position.
Vector2 Autopilot::centreOf(const GameObject& obj) {
    if (obj.hasRect()) return obj.sceneRect().center();
    if (auto* p = obj.getComponent<Picture>()) {
        const Rect r = p->drawRect();
        if (r.w > 0 && r.h > 0) return obj.localToSceneMatrix().apply(r.center());
    }
    const Vector3 p = obj.position();
    return {p.x, p.y};
}

// The input takes device pixels counted from the top left, while the rest of this code works in
// scene coordinates, so each pointer position passes through here. The scaler is read at each
// call, so the conversion follows a resized screen.
Vector2 Autopilot::screenPixels(Vector2 scene) const {
    const CanvasScaler& s = app_.scaler();
    return s.screenToTopLeftPixels(s.canvasToScreen(Application::sceneToCanvas(scene)));
}

// A count of zero or less runs nothing, so a wait that rounds to no frames returns at once.
void Autopilot::frames(int n) {
    for (int i = 0; i < n; ++i) app_.frame();
}

// One frame follows each touch event, so the application sees press, moves and release in separate
// frames; a tap costs two. Each touchDown needs a later touchUp, or the finger stays on the screen
// for the lines after it.
void Autopilot::touchDown(Vector2 scene) {
    app_.input().pointerDown(kFinger, screenPixels(scene));
    frames(1);
}

void Autopilot::touchMove(Vector2 scene) {
    app_.input().pointerMove(kFinger, screenPixels(scene));
    frames(1);
}

void Autopilot::touchUp(Vector2 scene) {
    app_.input().pointerUp(kFinger, screenPixels(scene));
    frames(1);
}

// For a check that did not hold: it stores the message and returns the outcome that runScript
// turns into status 1, so a caller can write `return fail(...)`.
Autopilot::Outcome Autopilot::fail(const ScriptLine& line, const std::string& expected, const std::string& got) {
    message_ = "line " + std::to_string(line.number) + ": expected " + expected + " got " + got;
    return Outcome::Fail;
}

// For a line that could not be carried out, as opposed to a check that did not hold; it ends the
// script with status 2.
Autopilot::Outcome Autopilot::error(const ScriptLine& line, const std::string& what) {
    message_ = "line " + std::to_string(line.number) + ": " + what;
    return Outcome::Error;
}

Autopilot::Outcome Autopilot::ambiguous(const ScriptLine& line, const NameRef& name, const Resolution& r) {
    return error(line, quoted(name.text) + " is ambiguous: " + std::to_string(r.candidates.size()) + " " +
                           (name.hidden ? "hidden" : "active") + " objects fit (" + pathsOf(r.candidates) + ")");
}

// Looks up an object that a command needs. On null the caller must return `outcome` at once: it
// then holds Skip or Error and the message is already stored.
GameObject* Autopilot::target(const ScriptLine& line, const NameRef& name, Outcome& outcome) {
    const Resolution r = resolve(name);
    if (r.object) {
        outcome = Outcome::Ok;
        return r.object;
    }
    // Asked before `optional`, so an optional line excuses a missing object but not a name that
    // fits several.
    if (r.ambiguous()) {
        outcome = ambiguous(line, name, r);
        return nullptr;
    }
    if (line.optional) {
        outcome = Outcome::Skip;
        return nullptr;
    }
    std::string what = "nothing named " + quoted(name.text) + (name.hidden ? " is hidden" : " is active");
    if (!name.hidden) {
        // Say where a hidden one is, so that the writer sees the hidden: form.
        const Resolution h = resolve(name, Look::Hidden);
        // The whole list is used, not the single object, so several hidden ones are all shown to
        // the writer.
        if (!h.candidates.empty()) what += " (hidden: " + pathsOf(h.candidates) + ")";
    }
    outcome = error(line, what);
    return nullptr;
}

// Returns 0 when the script ran through, 1 when a check failed and 2 when the script could not be
// loaded, started or carried out. The script is read before the application starts, so one that
// does not load costs no start.
int Autopilot::run(const std::string& scriptPath) {
    // Kept for the monkey command, which looks here for a rules file that is not in the working
    // folder.
    scriptDir_ = std::filesystem::path(scriptPath).parent_path().string();
    AutopilotScript script = AutopilotScript::load(scriptPath);
    if (!script.ok()) {
        for (const ScriptError& e : script.errors()) {
            std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), e.message.c_str());
            Log::error("autopilot: " + e.message);
        }
        // All errors have been printed above, and message_ keeps the first. front() relies on a
        // script that is not ok having at least one error.
        message_ = script.errors().front().message;
        return 2;
    }
    if (!app_.start()) {
        message_ = "the start scene \"" + app_.startScene() + "\" could not be loaded";
        std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), message_.c_str());
        return 2;
    }
    const int status = runScript(script);
    if (status != 0) std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), message_.c_str());
    return status;
}

int Autopilot::runScript(const AutopilotScript& script) {
    message_.clear();
    frames(1);  // every start runs before the first line
    for (const ScriptLine& line : script.lines()) {
        // Logged before the line runs, so whatever the line causes stands below its echo in the
        // log. This order is also why an expect-log line finds its own text there and has to step
        // over it.
        Log::info(echoOf(line));
        const Outcome o = runLine(line);
        // A skipped line leaves the script running; the two outcomes below end it.
        if (o == Outcome::Skip) Log::info("autopilot: line " + std::to_string(line.number) + " skipped");
        if (o == Outcome::Fail) {
            Log::error("autopilot: " + message_);
            return 1;
        }
        if (o == Outcome::Error) {
            Log::error("autopilot: " + message_);
            return 2;
        }
    }
    return 0;
}

// Carries out one line, with a case for each command. Cases that act on the user interface end
// with at least one frame, so the effect is there when the next line runs. `out` takes the outcome
// of target and matters just when that returns null.
Autopilot::Outcome Autopilot::runLine(const ScriptLine& line) {
    Outcome out = Outcome::Ok;
    Input& input = app_.input();
    const CanvasScaler& scaler = app_.scaler();
    switch (line.command) {
        case ScriptCommand::Tap: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            // Worked out once and used for both events: the frame after the press may move or
            // remove the object, so it is not read again for the release.
            const Vector2 at = centreOf(*o);
            touchDown(at);
            touchUp(at);
            return Outcome::Ok;
        }
        case ScriptCommand::TapPoint: {
            // The script counts X Y in canvas units from the top left corner, while touchDown
            // takes a scene point. No object is looked up, so the touch goes to whatever lies
            // there.
            const Vector2 at = Application::canvasToScene(scaler.topLeftCanvasToCanvas({float(line.x), float(line.y)}));
            touchDown(at);
            touchUp(at);
            return Outcome::Ok;
        }
        case ScriptCommand::TapAction: {
            CallArgument arg;
            const bool withArg = line.argument.has_value();
            // An argument of the wrong kind is an error even on an optional line, because the
            // script itself is wrong then.
            if (withArg && !argumentFor(line.component, line.operation, *line.argument, arg)) {
                return error(line, "the argument " + quoted(*line.argument) + " does not fit " + line.component + "." + line.operation);
            }
            Button* found = nullptr;
            // The first fitting button in draw order is taken. Several may call the same
            // operation, and that is not treated as ambiguous.
            SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
                if (found) return;
                for (Button* b : o.getComponents<Button>()) {
                    if (b->isInteractable() && b->onClick.calls(line.component, line.operation, withArg ? &arg : nullptr)) {
                        found = b;
                        return;
                    }
                }
            });
            if (!found) {
                if (line.optional) return Outcome::Skip;
                return error(line, "no active, interactable button calls " + line.component + "." + line.operation +
                                       (withArg ? " with " + *line.argument : std::string()));
            }
            const Vector2 at = centreOf(found->gameObject());
            GameObject* hit = app_.events().raycast(at);
            // A hit on something inside the button, such as its caption, counts as a hit on the
            // button.
            if (hit && (hit == &found->gameObject() || hit->isDescendantOf(found->gameObject()))) {
                touchDown(at);
                touchUp(at);
            } else {
                // Covered by another control or with nothing to hit: pressed straight.
                Log::warning("autopilot: line " + std::to_string(line.number) + ": the button " + found->gameObject().path() +
                             " is not under a touch at its centre; pressed directly");
                // No pointer event is sent on this path, so the selection is set by hand, and one
                // frame runs as after a touch.
                app_.events().setSelected(found);
                found->press();
                frames(1);
            }
            return Outcome::Ok;
        }
        case ScriptCommand::Drag:
        case ScriptCommand::DragTo: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            const Vector2 from = centreOf(*o);
            Vector2 to;
            if (line.command == ScriptCommand::DragTo) {
                // Both ends are looked up before the finger goes down, so a missing target leaves
                // no touch open.
                GameObject* t = target(line, line.target, out);
                if (!t) return out;
                to = centreOf(*t);
            } else {
                // DX, DY in canvas units with y downwards, like `tap X Y`.
                to = from + Vector2{float(line.x), -float(line.y)};
            }
            touchDown(from);
            // With a count of 4 and 100 units to go, the moves stop at 25, 50, 75 and 100. The
            // last one is already at `to`, so the release adds no jump. A count of 0 skips the
            // loop and its division.
            for (int i = 1; i <= line.count; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / line.count));
            touchUp(to);
            return Outcome::Ok;
        }
        case ScriptCommand::Swipe: {
            const Vector2 from = Application::canvasToScene(scaler.topLeftCanvasToCanvas({float(line.x), float(line.y)}));
            // DX and DY are relative to the starting point, so a DY of -300 ends 300 units higher
            // in the scene.
            const Vector2 to = from + Vector2{float(line.dx), -float(line.dy)};
            touchDown(from);
            for (int i = 1; i <= line.count; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / line.count));
            touchUp(to);
            return Outcome::Ok;
        }
        case ScriptCommand::Pinch: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            // The first finger on NAME's centre, the second 200 canvas units to its right;
            // both move about their midpoint, the distance growing geometrically.
            constexpr float kHalf = 100.0f;
            const Vector2 mid = centreOf(*o) + Vector2{kHalf, 0.0f};
            // Gives the place of one finger at progress t from 0 to 1; side is -1 for the first
            // finger and 1 for the second. line.x is the factor of the distance and line.y the
            // turn in degrees, counter-clockwise in the scene. With factor 4 the radius is 100 at
            // the start, 200 halfway and 400 at the end. A factor between 0 and 1 brings the
            // fingers together.
            auto finger = [&](float t, float side) {
                const float r = kHalf * std::pow(static_cast<float>(line.x), t) * side;
                const float a = static_cast<float>(line.y) * t * 3.14159265f / 180.0f;
                return mid + Vector2{r * std::cos(a), r * std::sin(a)};
            };
            // Both fingers are set before the one frame, so they land together. touchDown would
            // not do: it knows just the first finger and runs a frame of its own, which would
            // start a drag with one finger.
            input.pointerDown(kFinger, screenPixels(finger(0.0f, -1.0f)));
            input.pointerDown(kSecondFinger, screenPixels(finger(0.0f, 1.0f)));
            frames(1);
            for (int i = 1; i <= line.count; ++i) {
                const float t = static_cast<float>(i) / line.count;
                input.pointerMove(kFinger, screenPixels(finger(t, -1.0f)));
                input.pointerMove(kSecondFinger, screenPixels(finger(t, 1.0f)));
                frames(1);
            }
            // Both lift in the same frame too, at the places of their last move.
            input.pointerUp(kFinger, screenPixels(finger(1.0f, -1.0f)));
            input.pointerUp(kSecondFinger, screenPixels(finger(1.0f, 1.0f)));
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Wheel: {
            Vector2 at;
            if (line.name.empty()) {
                at = Application::canvasToScene(scaler.topLeftCanvasToCanvas({float(line.x), float(line.y)}));
            } else {
                GameObject* o = target(line, line.name, out);
                if (!o) return out;
                at = centreOf(*o);
            }
            // A real wheel turns under the pointer: the hover follows it there.
            input.hover(screenPixels(at));
            // Only a vertical amount is sent; the flag makes it a turn with left Shift held.
            input.wheel({0.0f, float(line.dy)}, screenPixels(at), line.flag ? KMOD_LSHIFT : 0);
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Monkey: {
            // The rules file: from the working folder, else beside the script.
            std::filesystem::path file(line.text);
            std::error_code ec;
            // An absolute path, or one found from the working folder, is kept. The error_code form
            // of exists does not throw, and an empty script folder means there is nothing to put
            // in front.
            if (file.is_relative() && !std::filesystem::exists(file, ec) && !scriptDir_.empty()) file = std::filesystem::path(scriptDir_) / file;
            std::string why;
            const std::optional<MonkeyRules> rules = MonkeyRules::load(file.string(), why);
            if (!rules) return error(line, why);
            MonkeyPlayer monkey(*this, *rules, line.seed);
            const int status = monkey.run(line.count);
            if (status == 0) return Outcome::Ok;
            // The player's statuses have the same meaning as those of runScript: 1 becomes Fail
            // and other non-zero values become Error. Its message gets the line number, which it
            // is not given.
            message_ = "line " + std::to_string(line.number) + ": " + monkey.message();
            return status == 1 ? Outcome::Fail : Outcome::Error;
        }
        case ScriptCommand::Type: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* field = o->getComponent<TextField>();
            // The name may be that of a frame around the field, so the objects below are tried
            // too.
            if (!field) field = o->getComponentInChildren<TextField>();
            if (!field) return error(line, quoted(line.name.text) + " is not a text field");
            // A disabled control is a failed check, not an error: the line is sound, but the
            // application is not in the state it needs. Slider, toggle and drop-down below follow
            // the same rule.
            if (!field->isInteractable()) return fail(line, quoted(line.name.text) + " interactable", "a disabled text field");
            app_.events().setSelected(field);
            field->activate();
            // The old content must be selected before the new text arrives, so that typing
            // replaces it instead of adding to it.
            field->selectAll();
            // Sending an empty text would leave the old content in place; Backspace deletes the
            // selection instead.
            if (line.text.empty()) input.keyDown(SDLK_BACKSPACE);
            else input.textInput(line.text);
            frames(1);
            // In a field of several lines Return belongs to the text, so the edit is ended by
            // taking the selection away. A single-line field gets Return, one frame after the
            // text, so the two are handled in turn.
            if (field->multiLine) {
                app_.events().setSelected(nullptr);
            } else {
                input.keyDown(SDLK_RETURN);
            }
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::TypeFocused:
            // Keystrokes land wherever the game put the focus; nothing is selected here.
            if (!app_.events().focusedTextField()) Log::warning("autopilot: line " + std::to_string(line.number) + ": no text field has the focus");
            input.textInput(line.text);
            frames(1);
            return Outcome::Ok;
        case ScriptCommand::Slide: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* s = o->getComponent<Slider>();
            if (!s) return error(line, quoted(line.name.text) + " is not a slider");
            if (!s->isInteractable()) return fail(line, quoted(line.name.text) + " interactable", "a disabled slider");
            // Set on the component without a drag, so neither the handle's place nor anything
            // covering it plays a part.
            s->setValue(static_cast<float>(line.x));
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Toggle: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* t = o->getComponent<Toggle>();
            if (!t) return error(line, quoted(line.name.text) + " is not a toggle");
            if (!t->isInteractable()) return fail(line, quoted(line.name.text) + " interactable", "a disabled toggle");
            // Sets the wanted state and does not flip it, so a repeated line leaves the toggle as
            // it is.
            t->setIsOn(line.flag);
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Select: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* d = o->getComponent<Dropdown>();
            if (!d) return error(line, quoted(line.name.text) + " is not a drop-down");
            // Checked before the drop-down's state, so an index too high is an error even while it
            // is disabled. With 3 options, index 3 is the first one refused.
            if (line.count >= static_cast<int>(d->options.size())) {
                return error(line, quoted(line.name.text) + " has " + std::to_string(d->options.size()) + " options, no index " +
                                       std::to_string(line.count));
            }
            if (!d->isInteractable()) return fail(line, quoted(line.name.text) + " interactable", "a disabled drop-down");
            d->choose(line.count);
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Key:
            input.keyDown(line.keyCode, static_cast<uint16_t>(line.keyModifiers));
            frames(1);
            return Outcome::Ok;
        case ScriptCommand::Hover: {
            Vector2 at;
            // Here the flag says that the line gives X Y; the wheel command tells the two forms
            // apart by an empty name.
            if (line.flag) {
                at = Application::canvasToScene(scaler.topLeftCanvasToCanvas({float(line.x), float(line.y)}));
            } else {
                GameObject* o = target(line, line.name, out);
                if (!o) return out;
                at = centreOf(*o);
            }
            input.hover(screenPixels(at));
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Clipboard:
            Clipboard::setText(line.text);
            return Outcome::Ok;
        case ScriptCommand::Wait:
            // Seconds of simulated time, rounded to whole frames: were a frame 1/60 second, 0.5
            // would give 30. Rounding also keeps a quotient like 29.9999 from losing a frame.
            frames(static_cast<int>(std::lround(line.x / Application::kFrameSeconds)));
            return Outcome::Ok;
        case ScriptCommand::Frames:
            frames(line.count);
            return Outcome::Ok;
        case ScriptCommand::ClockSet:
            // This command and the service commands after it, down to the preference ones, run no
            // frame. The next line that runs one gives the application its chance to react, so a
            // check placed right after them sees the old screen.
            services().setClock(line.text);
            return Outcome::Ok;
        case ScriptCommand::ClockAdvance:
            services().advanceClock(line.x);
            return Outcome::Ok;
        case ScriptCommand::Permission:
            services().setPermission(line.component, line.flag);
            return Outcome::Ok;
        case ScriptCommand::Pick:
            services().setNextPick(line.text, line.flag);
            return Outcome::Ok;
        case ScriptCommand::Drop:
            services().dropFile(line.text);
            return Outcome::Ok;
        case ScriptCommand::Ads:
            services().setAds(line.component);
            return Outcome::Ok;
        case ScriptCommand::SetPref:
        case ScriptCommand::DeletePref: {
            std::string wrong;
            if (line.command == ScriptCommand::DeletePref) {
                wrong = services().deletePreference(line.component);
            } else {
                const auto value = AutopilotScript::prefValue(line.operation, line.text);
                // `wrong` stays empty on success. A text that cannot be read as the named kind
                // never reaches the store and gives a message such as "no int value".
                wrong = value ? services().setPreference(line.component, *value) : "no " + line.operation + " value";
            }
            if (!wrong.empty()) return error(line, "cannot write " + quoted(line.component) + " to the store: " + wrong);
            return Outcome::Ok;
        }
        case ScriptCommand::Restart:
            if (!app_.restart()) return error(line, "the start scene could not be loaded again");
            // As at the start of runScript, one frame runs before the next line. The script itself
            // goes on from where it was.
            frames(1);
            return Outcome::Ok;
        case ScriptCommand::Window: {
            // As a desktop window resized to this size: a portrait one shows the phone's screen.
            const CanvasScaler pantalla = app_.screenForWindow(line.width, line.height);
            app_.resizeScreen(pantalla.screenWidth(), pantalla.screenHeight());
            frames(1);
            return Outcome::Ok;
        }
        case ScriptCommand::Shot: {
            const Texture& f = app_.drawFrame();
            if (!PngWriter::write(f, line.text)) return error(line, "cannot write " + line.text);
            return Outcome::Ok;
        }
        case ScriptCommand::Dump: {
            std::ofstream file(line.text, std::ios::binary | std::ios::trunc);
            file << dumpJson(app_.scaler());
            // Asked after the writing, which also covers a file that could not be opened: a stream
            // in a failed state stays failed. Unlike a monkey rules file, a relative path here
            // counts from the working folder alone.
            if (!file) return error(line, "cannot write " + line.text);
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectActive: {
            const Resolution r = resolve(line.name, Look::Shown);
            if (r.ambiguous()) return ambiguous(line, line.name, r);
            if (r.object) return Outcome::Ok;
            if (line.optional) return Outcome::Skip;
            // This second search just chooses the wording, so the message tells a hidden object
            // from a mistyped name.
            const bool hidden = !resolve(line.name, Look::Hidden).candidates.empty();
            return fail(line, quoted(line.name.text) + " active", hidden ? "inactive" : "no such object");
        }
        case ScriptCommand::ExpectInactive: {
            // Holds when something fits the name and nothing that fits is shown.
            if (!line.name.hidden) {
                // A name in the hidden: form skips this part and needs just a hidden object that
                // fits.
                const Resolution r = resolve(line.name, Look::Shown);
                if (r.ambiguous()) return ambiguous(line, line.name, r);
                if (r.object) return line.optional ? Outcome::Skip : fail(line, quoted(line.name.text) + " inactive", "active " + r.object->path());
            }
            // The candidates are enough, since it does not matter which of several hidden objects
            // was meant. Without this test a mistyped name, which fits nothing shown either, would
            // pass.
            if (resolve(line.name, Look::Hidden).candidates.empty()) {
                return line.optional ? Outcome::Skip : fail(line, quoted(line.name.text) + " inactive", "no such object");
            }
            return Outcome::Ok;
        }
        case ScriptCommand::WaitText: {
            // Work on other threads (an encoder) takes real time, which simulated frames
            // do not wait for: frames run, with a short pause each, until the text shows or
            // a minute of real time has passed.
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            std::string ultimo;
            bool has = false;
            while (true) {
                // Looked up again each round, because the object may appear late or be replaced by
                // another. A name that fits nothing or several objects is not an error here; the
                // wait goes on.
                if (GameObject* o = resolve(line.name).object) {
                    ultimo = textOf(*o, has);
                    if (has && ultimo == line.text) return Outcome::Ok;
                }
                // Tested after the text, so the text is compared at least once and also after the
                // last frame that ran.
                if (std::chrono::steady_clock::now() > limite) break;
                frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // ultimo is the last text that was read, which may be from an earlier round if the
            // object has gone since.
            return fail(line, "text " + quoted(visible(line.text)) + " within a minute",
                        has ? quoted(visible(ultimo)) : "no label or text field shown");
        }
        case ScriptCommand::ExpectText: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            bool has = false;
            const std::string text = textOf(*o, has);
            if (!has) return fail(line, "text " + quoted(visible(line.text)) + " on " + quoted(line.name.text), "no label or text field");
            // The whole text must match, line breaks included; the preference and log checks are
            // content with a part.
            if (text != line.text) return fail(line, "text " + quoted(visible(line.text)), quoted(visible(text)));
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectSprite: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* p = o->getComponent<Picture>();
            if (!p) return fail(line, "sprite " + quoted(line.text) + " on " + quoted(line.name.text), "no picture");
            if (p->spriteName() != line.text) return fail(line, "sprite " + quoted(line.text), quoted(p->spriteName()));
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectTint: {
            GameObject* o = target(line, line.name, out);
            if (!o) return out;
            auto* g = o->getComponent<Graphic>();
            if (!g) return fail(line, "a tint on " + quoted(line.name.text), "no picture or label");
            // Compared as whole steps of 0 to 255, so small float differences do not matter: 0.2
            // and 0.2004 both give 51.
            const int got[4] = {channel(g->color.r), channel(g->color.g), channel(g->color.b), channel(g->color.a)};
            auto show = [](const int* c) {
                return std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + " " + std::to_string(c[3]);
            };
            if (!std::equal(got, got + 4, line.tint)) return fail(line, "tint " + show(line.tint), show(got));
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectPref:
        case ScriptCommand::ExpectNoPref: {
            const AutopilotServices::Preference p = services().preference(line.component);
            // Asked before either check, since without a store every key would seem absent and
            // expecting no key would pass for the wrong reason.
            if (!p.wired) return fail(line, "a preference store to read " + quoted(line.component), "none wired");
            if (line.command == ScriptCommand::ExpectNoPref) {
                if (p.present) return fail(line, "no key " + quoted(line.component), quoted(p.text));
                return Outcome::Ok;
            }
            if (!p.present) return fail(line, quoted(line.component) + " holding " + quoted(line.text), "no such key");
            // Holding means containing, so the text 12 is also found in a value of 3125.
            if (p.text.find(line.text) == std::string::npos) return fail(line, quoted(line.component) + " holding " + quoted(line.text), quoted(p.text));
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectLog:
            // Looks at what has been logged up to now and does not wait for more.
            if (!logContainsBesides(line.text, echoOf(line))) return fail(line, "a log line containing " + quoted(line.text), "none");
            return Outcome::Ok;
        case ScriptCommand::ExpectTagged: {
            const int n = static_cast<int>(GameObject::findAllWithTag(line.component).size());
            // The count must be exact, so 0 checks that no such object is active.
            if (n != line.count) return fail(line, std::to_string(line.count) + " active objects tagged " + quoted(line.component), std::to_string(n));
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectFile: {
            // The word "data" picks the data folder, and any other word the gallery.
            const std::string& folder = line.component == "data" ? app_.options().dataDir : app_.options().galleryDir;
            const std::string path = folder + "/" + line.text;
            std::error_code ec;
            // With the error_code form, a path that cannot be read gives false and so fails the
            // check instead of throwing.
            if (!std::filesystem::is_regular_file(path, ec)) return fail(line, "the file " + path, "none");
            // A width of 0 means that the line asks for no size, and the file's presence is
            // enough.
            if (line.width > 0) {
                auto size = PictureSize::read(path);
                const std::string want = std::to_string(line.width) + "x" + std::to_string(line.height);
                if (!size) return fail(line, "a " + want + " picture in " + path, "no PNG or JPEG picture");
                if (size->width != line.width || size->height != line.height) {
                    return fail(line, "a " + want + " picture in " + path, std::to_string(size->width) + "x" + std::to_string(size->height));
                }
            }
            return Outcome::Ok;
        }
        case ScriptCommand::ExpectPixels:
        case ScriptCommand::ExpectAlpha: {
            const std::string& folder = line.component == "data" ? app_.options().dataDir : app_.options().galleryDir;
            const std::string path = folder + "/" + line.text;
            PictureRegion region;
            region.x = static_cast<int>(line.x);
            region.y = static_cast<int>(line.y);
            region.width = line.width;
            region.height = line.height;
            // The four numbers of tint are reused here: a colour in the first three and the
            // tolerance in the last.
            region.red = line.tint[0];
            region.green = line.tint[1];
            region.blue = line.tint[2];
            region.tolerance = line.tint[3];
            const bool opacidad = line.command == ScriptCommand::ExpectAlpha;
            // For an opacity check the first number is the opacity. alpha is set in that case
            // alone, and the message below reads it in that case alone.
            if (opacidad) region.alpha = line.tint[0];
            const PictureRegion::Result r = region.checkFile(path);
            const std::string want = "every pixel of " + std::to_string(region.x) + " " + std::to_string(region.y) + " " +
                                     std::to_string(region.width) + "x" + std::to_string(region.height) + " in " + path +
                                     " within " + std::to_string(region.tolerance) + " of " +
                                     (opacidad ? "opacity " + std::to_string(*region.alpha)
                                               : std::to_string(region.red) + " " + std::to_string(region.green) + " " +
                                                     std::to_string(region.blue));
            // The error comes first, because the count of pixels means nothing when the region
            // could not be compared.
            if (!r.error.empty()) return fail(line, want, r.error);
            if (r.pixelsOff > 0) {
                return fail(line, want,
                            std::to_string(r.pixelsOff) + " pixels off, the first at " + std::to_string(r.firstX) + " " +
                                std::to_string(r.firstY) + ": " +
                                (opacidad ? "opacity " + std::to_string(r.firstAlpha)
                                          : std::to_string(r.firstRed) + " " + std::to_string(r.firstGreen) + " " +
                                                std::to_string(r.firstBlue)));
            }
            return Outcome::Ok;
        }
    }
    // Reached just by a command that has no case above, since each case returns by itself.
    return error(line, "unhandled command");
}

// Describes every object of the scene, hidden ones included, in draw order. Sizes and places on
// the device come from the scaler passed in.
std::string Autopilot::dumpJson(const CanvasScaler& s) {
    std::ostringstream out;
    out << "{\n  \"screen\": [" << s.screenWidth() << ", " << s.screenHeight() << "],\n  \"objects\": [";
    bool first = true;
    SceneWalk::forEachInDrawOrder([&](GameObject& o) {
        // The comma goes in front of each entry but the first, because JSON allows none after the
        // last.
        out << (first ? "\n" : ",\n") << "    {\"path\": ";
        first = false;
        jsonString(out, o.path());
        out << ", \"tag\": ";
        jsonString(out, o.tag());
        out << ", \"activeSelf\": " << (o.activeSelf() ? "true" : "false")
            << ", \"activeInHierarchy\": " << (o.activeInHierarchy() ? "true" : "false");
        const Vector3 p = o.localPosition();
        const Quaternion& q = o.localRotation();
        const Vector3& sc = o.localScale();
        out << ", \"localPosition\": [" << fmt(p.x) << ", " << fmt(p.y) << ", " << fmt(p.z) << "]"
            << ", \"rotation\": [" << fmt(q.x) << ", " << fmt(q.y) << ", " << fmt(q.z) << ", " << fmt(q.w) << "]"
            << ", \"scale\": [" << fmt(sc.x) << ", " << fmt(sc.y) << ", " << fmt(sc.z) << "]";
        // Screen rectangle in pixels, origin top-left: where the object shows on the device.
        Rect r;
        bool hasRect = false;
        if (o.hasRect()) {
            r = o.sceneRect();
            hasRect = true;
        } else if (auto* pic = o.getComponent<Picture>(); pic && pic->drawRect().w > 0) {
            const Rect d = pic->drawRect();
            const Matrix2D m = o.localToSceneMatrix();
            Vector2 a = m.apply({d.x, d.y}), b = m.apply({d.x + d.w, d.y + d.h});
            // A mirrored object swaps the corners, so the smaller coordinates and absolute sizes
            // are taken. Corners (50, 10) and (20, 40) give a rectangle at (20, 10) of 30 by 30.
            r = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
            hasRect = true;
        }
        if (hasRect) {
            // With y growing upwards in the scene, the top left corner is at y + h: a rectangle at
            // y 100 with height 40 has its top at 140.
            const Vector2 lo = s.canvasToScreen(Application::sceneToCanvas({r.x, r.y + r.h}));
            const Vector2 tl = s.screenToTopLeftPixels(lo);
            // A length needs the scale alone, without the offset that a point gets: 50 units at a
            // factor of 2 are 100 pixels.
            out << ", \"screenRect\": [" << fmt(tl.x) << ", " << fmt(tl.y) << ", " << fmt(r.w * s.scaleFactor()) << ", "
                << fmt(r.h * s.scaleFactor()) << "]";
        }
        // This key and the tint and text below are written for objects that have such a component,
        // so a reader of the dump must expect them to be missing.
        if (auto* pic = o.getComponent<Picture>()) {
            out << ", \"sprite\": ";
            jsonString(out, pic->spriteName());
        }
        if (auto* g = o.getComponent<Graphic>()) {
            out << ", \"tint\": [" << fmt(g->color.r) << ", " << fmt(g->color.g) << ", " << fmt(g->color.b) << ", " << fmt(g->color.a) << "]";
        }
        // Reads the object's own components, unlike textOf, which also looks below. A caption thus
        // appears once, at the label that holds it.
        if (auto* f = o.getComponent<TextField>()) {
            out << ", \"text\": ";
            jsonString(out, f->text);
        } else if (auto* l = o.getComponent<Label>()) {
            out << ", \"text\": ";
            jsonString(out, l->text);
        }
        out << ", \"components\": [";
        bool firstC = true;
        // Not filtered by state, so disabled components are listed as well.
        for (auto& c : o.components()) {
            out << (firstC ? "" : ", ");
            firstC = false;
            jsonString(out, c->typeName());
        }
        out << "]}";
    });
    out << "\n  ]\n}\n";
    return out.str();
}

}  // namespace lirabelle
