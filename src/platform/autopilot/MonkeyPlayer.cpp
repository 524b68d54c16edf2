/*
 * Plays a seeded random run of script lines against the game. event() chooses an action from what
 * the screen offers, and its taps, keys and service changes go as text through play(), which
 * parses the line and hands it to the Autopilot, so the events in a report are script lines
 * themselves. After each burst, and after the last event, run() checks the log and walkHome()
 * looks for a way back to the home screen. The first failure fills message_ and ends the run.
 */
#include "platform/autopilot/MonkeyPlayer.hpp"

#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "platform/autopilot/Autopilot.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/host/Application.hpp"
#include "platform/media/PngWriter.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

// The rounded text is what gets parsed and played, so the coordinates in the log are exactly those
// used.
std::string number(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// Texts typed when the rules give none, and mixed with theirs: names a player would give,
// empty and refused ones, long ones and characters outside the Latin letters.
const char* const kTexts[] = {"Ana", "João", "Zoë", "François", "a.b", "../fuera", "ojos", "   ", "名前", "Ωmega",
                              "x", "una frase con espacios", "0123456789012345678901234567890123456789extra"};

// The sizes of this table and the next two stand as plain numbers in event(): 6, 9 and 4. A new
// entry is never drawn until its number there is raised.
const char* const kKeys[] = {"Escape", "BackSpace", "Return", "Ctrl+Z", "Left", "Delete"};
// Clock jumps, backwards too (a device clock set back).
const char* const kHours[] = {"+0.5", "+1", "+23.9", "+24", "+25", "+48", "+200", "+-2", "+-30"};
const char* const kAdWords[] = {"fill", "nofill", "complete", "skip"};

}  // namespace

MonkeyPlayer::MonkeyPlayer(Autopilot& autopilot, const MonkeyRules& rules, std::uint64_t seed)
    : autopilot_(autopilot), rules_(rules), seed_(seed), random_(seed) {}

// Canvas y counts from the bottom and script lines count from the top, hence the flip: on a canvas
// 1000 high, y 300 is written as 700.0.
std::string MonkeyPlayer::point(Vector2 scene) const {
    const CanvasScaler& s = autopilot_.app_.scaler();
    const Vector2 canvas = Application::sceneToCanvas(scene);
    return number(canvas.x) + " " + number(s.canvasSize().y - canvas.y);
}

std::string MonkeyPlayer::failure(const std::string& what) const {
    std::string out = "monkey seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + ": " + what +
                      "\nthe last events:";
    for (const std::string& l : last_) out += "\n  " + l;
    return out;
}

bool MonkeyPlayer::play(const std::string& text) {
    // Recorded before it is parsed or run, so that a failing line is itself the last one in the
    // report.
    last_.push_back(text);
    if (last_.size() > kEventsShown) last_.pop_front();
    Log::info("monkey: " + std::to_string(event_) + ": " + text);
    const AutopilotScript script = AutopilotScript::parse(text);
    // The text has to give exactly one script line. refused_ lets run() tell a line that does not
    // parse from a failure of the game.
    if (!script.ok() || script.lines().size() != 1) {
        refused_ = true;
        message_ = failure("the line \"" + text + "\" does not read: " +
                           (script.ok() ? std::string("not one line") : script.errors().front().message));
        return false;
    }
    const Autopilot::Outcome o = autopilot_.runLine(script.lines().front());
    // Outcomes other than these two count as played.
    if (o == Autopilot::Outcome::Fail || o == Autopilot::Outcome::Error) {
        message_ = failure("\"" + text + "\": " + autopilot_.message_);
        return false;
    }
    return true;
}

// Looks only at the object's centre. A hit on a descendant counts, such as a caption inside a
// button; an object whose centre lies under something else counts as covered even if its edge is
// free.
bool MonkeyPlayer::reachable(const GameObject& o) const {
    GameObject* hit = autopilot_.app_.events().raycast(Autopilot::centreOf(o));
    return hit && (hit == &o || hit->isDescendantOf(o));
}

// Home means that nothing in rules_.away shows and that one group of rules_.home is complete, with
// a reachable object for each of its names. An away name needs only to show, not to be reachable,
// so an open panel denies home even while the home controls can be touched.
bool MonkeyPlayer::atHome() const {
    for (const NameRef& n : rules_.away) {
        if (!Autopilot::resolve(n, Autopilot::Look::Shown).candidates.empty()) return false;
    }
    for (const std::vector<NameRef>& group : rules_.home) {
        bool all = true;
        for (const NameRef& n : group) {
            bool one = false;
            for (GameObject* o : Autopilot::resolve(n, Autopilot::Look::Shown).candidates) one = one || reachable(*o);
            all = all && one;
        }
        if (all) return true;
    }
    return false;
}

