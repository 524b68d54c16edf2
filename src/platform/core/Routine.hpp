// A routine: a C++20 coroutine run by the Scheduler over several frames. Inside one,
// co_await NextFrame{}, WaitForEndOfFrame{} (after the current frame has been drawn) or
// WaitSeconds{s} (simulated time). Started by Component::startRoutine; owned by the Scheduler.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace lirabelle {

using RoutineId = unsigned long long;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitSeconds {
    float seconds = 0.0f;
};

class Routine {
public:
    enum class Wait { None, NextFrame, EndOfFrame, Seconds };

    struct promise_type {
        Wait wait = Wait::None;
        float seconds = 0.0f;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { wait = Wait::NextFrame; return {}; }
        std::suspend_always await_transform(WaitForEndOfFrame) { wait = Wait::EndOfFrame; return {}; }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            seconds = w.seconds;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs up to the next co_await; returns the exception the step threw, if any.
    std::exception_ptr step() {
        handle_.promise().wait = Wait::None;
        handle_.resume();
        return std::exchange(handle_.promise().error, nullptr);
    }
    Wait waiting() const { return handle_.promise().wait; }
    float waitSeconds() const { return handle_.promise().seconds; }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace lirabelle
