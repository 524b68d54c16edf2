/*
 * Names an argument's kind and writes its value as short text. The kind picks the std::get type,
 * so the two must agree or std::get throws.
 */
#include "platform/core/CallArgument.hpp"

namespace lirabelle {

const char* argumentKindName(ArgumentKind k) {
    switch (k) {
        case ArgumentKind::None: return "none";
        case ArgumentKind::Text: return "text";
        case ArgumentKind::Int: return "int";
        case ArgumentKind::Float: return "float";
        case ArgumentKind::Bool: return "bool";
    }
    return "none";
}

std::string describe(const CallArgument& a) {
    switch (kindOf(a)) {
        case ArgumentKind::None: return "";
        // Quotes inside the text are not escaped.
        case ArgumentKind::Text: return "\"" + std::get<std::string>(a) + "\"";
        case ArgumentKind::Int: return std::to_string(std::get<int>(a));
        case ArgumentKind::Float: {
            // std::to_string gives six decimals, so trailing zeros go first, then a bare point:
            // 2.500000 becomes 2.5 and 3.000000 becomes 3.
            std::string s = std::to_string(std::get<float>(a));
            while (s.size() > 1 && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
            return s;
        }
        case ArgumentKind::Bool: return std::get<bool>(a) ? "true" : "false";
    }
    return "";
}

}  // namespace lirabelle
