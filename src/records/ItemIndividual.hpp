// One catalogue item that can be locked: index in its locked sheet, name, category,
// price, unlocked flag and rewarded-video flag. The catalogue keeps the stored list;
// items are equal (and hash alike) by name alone, which list look-ups rely on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "records/TextoOpcional.hpp"

namespace lirabelle {

class ItemIndividual {
public:
    ItemIndividual() = default;
    explicit ItemIndividual(TextoOpcional nombre);
    ItemIndividual(int32_t indice, TextoOpcional nombre, TextoOpcional categoria, int32_t precio,
                   bool disponible);
    ItemIndividual(int32_t indice, TextoOpcional nombre, TextoOpcional categoria, int32_t precio,
                   bool disponible, bool porAd);

    const int32_t& Indice() const { return indice_; }
    int32_t& Indice() { return indice_; }
    const TextoOpcional& Nombre() const { return nombre_; }
    TextoOpcional& Nombre() { return nombre_; }
    const TextoOpcional& Categoria() const { return categoria_; }
    TextoOpcional& Categoria() { return categoria_; }
    const int32_t& Precio() const { return precio_; }
    int32_t& Precio() { return precio_; }
    const bool& Disponible() const { return disponible_; }
    bool& Disponible() { return disponible_; }
    const bool& PorAd() const { return porAd_; }
    bool& PorAd() { return porAd_; }

    // Ordinal comparison of Nombre only; two absent names are equal.
    friend bool operator==(const ItemIndividual& a, const ItemIndividual& b) {
        return a.nombre_ == b.nombre_;
    }

private:
    int32_t indice_ = 0;
    TextoOpcional nombre_;
    TextoOpcional categoria_;
    int32_t precio_ = 0;
    bool disponible_ = false;
    bool porAd_ = false;
};

}  // namespace lirabelle

template <>
struct std::hash<lirabelle::ItemIndividual> {
    std::size_t operator()(const lirabelle::ItemIndividual& item) const noexcept {
        return std::hash<lirabelle::TextoOpcional>{}(item.Nombre());
    }
};
