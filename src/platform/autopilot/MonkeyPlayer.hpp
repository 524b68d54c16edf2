// The monkey player: a seeded run of random events (taps weighted towards controls, drags,
// swipes, typing, keys, clock, permission, ad and pick answers, restarts), each played as
// the script line it prints, checking the log and the way home after every burst.
// Made and owned by the Autopilot for one `monkey` line.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/autopilot/MonkeyRules.hpp"
#include "platform/base/Vector2.hpp"

namespace lirabelle {

class Autopilot;
class GameObject;

class MonkeyPlayer {
public:
    MonkeyPlayer(Autopilot& autopilot, const MonkeyRules& rules, std::uint64_t seed);

    // Plays `events` events; 0 when every check held, 1 with message() on a failed check,
    // 2 when a generated line was refused (a fault of the monkey itself).
    int run(int events);
    const std::string& message() const { return message_; }

    // How many of the last events a failure names.
    static constexpr std::size_t kEventsShown = 40;

private:
    // Plays one script line; false (message_ set) when the autopilot refused or failed it.
    bool play(const std::string& line);
    // One random event: one or a few lines.
    bool event();
    // The errors logged since the last check that no rule allows; true when none.
    bool checkLog();
    // Taps back controls until home shows; false (message_ set) when none leads there.
    bool walkHome();
    bool atHome() const;
    // A shown control of the back list that a touch at its centre reaches, or null;
    // those tapped twice already on this walk are passed over.
    GameObject* backControl(const std::map<const GameObject*, int>& tapped) const;
    bool reachable(const GameObject& o) const;
    // "tap X Y" for a scene point, in the canvas' top-left units that the line takes.
    std::string point(Vector2 scene) const;
    std::string failure(const std::string& what) const;

    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    double between(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(random_() % 1000001) / 1e6; }

    Autopilot& autopilot_;
    const MonkeyRules& rules_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    int event_ = 0;
    std::deque<std::string> last_;
    std::string message_;
    bool refused_ = false;
};

}  // namespace lirabelle
