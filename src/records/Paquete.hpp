// One item pack: identifier, display name, owned flag, price, the names of the items it
// unlocks, its place in the pack table and a description. The catalogue builds and
// stores the table; packs are found by IdCompraGooglePlay.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/TextoOpcional.hpp"

namespace lirabelle {

class Paquete {
public:
    using ListaNombres = std::optional<std::vector<TextoOpcional>>;

    Paquete() = default;
    Paquete(TextoOpcional idCompraGooglePlay, bool comprado, double precio,
            ListaNombres listaItemsIndividuales, int32_t indice, TextoOpcional nombre);
    Paquete(TextoOpcional idCompraGooglePlay, bool comprado, double precio);

    const TextoOpcional& IdCompraGooglePlay() const { return idCompraGooglePlay_; }
    TextoOpcional& IdCompraGooglePlay() { return idCompraGooglePlay_; }
    const TextoOpcional& Nombre() const { return nombre_; }
    TextoOpcional& Nombre() { return nombre_; }
    const bool& Comprado() const { return comprado_; }
    bool& Comprado() { return comprado_; }
    const double& Precio() const { return precio_; }
    double& Precio() { return precio_; }
    const ListaNombres& ListaItemsIndividuales() const { return listaItemsIndividuales_; }
    ListaNombres& ListaItemsIndividuales() { return listaItemsIndividuales_; }
    const int32_t& Indice() const { return indice_; }
    int32_t& Indice() { return indice_; }
    const TextoOpcional& Descripcion() const { return descripcion_; }
    TextoOpcional& Descripcion() { return descripcion_; }

    friend bool operator==(const Paquete&, const Paquete&) = default;

private:
    TextoOpcional idCompraGooglePlay_;
    TextoOpcional nombre_;
    bool comprado_ = false;
    double precio_ = 0.0;
    ListaNombres listaItemsIndividuales_;
    int32_t indice_ = 0;
    TextoOpcional descripcion_;
};

}  // namespace lirabelle
