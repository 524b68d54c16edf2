// The maths of turning and scaling a scene object by hand: two fingers (the scale follows
// the ratio of their distance, the angle the turn of the line between them) and the
// mouse wheel (a notch a step of scale, or with Shift a step of turn). Held by value in
// DragScript for the gesture in progress; the tests call it directly.
#pragma once

#include "platform/base/Vector2.hpp"
#include "records/TransformacionesEscena.hpp"

namespace lirabelle {

class GestoDosDedos {
public:
    static constexpr float kEscalaMinima = TransformacionesEscena::kEscalaMinima;
    static constexpr float kEscalaMaxima = TransformacionesEscena::kEscalaMaxima;
    static constexpr float kPasoRueda = 1.1f;      // scale factor of one wheel notch
    static constexpr float kGiroRueda = 15.0f;     // degrees of one Shift+wheel notch
    // Fingers closer than this (scene units) give no line to measure against.
    static constexpr float kDistanciaMinima = 1.0f;

    static float limitarEscala(float escala);
    // The same turn in (-180, 180]; a value that is not finite is 0.
    static float normalizarAngulo(float grados);

    // The fingers' first positions and the object's transform at that moment.
    void empezar(Vector2 a, Vector2 b, Transformacion inicial);
    // The transform for the fingers now at a and b; the object also follows the
    // midpoint's move (desplazamiento).
    Transformacion seguir(Vector2 a, Vector2 b) const;
    Vector2 desplazamiento(Vector2 a, Vector2 b) const;

    // One wheel event of muescas notches (up is positive): scale, or turn with girar.
    static Transformacion rueda(Transformacion actual, float muescas, bool girar);

private:
    Vector2 a0_, b0_;
    Transformacion inicial_;
};

}  // namespace lirabelle
