// The scene of several characters: name to position, background and floor picture names.
// Owned by the editor controller; the store writes its parts under separate keys.
#pragma once

#include <optional>

#include "records/MapaPosiciones.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

class Personajes {
public:
    // Sets nothing: callers create the map themselves.
    Personajes() = default;

    const std::optional<MapaPosiciones>& PersonajesLista() const { return personajesLista_; }
    std::optional<MapaPosiciones>& PersonajesLista() { return personajesLista_; }
    const TextoOpcional& Fondo() const { return fondo_; }
    TextoOpcional& Fondo() { return fondo_; }
    const TextoOpcional& Piso() const { return piso_; }
    TextoOpcional& Piso() { return piso_; }

    friend bool operator==(const Personajes&, const Personajes&) = default;

private:
    std::optional<MapaPosiciones> personajesLista_;
    TextoOpcional fondo_;
    TextoOpcional piso_;
};

}  // namespace lirabelle
