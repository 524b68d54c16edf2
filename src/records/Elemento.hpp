// One worn part of a saved character: item name, layer colours, category, mirror flag and
// position. Owned by the Personaje that lists it; built and applied by character assembly.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Vector3.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

class Elemento {
public:
    using ListaColores = std::optional<std::vector<lirabelle::Color>>;

    Elemento() = default;
    explicit Elemento(TextoOpcional nombre);
    Elemento(TextoOpcional nombre, ListaColores color);
    Elemento(TextoOpcional nombre, ListaColores color, TextoOpcional categoria, bool rotado,
             Vector3 posicion);
    Elemento(TextoOpcional nombre, TextoOpcional categoria, bool rotado);

    const TextoOpcional& Nombre() const { return nombre_; }
    TextoOpcional& Nombre() { return nombre_; }
    const ListaColores& Color() const { return color_; }
    ListaColores& Color() { return color_; }
    const TextoOpcional& Categoria() const { return categoria_; }
    TextoOpcional& Categoria() { return categoria_; }
    const bool& Rotado() const { return rotado_; }
    bool& Rotado() { return rotado_; }
    const Vector3& Posicion() const { return posicion_; }
    Vector3& Posicion() { return posicion_; }

    friend bool operator==(const Elemento&, const Elemento&) = default;

private:
    TextoOpcional nombre_;
    ListaColores color_;
    TextoOpcional categoria_;
    bool rotado_ = false;
    Vector3 posicion_;
};

}  // namespace lirabelle
