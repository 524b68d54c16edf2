// The timers' shared rule: 24 hours from the stored time, a stored time after now counts as
// ready, the time left as hours, minutes and seconds, and a stored text that is no tick
// count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/LocalClock.hpp"
#include "platform/base/Log.hpp"
#include "rewards/EsperaDiaria.hpp"

namespace lirabelle {
namespace {

constexpr std::uint64_t kSegundo = 10'000'000;  // ticks

std::uint64_t a(int dia, int hora, int minuto = 0, int segundo = 0) {
    return static_cast<std::uint64_t>(LocalClock::ticksFromDate(2024, 1, dia, hora, minuto, segundo));
}

struct CasoEspera {
    const char* nombre;
    std::uint64_t ultimo, ahora;
    bool lista;
    const char* texto;  // the countdown while waiting, "" when ready
};

class Espera : public ::testing::TestWithParam<CasoEspera> {};

TEST_P(Espera, ReadyAfterADayAndTheTimeLeftOtherwise) {
    const CasoEspera& c = GetParam();
    EXPECT_EQ(EsperaDiaria::lista(c.ultimo, c.ahora), c.lista);
    if (!c.lista) {
        EXPECT_EQ(EsperaDiaria::cuentaAtras(EsperaDiaria::segundosRestantes(c.ultimo, c.ahora)), c.texto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Temporizadores, Espera,
    ::testing::Values(
        // Opened at 10:00: it waits until 10:00 the next day.
        CasoEspera{"OneSecondBeforeTheDayEnds", a(1, 10), a(2, 9, 59, 59), false, "0H00m01s"},
        CasoEspera{"OneSecondAfterTheStart", a(1, 10), a(1, 10, 0, 1), false, "23H59m59s"},
        CasoEspera{"FiveHoursSevenMinutesThreeSecondsLeft", a(1, 10), a(2, 4, 52, 57), false, "5H07m03s"},
        CasoEspera{"ExactlyADayIsNotYetReady", a(1, 10), a(2, 10), false, "0H00m00s"},
        CasoEspera{"OneSecondPastTheDay", a(1, 10), a(2, 10, 0, 1), true, ""},
        CasoEspera{"MonthsLater", a(1, 10), a(31, 10), true, ""},
        // The clock set back before the stored time.
        CasoEspera{"TheClockSetBackASecond", a(2, 10), a(2, 10) - kSegundo, true, ""},
        CasoEspera{"TheClockSetBackADay", a(2, 10), a(1, 10), true, ""},
        // The stored default "0" makes every timer ready on first use.
        CasoEspera{"NeverUsed", 0, a(1, 12), true, ""}),
    [](const ::testing::TestParamInfo<CasoEspera>& i) { return std::string(i.param.nombre); });

TEST(EsperaDiaria, TicksAreReadAsStoredDecimals) {
    EXPECT_EQ(EsperaDiaria::leerTicks("0", "Chest_Controller"), 0u);
    EXPECT_EQ(EsperaDiaria::leerTicks("638396640000000000", "Chest_Controller"), 638396640000000000u);
    EXPECT_EQ(EsperaDiaria::leerTicks("18446744073709551615", "Tiempo_Espera"), UINT64_MAX);
}

TEST(EsperaDiaria, ATextThatIsNoTickCountIsLoggedAndGivesNothing) {
    Log::setQuiet(true);
    for (const char* texto : {"abc", "", "-5", "+5", "12 ", " 12", "1.5", "18446744073709551616"}) {
        Log::clearLines();
        EXPECT_FALSE(EsperaDiaria::leerTicks(texto, "Chest_Controller").has_value()) << '"' << texto << '"';
        const auto l = Log::lines();
        ASSERT_FALSE(l.empty()) << texto;
        EXPECT_NE(l.back().find("ERROR:"), std::string::npos) << l.back();
        EXPECT_NE(l.back().find("Chest_Controller"), std::string::npos) << l.back();
    }
}

}  // namespace
}  // namespace lirabelle
