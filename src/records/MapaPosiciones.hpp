// Character name to position on the scene: unique keys, kept in insertion order.
// Held by the Personajes scene record; the store writes it as two parallel lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Vector3.hpp"

namespace lirabelle {

class MapaPosiciones {
public:
    using Entrada = std::pair<std::string, Vector3>;
    using const_iterator = std::vector<Entrada>::const_iterator;

    bool contains(std::string_view nombre) const;
    // The position stored under the name, or null when there is none.
    const Vector3* find(std::string_view nombre) const;
    Vector3* find(std::string_view nombre);
    // Replaces the position in place when the name is there, appends it otherwise.
    void set(std::string_view nombre, const Vector3& posicion);
    // Removes the name; false when it was not there. Later entries keep their order.
    bool erase(std::string_view nombre);
    void clear();

    std::size_t size() const { return entradas_.size(); }
    bool empty() const { return entradas_.empty(); }
    const_iterator begin() const { return entradas_.begin(); }
    const_iterator end() const { return entradas_.end(); }

    friend bool operator==(const MapaPosiciones& a, const MapaPosiciones& b) {
        return a.entradas_ == b.entradas_;
    }

private:
    struct HashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Entrada> entradas_;
    std::unordered_map<std::string, std::size_t, HashTexto, std::equal_to<>> indice_;
};

}  // namespace lirabelle
