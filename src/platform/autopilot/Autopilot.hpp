// The headless driver: runs an autopilot script against the real game, line by line,
// injecting touches, text and keys through Input at exactly 60 simulated frames per
// second, and checking expectations. Exit status 0 when the script ran to its end, 1 at
// the first failed expectation ("line N: expected ... got ..."), 2 on a script error.
// Made by the Application for --script runs; tests drive it the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/autopilot/AutopilotScript.hpp"
#include "platform/autopilot/AutopilotServices.hpp"
#include "platform/base/Vector2.hpp"

namespace lirabelle {

class Application;
class CanvasScaler;
class GameObject;

class Autopilot {
public:
    static constexpr int kFinger = 0;
    static constexpr int kSecondFinger = 1;  // the other finger of a pinch

    explicit Autopilot(Application& app) : app_(app) {}

    // The hooks that service lines use for clock, permissions, picks, ads and the store
    // (the program entry's AutopilotServiceLines); without them each line only logs.
    void setServices(AutopilotServices* s) { services_ = s; }
    AutopilotServices& services() { return services_ ? *services_ : defaultServices_; }

    // Parses the script, starts the game and runs every line; the exit status.
    int run(const std::string& scriptPath);
    int runScript(const AutopilotScript& script);

    // The message of the last failure or script error ("" after a clean run).
    const std::string& message() const { return message_; }

    // What a NAME fits: every object of the wanted kind (shown, or hidden for
    // `hidden:` names and the hidden look-up) named by its last step under objects
    // fitting the steps before, in drawing order. object is the one it names: the only
    // candidate, or the one whose full path is the name as written; null when none or
    // when the name is ambiguous.
    struct Resolution {
        GameObject* object = nullptr;
        std::vector<GameObject*> candidates;
        bool ambiguous() const { return !object && candidates.size() > 1; }
    };
    enum class Look { Shown, Hidden };
    static Resolution resolve(const NameRef& name, Look look);
    static Resolution resolve(const NameRef& name) { return resolve(name, name.hidden ? Look::Hidden : Look::Shown); }
    // "Canvas/A/x, Canvas/B/x": the candidates' full paths, for messages.
    static std::string pathsOf(const std::vector<GameObject*>& objects);
    // Where a tap on obj lands, in scene units.
    static Vector2 centreOf(const GameObject& obj);
    // The scene tree as JSON (see `dump`), screen rectangles in pixels of this screen.
    static std::string dumpJson(const CanvasScaler& screen);

private:
    friend class MonkeyPlayer;  // plays its generated lines through runLine
    enum class Outcome { Ok, Skip, Fail, Error };
    Outcome runLine(const ScriptLine& line);
    Outcome fail(const ScriptLine& line, const std::string& expected, const std::string& got);
    Outcome error(const ScriptLine& line, const std::string& what);
    // The line's object; a missing one is a skip (optional) or an error, an ambiguous
    // name always an error.
    GameObject* target(const ScriptLine& line, const NameRef& name, Outcome& outcome);
    Outcome ambiguous(const ScriptLine& line, const NameRef& name, const Resolution& r);

    void frames(int n);
    void touchDown(Vector2 scene);
    void touchMove(Vector2 scene);
    void touchUp(Vector2 scene);
    Vector2 screenPixels(Vector2 scene) const;

    Application& app_;
    AutopilotServices* services_ = nullptr;
    AutopilotServices defaultServices_;
    std::string message_;
    std::string scriptDir_;  // where a script's relative files are looked for besides the working folder
};

}  // namespace lirabelle
