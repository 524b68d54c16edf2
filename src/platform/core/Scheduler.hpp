// Delayed calls keyed by name (one-shot or repeating) and running routines, all on the
// simulated clock. Owned by the Engine, which runs what is due once per frame; reached
// through Component::invoke / startRoutine. A call or routine step that throws is logged
// with its object's name and dropped; the others go on.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/core/Routine.hpp"

namespace lirabelle {

class Component;

class Scheduler {
public:
    void invoke(Component* owner, std::string key, double dueTime, std::function<void()> fn, float period = 0.0f);
    void cancel(const Component* owner, const std::string& key);
    void cancelAll(const Component* owner);
    bool pending(const Component* owner, const std::string& key) const;

    RoutineId start(Component* owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component* owner);
    bool running(RoutineId id) const;

    // Marks the start of a frame: a routine stepped during a frame resumes at the
    // earliest in the next frame's runDue.
    void newFrame(double now);
    // Runs calls due by now (in due order) and steps routines waiting for the next frame
    // or for a time now reached. Routines started during this pass first run next pass.
    void runDue(double now);
    // Steps routines waiting for the end of the frame (after drawing).
    void runEndOfFrame(double now);

    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

private:
    struct Call {
        Component* owner;
        std::string key;
        double due;
        float period;
        std::function<void()> fn;
        unsigned long long seq;
        bool cancelled = false;
    };
    struct Running {
        RoutineId id;
        Component* owner;
        Routine routine;
        double resumeAt = 0.0;
        unsigned long long generation = 0;  // the pass that last stepped it
        bool stopped = false;
    };
    void stepRoutine(Running& r, double now);
    void sweep();

    // Lists: entries stay put while the calls they run add or cancel others.
    std::list<Call> calls_;
    std::list<Running> routines_;
    double now_ = 0.0;
    unsigned long long generation_ = 0;
    unsigned long long seq_ = 0;
    RoutineId nextId_ = 1;
    bool inPass_ = false;
};

}  // namespace lirabelle
