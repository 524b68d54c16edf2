// Code attached to an animation state, told when the state is entered (with the state's
// length) and left. Made per Animator from the name in the controller file through the
// factory registered here (the game registers its own, such as a destroy-on-finish one).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lirabelle {

class Animator;

struct StateInfo {
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& animator, const StateInfo& state) {}
    virtual void onStateExit(Animator& animator, const StateInfo& state) {}

    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    static void define(std::string name, Factory factory);
    static const Factory* factory(std::string_view name);
};

}  // namespace lirabelle
