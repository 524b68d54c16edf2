// An animation state machine as data (Data/animations/NAME.xml): named trigger and bool
// parameters, states each with a clip, a length and behaviours, and transitions fired by a
// trigger, a bool value or the end of the state. Loaded once and shared by the Animators
// that name it; loading checks every name and fails with an error naming file and item.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/2d/AnimationClip.hpp"

namespace lirabelle {

class AnimatorController {
public:
    struct State {
        std::string name;
        AnimationClip clip;
        float length = 0.0f;  // the clip's length unless given
        bool loop = false;
        float speed = 1.0f;
        std::vector<std::string> behaviours;
    };
    struct Transition {
        int from = -1;  // -1: from any state
        int to = 0;
        enum class When { Trigger, Bool, End } when = When::End;
        std::string parameter;
        bool value = true;
    };
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        bool defaultValue = false;
    };

    // Parses and checks a controller; null with error set when it is broken.
    static std::shared_ptr<const AnimatorController> parse(const std::string& xml, const std::string& fileLabel, std::string& error);
    // Loaded from a file once and shared while in use.
    static std::shared_ptr<const AnimatorController> load(const std::string& path, std::string& error);

    const std::string& name() const { return name_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int defaultState() const { return default_; }
    int stateIndex(const std::string& name) const;
    const Parameter* parameter(const std::string& name) const;

private:
    std::string name_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Parameter> parameters_;
    int default_ = 0;
};

}  // namespace lirabelle
