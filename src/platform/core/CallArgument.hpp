// The one optional argument of an operation bound to a button or called by name: none,
// a text, an integer, a float or a boolean. Used by PressAction and the ComponentRegistry.
#pragma once

#include <string>
#include <variant>

namespace lirabelle {

enum class ArgumentKind { None, Text, Int, Float, Bool };

using CallArgument = std::variant<std::monostate, std::string, int, float, bool>;

inline ArgumentKind kindOf(const CallArgument& a) { return static_cast<ArgumentKind>(a.index()); }
const char* argumentKindName(ArgumentKind k);
std::string describe(const CallArgument& a);  // "", "\"save\"", "1", "0.5", "true"

}  // namespace lirabelle
