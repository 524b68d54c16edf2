/*
 * Builds pack records by moving the given texts and item names in; the description starts absent.
 */
#include "records/Paquete.hpp"

#include <utility>

namespace lirabelle {

Paquete::Paquete(TextoOpcional idCompraGooglePlay, bool comprado, double precio,
                 ListaNombres listaItemsIndividuales, int32_t indice, TextoOpcional nombre)
    : idCompraGooglePlay_(std::move(idCompraGooglePlay)),
      nombre_(std::move(nombre)),
      comprado_(comprado),
      precio_(precio),
      listaItemsIndividuales_(std::move(listaItemsIndividuales)),
      indice_(indice) {}

// Name and item list stay absent, which differs from an empty list, and the index stays 0.
Paquete::Paquete(TextoOpcional idCompraGooglePlay, bool comprado, double precio)
    : idCompraGooglePlay_(std::move(idCompraGooglePlay)), comprado_(comprado), precio_(precio) {}

}  // namespace lirabelle
