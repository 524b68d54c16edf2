/*
 * Builds a character that has a name and nothing else.
 */
#include "records/Personaje.hpp"

#include <utility>

namespace lirabelle {

Personaje::Personaje(TextoOpcional name) : name_(std::move(name)) {}

}  // namespace lirabelle
