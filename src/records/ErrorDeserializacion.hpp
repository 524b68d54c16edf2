// The error Helper::Deserialize throws when a stored text does not read back as the
// asked-for type: not well-formed XML, another root, a scalar that does not parse, an
// unknown xsi:type. The message says what was wrong and where. Callers decide what to do.
#pragma once

#include <stdexcept>
#include <string>

namespace lirabelle {

class ErrorDeserializacion : public std::runtime_error {
public:
    explicit ErrorDeserializacion(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

}  // namespace lirabelle
