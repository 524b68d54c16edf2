// Hostile autopilot scripts: lines a broken or hostile file may hold. Each is refused
// before the game moves, with an error naming its line; numbers that would run for hours,
// move the clock out of every date or name no place are refused like words.
#include <gtest/gtest.h>

#include <string>

#include "platform/autopilot/AutopilotScript.hpp"

namespace lirabelle {
namespace {

struct CasoGuion {
    const char* nombre;
    std::string linea;
    const char* enElError;
};

class GuionHostil : public ::testing::TestWithParam<CasoGuion> {};

TEST_P(GuionHostil, SeRechazaNombrandoSuLinea) {
    const CasoGuion& c = GetParam();
    const AutopilotScript s = AutopilotScript::parse("frames 1\n# a note\n" + c.linea + "\nframes 2\n");
    ASSERT_EQ(s.errors().size(), 1u);
    EXPECT_EQ(s.errors()[0].line, 3);
    const std::string& m = s.errors()[0].message;
    EXPECT_EQ(m.rfind("line 3: ", 0), 0u) << m;
    EXPECT_NE(m.find(c.enElError), std::string::npos) << m;
    for (unsigned char ch : m) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << "a control byte in the message: " << m;
}

const CasoGuion kCasos[] = {
    {"LineaDesconocida", "abrir Canvas/btnGuardar", "unknown command 'abrir'"},
    {"FaltaArgumento", "drag Canvas/fondo 10", "'drag' takes 3 to 4 arguments, got 2"},
    {"FaltaElNombre", "expect-text", "'expect-text' needs NAME"},
    {"EsperaEnorme", "wait 1e300", "'wait' needs seconds from 0 to 3600"},
    {"EsperaInfinita", "wait inf", "'wait' needs seconds"},
    {"EsperaSinNumero", "wait nan", "'wait' needs seconds"},
    {"CuadrosEnormes", "frames 2147483647", "'frames' needs a count from 0 to 216000"},
    {"CuadrosFueraDeRango", "frames 99999999999999999999", "'frames' needs a count"},
    {"PasosEnormes", "drag Canvas/fondo 10 10 1000000000", "STEPS must be a whole number from 1 to 216000"},
    {"ArrastreEnorme", "drag Canvas/fondo 1e300 0", "'drag' moves at most 1000000 each way"},
    {"ArrastreInfinito", "drag Canvas/fondo inf 0", "'drag' needs numbers DX DY"},
    {"ToqueLejano", "tap 1e300 5", "'tap X Y' takes a point within 1000000"},
    {"RelojEnorme", "clock +1e300", "'clock +HOURS' needs a number of hours up to 876000"},
    {"RelojSinNumero", "clock +nan", "'clock +HOURS' needs a number"},
    {"RelojAtrasEnorme", "clock +-1e12", "'clock +HOURS' needs a number"},
    {"IndiceEnorme", "select Canvas/idioma 99999999999", "'select' needs an index"},
    {"Binario", std::string("\x7f" "ELF\x02\x01\x01\0\0\x01 x", 12), "unknown command '\\x7fELF"},
    {"BinarioTrasUnaOrden", std::string("toggle Canvas/musica \x01\xfe", 23), "'toggle' takes on or off"},
};

INSTANTIATE_TEST_SUITE_P(Guiones, GuionHostil, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoGuion>& i) { return std::string(i.param.nombre); });

// The largest amounts a line may still ask for are accepted.
TEST(GuionHostilLimites, LosMayoresValoresAdmitidosSeLeen) {
    const AutopilotScript s = AutopilotScript::parse(
        "wait 3600\nframes 216000\ndrag a 1000000 -1000000 216000\ntap -1000000 1000000\nclock +876000\nclock +-876000\n");
    EXPECT_TRUE(s.ok()) << (s.errors().empty() ? "" : s.errors()[0].message);
    EXPECT_EQ(s.lines().size(), 6u);
}

}  // namespace
}  // namespace lirabelle
