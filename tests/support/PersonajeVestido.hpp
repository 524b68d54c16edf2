// The dressed look of a stored character that the tests and the benchmarks at scale give
// the characters they save: nine parts, white tints, as the game stores them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/Personaje.hpp"

namespace lirabelle::testing {

inline Personaje vestido(const std::string& nombre) {
    static const std::pair<const char*, const char*> partes[] = {
        {"cuerpo", "cuerpo_0"},   {"ojos", "ojos_3"},       {"boca", "boca_2"},         {"cejas", "cejas_1"},
        {"cabelloFrente", "cabelloFrente_2"}, {"cabelloAtras", "cabelloAtras_4"}, {"camiseta", "camiseta_4"},
        {"faldaLarga", "faldaLarga_2"},     {"zapatos", "zapatos_1"},
    };
    Personaje p{TextoOpcional(nombre)};
    p.Elementos() = std::vector<Elemento>{};
    for (const auto& [c, item] : partes)
        p.Elementos()->emplace_back(std::string(item), std::vector<Color>{Color::white(), Color::white()}, std::string(c), false,
                                    Vector3{});
    return p;
}

}  // namespace lirabelle::testing
