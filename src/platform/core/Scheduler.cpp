/*
 * Keeps delayed calls and routines in two lists and runs them against the time its caller passes
 * in. Cancelling, stopping and finishing only set a flag; sweep erases flagged entries once
 * inPass_ is false, because a running pass holds pointers and iterators into the lists. newFrame
 * raises the generation, which lets runDue step again the routines stepped in the frame before.
 */
#include "platform/core/Scheduler.hpp"

#include <algorithm>

#include "platform/core/Component.hpp"
#include "platform/core/Contained.hpp"

namespace lirabelle {
namespace {

// Frame lengths are floats: sixty of 1/60 s may add up to a hair under one second, and a
// call due at 1 s must still run on the sixtieth frame.
constexpr double kSlack = 1e-6;

}  // namespace

// A key need not be unique: a second call under the same key is added beside the first, and cancel
// drops both.
void Scheduler::invoke(Component* owner, std::string key, double dueTime, std::function<void()> fn, float period) {
    calls_.push_back({owner, std::move(key), dueTime, period, std::move(fn), ++seq_});
}

void Scheduler::cancel(const Component* owner, const std::string& key) {
    for (Call& c : calls_) {
        if (c.owner == owner && c.key == key) c.cancelled = true;
    }
    if (!inPass_) sweep();
}

void Scheduler::cancelAll(const Component* owner) {
    for (Call& c : calls_) {
        if (c.owner == owner) c.cancelled = true;
    }
    stopAll(owner);
    if (!inPass_) sweep();
}

bool Scheduler::pending(const Component* owner, const std::string& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

// Returns 0 for an invalid routine, an id no real one gets as ids begin at 1. A routine that ends
// in its first step, or whose object is inactive, is already stopped when its id comes back.
RoutineId Scheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    RoutineId id = nextId_++;
    routines_.push_back({id, owner, std::move(routine), now_});
    // The first step runs at once, up to the routine's first wait.
    stepRoutine(routines_.back(), now_);
    if (!inPass_) sweep();
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (Running& r : routines_) {
        if (r.id == id) r.stopped = true;
    }
    if (!inPass_) sweep();
}

void Scheduler::stopAll(const Component* owner) {
    for (Running& r : routines_) {
        if (r.owner == owner) r.stopped = true;
    }
    if (!inPass_) sweep();
}

bool Scheduler::running(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [id](const Running& r) { return r.id == id && !r.stopped; });
}

void Scheduler::stepRoutine(Running& r, double now) {
    if (r.stopped) return;
    if (!r.owner->gameObject().activeInHierarchy()) {
        r.stopped = true;  // routines end with their object's activity
        return;
    }
    // Restored rather than cleared: a routine started from inside a pass must not let sweep erase
    // entries the outer loop still uses.
    bool wasInPass = inPass_;
    inPass_ = true;
    std::exception_ptr e = r.routine.step();
    inPass_ = wasInPass;
    if (e) {
        logEscapedException("routine of " + r.owner->typeName(), &r.owner->gameObject(), e);
        r.stopped = true;
        return;
    }
    if (r.routine.done()) {
        r.stopped = true;
        return;
    }
    r.resumeAt = now + r.routine.waitSeconds();
    r.generation = generation_;
}

void Scheduler::newFrame(double now) {
    now_ = now;
    ++generation_;
}

void Scheduler::runDue(double now) {
    now_ = now;
    bool wasInPass = inPass_;
    inPass_ = true;
    // Calls due by now, earliest first; calls added meanwhile wait for the next pass.
    std::vector<Call*> due;
    for (Call& c : calls_) {
        if (!c.cancelled && c.due <= now + kSlack) due.push_back(&c);
    }
    // Calls due at the same time run in the order they were added.
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return a->due != b->due ? a->due < b->due : a->seq < b->seq; });
    for (Call* c : due) {
        if (c->cancelled) continue;
        if (c->period > 0.0f) {
            c->due += c->period;
            // Missed repeats are skipped, not caught up. With period 0.5 and due 1.0, a pass at
            // 1.2 sets 1.5; a pass at 2.7 finds 1.5 already past and sets 3.2.
            if (c->due <= now + kSlack) c->due = now + c->period;
        } else {
            // Marked before it runs, so pending is already false inside the call and it can
            // schedule its own key again.
            c->cancelled = true;
        }
        auto fn = c->fn;  // the call may cancel or replace itself
        runContained("delayed call \"" + c->key + "\" of " + c->owner->typeName(), &c->owner->gameObject(), fn);
    }
    for (Running& r : routines_) {
        // This loop also reaches routines appended while it runs; their first step stamped them
        // with the current generation, so they are passed over here.
        if (r.stopped || r.generation == generation_) continue;
        Routine::Wait w = r.routine.waiting();
        if (w == Routine::Wait::NextFrame || w == Routine::Wait::None || (w == Routine::Wait::Seconds && r.resumeAt <= now + kSlack)) {
            stepRoutine(r, now);
        }
    }
    inPass_ = wasInPass;
    if (!inPass_) sweep();
}

void Scheduler::runEndOfFrame(double now) {
    now_ = now;
    bool wasInPass = inPass_;
    inPass_ = true;
    for (Running& r : routines_) {
        // The generation is not checked, so a routine that came to this wait during the same
        // frame's runDue resumes in that frame.
        if (!r.stopped && r.routine.waiting() == Routine::Wait::EndOfFrame) {
            stepRoutine(r, now);
        }
    }
    inPass_ = wasInPass;
    if (!inPass_) sweep();
}

void Scheduler::sweep() {
    calls_.remove_if([](const Call& c) { return c.cancelled; });
    routines_.remove_if([](const Running& r) { return r.stopped; });
}

}  // namespace lirabelle
