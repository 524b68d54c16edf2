/*
 * Keeps the entries in a vector, in insertion order, beside a hash index from each name to its
 * slot; set, erase and clear change both together, because find follows the index without checking
 * it.
 */
#include "records/MapaPosiciones.hpp"

namespace lirabelle {

bool MapaPosiciones::contains(std::string_view nombre) const {
    return indice_.find(nombre) != indice_.end();
}

// The pointer lasts only until set appends or erase removes an entry.
const Vector3* MapaPosiciones::find(std::string_view nombre) const {
    auto it = indice_.find(nombre);
    return it == indice_.end() ? nullptr : &entradas_[it->second].second;
}

Vector3* MapaPosiciones::find(std::string_view nombre) {
    auto it = indice_.find(nombre);
    return it == indice_.end() ? nullptr : &entradas_[it->second].second;
}

void MapaPosiciones::set(std::string_view nombre, const Vector3& posicion) {
    if (Vector3* existente = find(nombre)) {
        *existente = posicion;
        return;
    }
    entradas_.emplace_back(std::string(nombre), posicion);
    indice_.emplace(std::string(nombre), entradas_.size() - 1);
}

bool MapaPosiciones::erase(std::string_view nombre) {
    auto it = indice_.find(nombre);
    if (it == indice_.end()) {
        return false;
    }
    const std::size_t posicion = it->second;
    indice_.erase(it);
    entradas_.erase(entradas_.begin() + static_cast<std::ptrdiff_t>(posicion));
    // Entries behind the removed one moved down a slot: erasing slot 1 of 4 re-indexes old slots 2
    // and 3 as 1 and 2.
    for (std::size_t i = posicion; i < entradas_.size(); ++i) {
        indice_.find(entradas_[i].first)->second = i;
    }
    return true;
}

void MapaPosiciones::clear() {
    entradas_.clear();
    indice_.clear();
}

}  // namespace lirabelle
