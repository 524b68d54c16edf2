// The headless driver: runs an autopilot script against the real game, line by line,
// injecting touches, text and keys through Input at exactly 60 simulated frames per
// second, and checking expectations. Exit status 0 when the script ran to its end, 1 at
// the first failed expectation ("line N: expected ... got ..."), 2 on a script error.
// Made by the Application for --script runs; tests drive it the same way.
#pragma once

#include <string>

#include "platform/AutopilotScript.hpp"
#include "platform/Vector2.hpp"

namespace lirabelle {

class Application;
class CanvasScaler;
class GameObject;

class Autopilot {
public:
    static constexpr int kFinger = 0;

    explicit Autopilot(Application& app) : app_(app) {}

    // Parses the script, starts the game and runs every line; the exit status.
    int run(const std::string& scriptPath);
    int runScript(const AutopilotScript& script);

    // The message of the last failure or script error ("" after a clean run).
    const std::string& message() const { return message_; }

    // Resolves a NAME: the first active object when one matches, else (hidden ones
    // allowed) the first object; null when none.
    static GameObject* resolve(const NameRef& name, bool activeOnly);
    // Where a tap on obj lands, in scene units.
    static Vector2 centreOf(const GameObject& obj);
    // The scene tree as JSON (see `dump`), screen rectangles in pixels of this screen.
    static std::string dumpJson(const CanvasScaler& screen);

private:
    enum class Outcome { Ok, Skip, Fail, Error };
    Outcome runLine(const ScriptLine& line);
    Outcome fail(const ScriptLine& line, const std::string& expected, const std::string& got);
    Outcome error(const ScriptLine& line, const std::string& what);
    // The line's object for an action; a missing one is a skip (optional) or an error.
    GameObject* target(const ScriptLine& line, const NameRef& name, Outcome& outcome, bool activeOnly = true);

    void frames(int n);
    void touchDown(Vector2 scene);
    void touchMove(Vector2 scene);
    void touchUp(Vector2 scene);
    Vector2 screenPixels(Vector2 scene) const;

    Application& app_;
    std::string message_;
};

}  // namespace lirabelle
