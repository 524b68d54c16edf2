// A text field of a record or an entry of a text array: absent (never set, stored as a
// missing or nil element) is distinct from empty (stored as an empty element).
#pragma once

#include <optional>
#include <string>

namespace lirabelle {

using TextoOpcional = std::optional<std::string>;

}  // namespace lirabelle