// Follows the order of rules_.back, so an earlier name wins. The pointers in tapped are only
// compared, never followed, as their objects may be gone by now.
GameObject* MonkeyPlayer::backControl(const std::map<const GameObject*, int>& tapped) const {
    for (const NameRef& n : rules_.back) {
        for (GameObject* o : Autopilot::resolve(n, Autopilot::Look::Shown).candidates) {
            // One that was tapped twice on this walk without leading home: the next one.
            if (auto t = tapped.find(o); t != tapped.end() && t->second >= 2) continue;
            bool control = false;
            for (Selectable* s : o->getComponents<Selectable>()) control = control || s->isInteractable();
            if (control && reachable(*o)) return o;
        }
    }
    return nullptr;
}

bool MonkeyPlayer::walkHome() {
    // A countdown (an ad that may not close yet) is waited out, and so is work on another
    // thread that runs in real time (the GIF encoder behind its blocker): a screen that
    // offers no back control for 20 s of game time and a minute of real time, or whose
    // back controls lead nowhere, is a soft lock.
    constexpr int kMostTaps = 12;
    constexpr double kMostWait = 20.0;
    const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int taps = 0;
    double waited = 0;
    std::map<const GameObject*, int> tapped;
    while (!atHome()) {
        // An object is good for two taps, so twelve are reached only after at least six different
        // ones.
        if (taps >= kMostTaps) {
            message_ = failure("the back controls did not lead home in " + std::to_string(kMostTaps) + " taps");
            break;
        }
        if (GameObject* back = backControl(tapped)) {
            ++tapped[back];
            if (!play("tap " + point(Autopilot::centreOf(*back))) || !play("frames 20")) return false;
            ++taps;
            continue;
        }
        // Both limits must have passed. 20 s of game time are about 200 waits, whose sleeps add up
        // to only 2 s or so, hence the separate real-time limit. waited is not reset by a tap.
        if (waited >= kMostWait && std::chrono::steady_clock::now() > realLimit) {
            // What the player has on the screen, to see which panel locks them in.
            std::string shown;
            int n = 0;
            // The walk itself cannot be stopped from here, so after 12 entries the remaining
            // objects are skipped. The inner return lists an object once even if it has several
            // controls.
            SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
                if (n >= 12) return;
                for (Selectable* s : o.getComponents<Selectable>()) {
                    if (s->isInteractable() && reachable(o)) {
                        shown += "\n  " + o.path();
                        ++n;
                        return;
                    }
                }
            });
            message_ = failure("no control leads back home (a soft lock); the controls a touch reaches:" +
                               (shown.empty() ? std::string(" none") : shown));
            break;
        }
        if (!play("frames 6")) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Six frames count as 0.1 s, at 60 frames a second.
        waited += 0.1;
    }
    // Only the two breaks set message_ on the way here: run() cleared it at the start, and a
    // failed line has already returned, without a picture.
    if (message_.empty()) return true;
    const Texture& frame = autopilot_.app_.drawFrame();
    if (PngWriter::write(frame, "monkey-failure.png")) message_ += "\nthe screen: monkey-failure.png";
    return false;
}

// Judges the lines logged since the last call and then clears them, so that an error is reported
// once, close to the events that caused it.
bool MonkeyPlayer::checkLog() {
    std::string wrong;
    for (const std::string& l : Log::lines()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (l.rfind("ERROR: ", 0) != 0) continue;
        if (!rules_.allows(l)) wrong += "\n  " + l;
    }
    Log::clearLines();
    if (wrong.empty()) return true;
    message_ = failure("errors that no rule allows:" + wrong);
    return false;
}

