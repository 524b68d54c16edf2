// The animation component: runs an AnimatorController on its object, advancing the
// current state's clip every frame, taking transitions on triggers, bools and state ends,
// and telling state behaviours when states are entered. Game code fires triggers on it
// ("isClose", "abrirLayers", "aparecer"); it starts over in its default state when shown.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/2d/AnimatorController.hpp"
#include "platform/2d/StateBehaviour.hpp"
#include "platform/core/Component.hpp"

namespace lirabelle {

class Animator : public Component {
public:
    // Name of the controller file under Data/animations (set in the scene).
    std::string controllerName;
    // Keeps the current state, its time and the parameters while the object is hidden,
    // instead of starting again from the default state when it is shown (a tab that must
    // still show itself chosen after the picture routine hid the interface for a frame).
    bool keepStateOnDisable = false;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // The current state's name ("" without a controller), seconds spent in it, its length.
    std::string currentState() const;
    float stateTime() const { return time_; }
    float stateLength() const;
    bool isInState(const std::string& name) const { return currentState() == name; }
    // Jumps to a state now, as a transition would.
    void play(const std::string& state);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Advances by dt seconds (update() passes the frame's length).
    void advance(float dt);

private:
    void reset();
    void enter(int state);
    bool takeTransition();

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    float time_ = 0.0f;
    bool resetOnEnable_ = false;  // hidden since it last entered its default state
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
};

}  // namespace lirabelle
