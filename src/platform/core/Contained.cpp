/*
 * Turns an escaped exception into one log line, rethrowing it here to reach its message; a null
 * pointer or a type outside std::exception leaves "unknown exception".
 */
#include "platform/core/Contained.hpp"

#include <string>

#include "platform/core/GameObject.hpp"

namespace lirabelle {

void logEscapedException(std::string_view what, const GameObject* object, std::exception_ptr e) {
    std::string message = "unknown exception";
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        message = ex.what();
    } catch (...) {
    }
    std::string line = "error in " + std::string(what);
    if (object) line += " on " + object->path();
    line += ": " + message;
    Log::error(line);
}

}  // namespace lirabelle
