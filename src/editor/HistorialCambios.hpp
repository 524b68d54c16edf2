// The editor's undo history: the character on screen after each finished change, as the
// stored Personaje document, many steps deep (the oldest go past the depth). Kept for the
// whole run by ControlHistorial, which records a step when a change has finished and puts
// back what deshacer / rehacer hand out; it touches no store.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "records/Personaje.hpp"

namespace lirabelle {

class HistorialCambios {
public:
    static constexpr std::size_t kProfundidad = 100;

    explicit HistorialCambios(std::size_t profundidad = kProfundidad);

    // The character now on screen, after a finished change. The first call only takes it
    // as the starting point; a state with the same look as the last one records nothing
    // (a name given by a save or a biography written is taken over without a step). A new
    // step drops whatever could have been redone. True when a step was recorded.
    bool registrar(const Personaje& estado);

    // The state to put on screen for one step back or forward; none when there is none.
    // The name and biography are those of the character on screen unless the step itself
    // changed them (opening a saved character, RESET, RANDOM): undoing a tint never takes a
    // name away, undoing an opening brings the previous character's name back.
    std::optional<Personaje> deshacer();
    std::optional<Personaje> rehacer();

    bool puedeDeshacer() const { return !atras_.empty(); }
    bool puedeRehacer() const { return !adelante_.empty(); }
    std::size_t pasosAtras() const { return atras_.size(); }
    std::size_t pasosAdelante() const { return adelante_.size(); }
    // The state the history takes to be on screen; none before the first registrar.
    const std::optional<Personaje>& actual() const { return actual_; }

    // The state put on screen by deshacer / rehacer as it reads back, without a step.
    void corregirActual(const Personaje& estado) { actual_ = estado; }

    void vaciar();

private:
    struct Paso {
        Personaje antes;
        Personaje despues;
        bool cambiaIdentidad = false;  // the step changed the name or the biography
    };
    // The target of a step taken, with the name and biography kept unless the step changed them.
    Personaje destino(const Paso& paso, const Personaje& objetivo) const;

    std::size_t profundidad_;
    std::deque<Paso> atras_;
    std::deque<Paso> adelante_;
    std::optional<Personaje> actual_;
};

}  // namespace lirabelle
