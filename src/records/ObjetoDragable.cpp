/*
 * Builds a sticker record, moving the given name into it.
 */
#include "records/ObjetoDragable.hpp"

#include <utility>

namespace lirabelle {

ObjetoDragable::ObjetoDragable(float x, float y, TextoOpcional name)
    : x_(x), y_(y), name_(std::move(name)) {}

}  // namespace lirabelle
