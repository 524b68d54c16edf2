/*
 * Keeps two stacks of before/after steps around the current state: registrar adds to atras_, and
 * deshacer and rehacer move a step from one stack to the other. Both stacks together never hold
 * more than profundidad_ steps, which is why rehacer needs no trimming.
 */
#include "editor/HistorialCambios.hpp"

#include <utility>

namespace lirabelle {

namespace {

// What the player named and wrote, apart from the look.
bool mismaIdentidad(const Personaje& a, const Personaje& b) {
    return a.Name() == b.Name() && a.Edad() == b.Edad() && a.Gustos() == b.Gustos() &&
           a.Disgustos() == b.Disgustos() && a.Resumen() == b.Resumen() && a.X() == b.X() && a.Y() == b.Y();
}

bool mismoAspecto(const Personaje& a, const Personaje& b) {
    return a.Elementos() == b.Elementos() && a.OrdenPartes() == b.OrdenPartes();
}

void copiarIdentidad(Personaje& a, const Personaje& de) {
    a.Name() = de.Name();
    a.Edad() = de.Edad();
    a.Gustos() = de.Gustos();
    a.Disgustos() = de.Disgustos();
    a.Resumen() = de.Resumen();
    a.X() = de.X();
    a.Y() = de.Y();
}

}  // namespace

// A depth of 0 becomes 1, so the step just recorded survives the trimming.
HistorialCambios::HistorialCambios(std::size_t profundidad) : profundidad_(profundidad ? profundidad : 1) {}

bool HistorialCambios::registrar(const Personaje& estado) {
    if (!actual_) {
        actual_ = estado;
        return false;
    }
    if (mismoAspecto(*actual_, estado)) {
        copiarIdentidad(*actual_, estado);
        return false;
    }
    // With depth 2, looks A, B, C, D leave the steps B to C and C to D, so undo reaches back to B.
    atras_.push_back({*actual_, estado, !mismaIdentidad(*actual_, estado)});
    while (atras_.size() > profundidad_) atras_.pop_front();
    adelante_.clear();
    actual_ = estado;
    return true;
}

Personaje HistorialCambios::destino(const Paso& paso, const Personaje& objetivo) const {
    Personaje r = objetivo;
    // actual_ must still be the state on screen here, so callers replace it only afterwards.
    if (!paso.cambiaIdentidad && actual_) copiarIdentidad(r, *actual_);
    return r;
}

std::optional<Personaje> HistorialCambios::deshacer() {
    if (atras_.empty()) return std::nullopt;
    Paso paso = std::move(atras_.back());
    atras_.pop_back();
    // Computed before paso is moved away, since destino reads from it.
    Personaje r = destino(paso, paso.antes);
    adelante_.push_back(std::move(paso));
    actual_ = r;
    return r;
}

std::optional<Personaje> HistorialCambios::rehacer() {
    if (adelante_.empty()) return std::nullopt;
    Paso paso = std::move(adelante_.back());
    adelante_.pop_back();
    Personaje r = destino(paso, paso.despues);
    atras_.push_back(std::move(paso));
    actual_ = r;
    return r;
}

void HistorialCambios::vaciar() {
    atras_.clear();
    adelante_.clear();
    actual_.reset();
}

}  // namespace lirabelle