// Looks at the scene once, then spends one roll of 0 to 999 on a kind of action. The limits must
// stay in rising order, as each band begins where the one before ends: 490 to 569, 80 rolls in
// 1000, is a tap anywhere. The object pointers gathered here are used only until the first play(),
// which may change the scene.
bool MonkeyPlayer::event() {
    Application& app = autopilot_.app_;
    const Vector2 canvas = app.scaler().canvasSize();
    auto onCanvas = [&](Vector2 p) { return p.x >= 0 && p.y >= 0 && p.x <= canvas.x && p.y <= canvas.y; };

    // What shows now: the controls a touch reaches (and those it does not), the scroll
    // views, the draggable objects and the text fields.
    std::vector<GameObject*> reached, covered, scrolls, drags, fields;
    SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
        bool control = false;
        for (Selectable* s : o.getComponents<Selectable>()) control = control || s->isInteractable();
        const Vector2 c = Autopilot::centreOf(o);
        // Leaves out of all the lists an object whose centre is off the canvas, where the lines
        // below would aim.
        if (!onCanvas(c)) return;
        if (control) {
            (reachable(o) ? reached : covered).push_back(&o);
            if (auto* f = o.getComponent<TextField>(); f && f->isInteractable()) fields.push_back(&o);
        }
        if (auto* v = o.getComponent<ScrollView>(); v && v->isActiveAndEnabled()) scrolls.push_back(&o);
        for (const std::string& t : rules_.dragTags) {
            if (o.tag() == t) drags.push_back(&o);
        }
    });
    // v must not be empty; callers test that first or fall back to a random point.
    auto any = [&](const std::vector<GameObject*>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; };
    auto anywhere = [&] { return Vector2{static_cast<float>(between(0, canvas.x)), static_cast<float>(between(0, canvas.y))}; };
    auto swipeFrom = [&](Vector2 from, double reach) {
        return "swipe " + point(from) + " " + number(between(-reach, reach)) + " " + number(between(-reach, reach)) + " " +
               std::to_string(2 + below(14));
    };

    const int roll = below(1000);
    if (roll < 490) {
        if (reached.empty() && covered.empty()) return play("tap " + point(anywhere()));
        // With both lists filled, one tap in ten goes to a covered control. If one list is empty,
        // the other is used without a draw.
        GameObject* o = (!reached.empty() && (covered.empty() || below(10) < 9)) ? any(reached) : any(covered);
        return play("tap " + point(Autopilot::centreOf(*o)));
    }
    if (roll < 570) return play("tap " + point(anywhere()));
    if (roll < 670) {
        if (drags.empty()) return play(swipeFrom(anywhere(), 500));
        const Vector2 at = Autopilot::centreOf(*any(drags));
        if (roll < 645) return play(swipeFrom(at, 600));
        // The wheel over a figure or sticker: it scales it, and with Shift turns it.
        const int notches = (1 + below(3)) * (below(2) ? 1 : -1);
        return play("wheel " + point(at) + " " + std::to_string(notches) + (below(2) ? " shift" : ""));
    }
    if (roll < 750) {
        return play(swipeFrom(scrolls.empty() ? anywhere() : Autopilot::centreOf(*any(scrolls)), 700));
    }
    if (roll < 830) {
        // Typing as a player does: a tap on the field, the keys, Return.
        if (!fields.empty() && !play("tap " + point(Autopilot::centreOf(*any(fields))))) return false;
        const std::size_t own = sizeof kTexts / sizeof kTexts[0];
        // One draw covers both lists: with the 13 texts above, pick 13 is rules_.texts[0].
        const std::size_t pick = static_cast<std::size_t>(below(static_cast<int>(own + rules_.texts.size())));
        const std::string text = pick < own ? std::string(kTexts[pick]) : rules_.texts[pick - own];
        // One time in eight a BackSpace takes the place of the text.
        if (below(8) == 0) {
            if (!play("key BackSpace")) return false;
        } else if (!play("text " + text)) {
            return false;
        }
        // One time in four the entry is left without Return, which still counts as played.
        return below(4) == 0 || play("key Return");
    }
    if (roll < 850) {
        return play(std::string("key ") + kKeys[below(6)]);
    }
    if (roll < 900) return play("frames " + std::to_string(1 + below(90)));
    if (roll < 920) {
        return play(std::string("clock ") + kHours[below(9)]);
    }
    if (roll < 945) {
        return play(std::string("permission ") + (below(2) ? "gallery " : "storage ") + (below(3) ? "granted" : "denied"));
    }
    if (roll < 970) {
        return play(std::string("ads ") + kAdWords[below(4)]);
    }
    if (roll < 995) {
        if (rules_.picks.empty()) return play("pick cancel");
        return play("pick " + rules_.picks[static_cast<std::size_t>(below(static_cast<int>(rules_.picks.size())))]);
    }
    return play("restart");
}

// Returns 0 when all events were played, 1 for a failure, and 2 when a line made by event() did
// not parse.
int MonkeyPlayer::run(int events) {
    Log::info("monkey: seed " + std::to_string(seed_) + ", " + std::to_string(events) + " events");
    checkLog();  // what came before the monkey is the script's own business
    // checkLog() may just have filled message_, and walkHome() takes an empty message_ as success.
    message_.clear();
    for (event_ = 1; event_ <= events; ++event_) {
        if (!event()) return refused_ ? 2 : 1;
        // With a burst of 50 and 120 events, the checks come after events 50, 100 and 120. burst
        // is a divisor and must not be 0.
        if (event_ % rules_.burst == 0 || event_ == events) {
            // Checked before the walk, so that errors of the burst are not blamed on it, and again
            // after it, since the walk plays lines too.
            if (!checkLog()) return 1;
            if (!walkHome()) return 1;
            if (!checkLog()) return 1;
        }
    }
    // The loop ends one past the last event; this brings event_ back to it.
    --event_;
    Log::info("monkey: seed " + std::to_string(seed_) + " played " + std::to_string(events) + " events");
    return 0;
}

}  // namespace lirabelle
