// The maths of the two-finger gesture and the wheel: scale from the ratio of the fingers'
// distances, turn from the change of the line between them, both held to 0.3 to 3 and
// (-180, 180] degrees.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

#include "decoration/GestoDosDedos.hpp"

namespace lirabelle::testing {
namespace {

// Feeds fingers and wheel notches as plain numbers to the gesture's maths, with no scene or input.
// A two-finger gesture has state: empezar keeps the starting fingers and transform, and seguir and
// desplazamiento measure the present fingers against them, so empezar must come first. The wheel
// needs no such start and works from the current transform alone. The cases are tables, each row
// becoming a test of its own.
struct CasoDedos {
    const char* nombre;
    Transformacion inicial;
    Vector2 a0, b0;  // fingers when the second one came down
    Vector2 a, b;    // fingers now
    Transformacion esperada;
};

class DosDedos : public ::testing::TestWithParam<CasoDedos> {};

// The angle is allowed a wider tolerance than the scale, as it is in degrees and passes through
// trigonometry in float.
TEST_P(DosDedos, EscalaYGiroSiguenALosDedos) {
    const CasoDedos& c = GetParam();
    GestoDosDedos g;
    g.empezar(c.a0, c.b0, c.inicial);
    const Transformacion t = g.seguir(c.a, c.b);
    EXPECT_NEAR(t.escala, c.esperada.escala, 1e-4) << c.nombre;
    EXPECT_NEAR(t.angulo, c.esperada.angulo, 1e-3) << c.nombre;
}

// The finger ratio multiplies the starting scale and the limit comes last: from 2, three times the
// distance would be 6 and is held at 3. Turns add to the starting angle: from 170, a line turned
// by 60 gives 230, which wraps to -130. Fingers on the same point, at the start or later, have no
// usable distance or direction, so the starting transform comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Movimientos, DosDedos,
    ::testing::Values(
        CasoDedos{"quietos", {}, {0, 0}, {100, 0}, {0, 0}, {100, 0}, {1.0f, 0.0f}},
        CasoDedos{"se separan al doble", {}, {0, 0}, {100, 0}, {-50, 0}, {150, 0}, {2.0f, 0.0f}},
        CasoDedos{"se acercan a la mitad", {}, {0, 0}, {100, 0}, {25, 0}, {75, 0}, {0.5f, 0.0f}},
        CasoDedos{"giran un cuarto a la izquierda", {}, {0, 0}, {100, 0}, {0, 0}, {0, 100}, {1.0f, 90.0f}},
        CasoDedos{"giran un cuarto a la derecha", {}, {0, 0}, {100, 0}, {0, 0}, {0, -100}, {1.0f, -90.0f}},
        CasoDedos{"media vuelta", {}, {0, 0}, {100, 0}, {100, 0}, {0, 0}, {1.0f, 180.0f}},
        CasoDedos{"se separan y giran", {}, {0, 0}, {100, 0}, {0, 0}, {150, 150}, {2.1213203f, 45.0f}},
        CasoDedos{"el giro se suma al que tenia", {1.5f, 30.0f}, {0, 0}, {0, 100}, {0, 0}, {-100, 0}, {1.5f, 120.0f}},
        CasoDedos{"la escala se multiplica", {2.0f, 0.0f}, {0, 0}, {100, 0}, {0, 0}, {125, 0}, {2.5f, 0.0f}},
        CasoDedos{"mas de tres se queda en tres", {}, {0, 0}, {100, 0}, {0, 0}, {1000, 0}, {3.0f, 0.0f}},
        CasoDedos{"desde dos el triple es tres", {2.0f, 0.0f}, {0, 0}, {100, 0}, {0, 0}, {300, 0}, {3.0f, 0.0f}},
        CasoDedos{"menos de 0.3 se queda en 0.3", {}, {0, 0}, {100, 0}, {0, 0}, {10, 0}, {0.3f, 0.0f}},
        CasoDedos{"pasar de 180 da la vuelta", {1.0f, 170.0f}, {0, 0}, {100, 0}, {0, 0}, {50, 86.60254f}, {1.0f, -130.0f}},
        CasoDedos{"dedos juntos al empezar no cambian nada", {1.2f, 10.0f}, {5, 5}, {5, 5}, {0, 0}, {300, 300}, {1.2f, 10.0f}},
        CasoDedos{"dedos que se juntan no cambian nada", {1.2f, 10.0f}, {0, 0}, {100, 0}, {40, 40}, {40, 40}, {1.2f, 10.0f}}),
    [](const auto& info) {
        // A test name may hold only letters, digits and underscores, so the spaces and dots of the
        // description are replaced. The cast is needed because isalnum is undefined for a negative
        // char.
        std::string n = info.param.nombre;
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The midpoint goes from 50 0 to 100 50, so the object moves by 50 50 even though the fingers also
// spread and turn.
TEST(GestoDosDedos, ElObjetoSigueElMovimientoDelPuntoMedio) {
    GestoDosDedos g;
    g.empezar({0, 0}, {100, 0}, {});
    const Vector2 d = g.desplazamiento({30, 40}, {170, 60});
    EXPECT_FLOAT_EQ(d.x, 50.0f);
    EXPECT_FLOAT_EQ(d.y, 50.0f);
}

struct CasoRueda {
    const char* nombre;
    Transformacion actual;
    float muescas;
    bool girar;
    Transformacion esperada;
};

class Rueda : public ::testing::TestWithParam<CasoRueda> {};

// A notch changes either the scale or the angle, never both; checking both values in each row
// catches a change in the wrong one.
TEST_P(Rueda, UnaMuescaEsUnPasoDeEscalaOConMayusculasDeGiro) {
    const CasoRueda& c = GetParam();
    const Transformacion t = GestoDosDedos::rueda(c.actual, c.muescas, c.girar);
    EXPECT_NEAR(t.escala, c.esperada.escala, 1e-4) << c.nombre;
    EXPECT_NEAR(t.angulo, c.esperada.angulo, 1e-3) << c.nombre;
}

// Each notch up multiplies the scale by 1.1 and each notch down divides by it, so one of each
// returns to the start and two up give 1.21. Limits apply to the result: 2.9 would become 3.19 and
// stops at 3. Turning adds 15 degrees a notch, so 175 becomes 190 and wraps to -170.
INSTANTIATE_TEST_SUITE_P(
    Muescas, Rueda,
    ::testing::Values(CasoRueda{"arriba agranda un diez por ciento", {}, 1.0f, false, {1.1f, 0.0f}},
                      CasoRueda{"abajo deshace la muesca", {1.1f, 0.0f}, -1.0f, false, {1.0f, 0.0f}},
                      CasoRueda{"dos muescas", {}, 2.0f, false, {1.21f, 0.0f}},
                      CasoRueda{"no pasa de tres", {2.9f, 0.0f}, 1.0f, false, {3.0f, 0.0f}},
                      CasoRueda{"no baja de 0.3", {0.31f, 0.0f}, -1.0f, false, {0.3f, 0.0f}},
                      CasoRueda{"la escala deja el giro", {1.0f, 45.0f}, 1.0f, false, {1.1f, 45.0f}},
                      CasoRueda{"con mayusculas gira quince grados", {}, 1.0f, true, {1.0f, 15.0f}},
                      CasoRueda{"hacia abajo gira al otro lado", {2.0f, 0.0f}, -2.0f, true, {2.0f, -30.0f}},
                      CasoRueda{"el giro da la vuelta en 180", {1.0f, 175.0f}, 1.0f, true, {1.0f, -170.0f}},
                      CasoRueda{"cero muescas nada", {1.3f, 20.0f}, 0.0f, true, {1.3f, 20.0f}}),
    [](const auto& info) {
        std::string n = info.param.nombre;
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Zero and negative scales rise to the lower limit, so an object can neither vanish nor be
// mirrored. Half a turn has one form only, 180, which both 540 and -180 become. An angle that is
// not a number becomes 0.
TEST(GestoDosDedos, LosLimitesDeLaEscalaYElAngulo) {
    EXPECT_FLOAT_EQ(GestoDosDedos::limitarEscala(0.0f), 0.3f);
    EXPECT_FLOAT_EQ(GestoDosDedos::limitarEscala(-2.0f), 0.3f);
    EXPECT_FLOAT_EQ(GestoDosDedos::limitarEscala(1e30f), 3.0f);
    EXPECT_FLOAT_EQ(GestoDosDedos::normalizarAngulo(540.0f), 180.0f);
    EXPECT_FLOAT_EQ(GestoDosDedos::normalizarAngulo(-180.0f), 180.0f);
    EXPECT_FLOAT_EQ(GestoDosDedos::normalizarAngulo(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(GestoDosDedos::normalizarAngulo(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace lirabelle::testing
