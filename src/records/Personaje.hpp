// A saved character: name, biography texts, worn parts, layer order and scene position.
// The editor controller owns the one being edited; the store hands out fresh copies.
// Stored as XML by Helper under the character's name.
#pragma once

#include <optional>
#include <vector>

#include "records/Elemento.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

class Personaje {
public:
    // Position 0, everything else absent (Elementos too: absent, not an empty list).
    Personaje() = default;
    explicit Personaje(TextoOpcional name);

    const TextoOpcional& Name() const { return name_; }
    TextoOpcional& Name() { return name_; }
    const TextoOpcional& Edad() const { return edad_; }
    TextoOpcional& Edad() { return edad_; }
    const TextoOpcional& Gustos() const { return gustos_; }
    TextoOpcional& Gustos() { return gustos_; }
    const TextoOpcional& Disgustos() const { return disgustos_; }
    TextoOpcional& Disgustos() { return disgustos_; }
    const TextoOpcional& Resumen() const { return resumen_; }
    TextoOpcional& Resumen() { return resumen_; }
    const std::optional<std::vector<Elemento>>& Elementos() const { return elementos_; }
    std::optional<std::vector<Elemento>>& Elementos() { return elementos_; }
    const std::optional<std::vector<TextoOpcional>>& OrdenPartes() const { return ordenPartes_; }
    std::optional<std::vector<TextoOpcional>>& OrdenPartes() { return ordenPartes_; }
    const float& X() const { return x_; }
    float& X() { return x_; }
    const float& Y() const { return y_; }
    float& Y() { return y_; }

    friend bool operator==(const Personaje&, const Personaje&) = default;

private:
    TextoOpcional name_;
    TextoOpcional edad_;
    TextoOpcional gustos_;
    TextoOpcional disgustos_;
    TextoOpcional resumen_;
    std::optional<std::vector<Elemento>> elementos_;
    std::optional<std::vector<TextoOpcional>> ordenPartes_;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace lirabelle
