/*
 * Defines the constructors that set an item's fields, moving the texts in.
 */
#include "records/ItemIndividual.hpp"

#include <utility>

namespace lirabelle {

// The other fields keep their defaults; as equality looks at the name alone, such an item matches
// a full one of that name.
ItemIndividual::ItemIndividual(TextoOpcional nombre) : nombre_(std::move(nombre)) {}

// Delegates with porAd set to false.
ItemIndividual::ItemIndividual(int32_t indice, TextoOpcional nombre, TextoOpcional categoria,
                               int32_t precio, bool disponible)
    : ItemIndividual(indice, std::move(nombre), std::move(categoria), precio, disponible, false) {}

ItemIndividual::ItemIndividual(int32_t indice, TextoOpcional nombre, TextoOpcional categoria,
                               int32_t precio, bool disponible, bool porAd)
    : indice_(indice),
      nombre_(std::move(nombre)),
      categoria_(std::move(categoria)),
      precio_(precio),
      disponible_(disponible),
      porAd_(porAd) {}

}  // namespace lirabelle
