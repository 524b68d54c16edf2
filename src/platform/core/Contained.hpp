// Exception containment: runs one step of game code (a press action, a start, a per-frame
// call, a delayed call) and, when an exception escapes it, logs it with the object's name
// and what was running, so that the game goes on with whatever state the step reached.
#pragma once

#include <exception>
#include <string_view>

#include "platform/base/Log.hpp"

namespace lirabelle {

class GameObject;

// Logs "error in WHAT on OBJECT: message" for the exception in flight or given.
void logEscapedException(std::string_view what, const GameObject* object, std::exception_ptr e);

// Returns false when fn threw (the exception has been logged).
template <class F>
bool runContained(std::string_view what, const GameObject* object, F&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        logEscapedException(what, object, std::current_exception());
        return false;
    }
}

}  // namespace lirabelle
