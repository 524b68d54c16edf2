/*
 * Turns finger positions and wheel notches into a scale and an angle kept within limits. empezar
 * must come before seguir and desplazamiento, which measure from the stored start and not from the
 * previous call, so rounding does not build up.
 */
#include "decoration/GestoDosDedos.hpp"

#include <algorithm>
#include <cmath>

namespace lirabelle {

namespace {

constexpr float kGradosPorRadian = 57.29577951308232f;

float distancia(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

float GestoDosDedos::limitarEscala(float escala) {
    // Infinities go to the nearest limit; NaN fails both comparisons and gives 1, where clamp
    // would let it through.
    if (!std::isfinite(escala)) return escala > 0.0f ? kEscalaMaxima : (escala < 0.0f ? kEscalaMinima : 1.0f);
    return std::clamp(escala, kEscalaMinima, kEscalaMaxima);
}

float GestoDosDedos::normalizarAngulo(float grados) {
    if (!std::isfinite(grados)) return 0.0f;
    // fmod keeps the sign and stays within one turn, so one correction is enough: 270 becomes -90.
    float r = std::fmod(grados, 360.0f);
    if (r > 180.0f) r -= 360.0f;
    if (r <= -180.0f) r += 360.0f;
    return r;
}

void GestoDosDedos::empezar(Vector2 a, Vector2 b, Transformacion inicial) {
    a0_ = a;
    b0_ = b;
    inicial_ = inicial;
}

Transformacion GestoDosDedos::seguir(Vector2 a, Vector2 b) const {
    const float d0 = distancia(a0_, b0_);
    const float d = distancia(a, b);
    // Fingers on one spot at the start or now: no ratio and no line, so nothing changes.
    if (d0 < kDistanciaMinima || d < kDistanciaMinima) return inicial_;
    // The difference can jump by a full turn: from 179 to -179 degrees gives -358, which
    // normalizarAngulo folds to 2.
    const float giro = (std::atan2(b.y - a.y, b.x - a.x) - std::atan2(b0_.y - a0_.y, b0_.x - a0_.x)) * kGradosPorRadian;
    return {limitarEscala(inicial_.escala * d / d0), normalizarAngulo(inicial_.angulo + giro)};
}

Vector2 GestoDosDedos::desplazamiento(Vector2 a, Vector2 b) const {
    return {(a.x + b.x - a0_.x - b0_.x) * 0.5f, (a.y + b.y - a0_.y - b0_.y) * 0.5f};
}

Transformacion GestoDosDedos::rueda(Transformacion actual, float muescas, bool girar) {
    if (!std::isfinite(muescas) || muescas == 0.0f) return actual;
    if (girar) return {actual.escala, normalizarAngulo(actual.angulo + kGiroRueda * muescas)};
    // Notches multiply: two up give 1.21.
    return {limitarEscala(actual.escala * std::pow(kPasoRueda, muescas)), actual.angulo};
}

}  // namespace lirabelle
