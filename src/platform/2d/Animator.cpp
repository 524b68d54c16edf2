/*
 * Plays an AnimatorController's states on the object it sits on. Setting a controller resets the
 * parameters, builds the behaviours and enters the default state; each update then advances the
 * time, applies the current clip and follows the transitions that fire. Triggers and bools set by
 * callers are stored and take effect in that step, while play enters a state at once.
 */
#include "platform/2d/Animator.hpp"

#include <cmath>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    reset();
}

void Animator::awake() {
    // A controller already set in code takes precedence over controllerName. If loading fails,
    // none is set and advance does nothing.
    if (controller_ || controllerName.empty()) return;
    std::string error;
    std::string path = Engine::current().resources().filePath("Data/animations/" + controllerName, ".xml");
    auto c = AnimatorController::load(path, error);
    if (!c) {
        Log::error("animator on " + gameObject().path() + ": " + error);
        return;
    }
    setController(std::move(c));
}

void Animator::onEnable() {
    // Shown again: back to the default state with default parameters.
    if (controller_ && resetOnEnable_) reset();
    resetOnEnable_ = false;
}

void Animator::onDisable() {
    // The reset waits for the next onEnable, so the object keeps its last pose while hidden.
    if (!keepStateOnDisable) resetOnEnable_ = true;
}

void Animator::reset() {
    bools_.clear();
    triggers_.clear();
    behaviours_.clear();
    // With no current state, the enter call below runs no onStateExit on behaviours that have just
    // been discarded.
    state_ = -1;
    time_ = 0.0f;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        if (p.isTrigger) triggers_[p.name] = false;
        else bools_[p.name] = p.defaultValue;
    }
    for (const auto& s : controller_->states()) {
        std::vector<std::unique_ptr<StateBehaviour>> list;
        for (const std::string& b : s.behaviours) {
            if (const StateBehaviour::Factory* f = StateBehaviour::factory(b)) list.push_back((*f)());
        }
        // Pushed even when empty, because behaviours_ is indexed by state number. A behaviour name
        // without a factory is skipped.
        behaviours_.push_back(std::move(list));
    }
    enter(controller_->defaultState());
}

// Expects a valid state index. Entering the current state again restarts it, with both its exit
// and enter callbacks.
void Animator::enter(int state) {
    if (state_ >= 0) {
        const auto& old = controller_->states()[static_cast<std::size_t>(state_)];
        StateInfo info{old.name, old.length, old.loop};
        for (auto& b : behaviours_[static_cast<std::size_t>(state_)]) b->onStateExit(*this, info);
    }
    state_ = state;
    time_ = 0.0f;
    const auto& s = controller_->states()[static_cast<std::size_t>(state)];
    // The first pose is applied before onStateEnter, so behaviours see the object as the new state
    // starts it and their own changes are not overwritten by this call.
    s.clip.apply(gameObject(), 0.0f);
    StateInfo info{s.name, s.length, s.loop};
    for (auto& b : behaviours_[static_cast<std::size_t>(state)]) b->onStateEnter(*this, info);
}

void Animator::setTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        Log::warning("animator on " + gameObject().path() + ": no trigger \"" + name + "\"");
        return;
    }
    // Stays set until a transition uses it, resetTrigger clears it or the animator resets; a
    // trigger with no transition in this state can therefore fire in a later one.
    it->second = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

void Animator::setBool(const std::string& name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        Log::warning("animator on " + gameObject().path() + ": no bool \"" + name + "\"");
        return;
    }
    it->second = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    // An unknown name reads as false without a warning, so a transition waiting for false on it
    // fires.
    return it != bools_.end() && it->second;
}

bool Animator::hasParameter(const std::string& name) const { return triggers_.count(name) || bools_.count(name); }

std::string Animator::currentState() const {
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<std::size_t>(state_)].name : std::string();
}

float Animator::stateLength() const {
    return controller_ && state_ >= 0 ? controller_->states()[static_cast<std::size_t>(state_)].length : 0.0f;
}

void Animator::play(const std::string& state) {
    if (!controller_) return;
    int i = controller_->stateIndex(state);
    if (i < 0) {
        Log::warning("animator on " + gameObject().path() + ": no state \"" + state + "\"");
        return;
    }
    enter(i);
}

bool Animator::takeTransition() {
    const auto& s = controller_->states()[static_cast<std::size_t>(state_)];
    // Transitions from any state are looked at first, then the current state's, in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions()) {
            // Pass 0 keeps the transitions with a negative from, which start in any state; pass 1
            // keeps those leaving state_.
            if ((pass == 0) != (t.from < 0) || (pass == 1 && t.from != state_)) continue;
            bool fire = false;
            switch (t.when) {
                case AnimatorController::Transition::When::Trigger: {
                    auto it = triggers_.find(t.parameter);
                    fire = it != triggers_.end() && it->second;
                    // Consumed on use, so one setTrigger causes one transition, even within the
                    // chain that advance runs.
                    if (fire) it->second = false;
                    break;
                }
                case AnimatorController::Transition::When::Bool:
                    // A bool keeps its value after firing; without the last condition, an
                    // any-state transition would enter its own target again on every check and
                    // hold it at time 0.
                    fire = getBool(t.parameter) == t.value && !(t.from < 0 && t.to == state_);
                    break;
                // With a length of 1.0, a time of 0.99995 already counts as the end. Looping
                // states never end this way.
                case AnimatorController::Transition::When::End: fire = !s.loop && time_ >= s.length - 1e-4f; break;  // frame steps do not add up exactly
            }
            if (fire) {
                enter(t.to);
                return true;
            }
        }
    }
    return false;
}

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) return;
    const auto& s = controller_->states()[static_cast<std::size_t>(state_)];
    time_ += dt * s.speed;
    // time_ itself is not wrapped or clamped, since the end check compares it with the length. For
    // a length of 2, time 5 samples a loop at 1 and holds any other clip at 2.
    float t = time_;
    if (s.loop && s.length > 0.0f) t = std::fmod(time_, s.length);
    else if (t > s.length) t = s.length;
    s.clip.apply(gameObject(), t);
    // A chain of transitions settles within a frame; the bound stops a cycle of instant states.
    for (int i = 0; i < 8 && state_ >= 0 && isActiveAndEnabled() && takeTransition(); ++i) {
    }
}

void Animator::update() { advance(Engine::current().clock().deltaTime()); }

}  // namespace lirabelle
