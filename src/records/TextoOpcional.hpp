// A text field of a record: absent (never set) is distinct from empty.
#pragma once

#include <optional>
#include <string>

namespace lirabelle {

using TextoOpcional = std::optional<std::string>;

}  // namespace lirabelle
