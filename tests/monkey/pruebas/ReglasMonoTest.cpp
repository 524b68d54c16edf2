/*
 * Feeds short texts to the two parsers behind a monkey run, MonkeyRules::parse for the rules file
 * and AutopilotScript::parse for the script lines, and checks the fields that come out. They
 * report failure differently: the rules come back empty with the reason in an error string, while
 * a script is returned either way and has to be asked with ok().
 */
#include "platform/autopilot/AutopilotScript.hpp"
#include "platform/autopilot/MonkeyRules.hpp"

#include <gtest/gtest.h>

namespace lirabelle {
namespace {

TEST(ReglasMono, LeeCadaReglaDelArchivo) {
    std::string error;
    // The second argument is the folder a picked file is looked for in: "foto.png" becomes
    // "/reglas/foto.png", while the word "cancel" stays as it is.
    const auto r = MonkeyRules::parse(
        "# notes\n"
        "burst 7\n"
        "home Canvas/A Canvas/B\n"
        "home Canvas/C\n"
        "away Canvas/Panel\n"
        "back Canvas/Dialog/btnCerrar\n"
        "drag-tag dragable\n"
        "allow ^ERROR: No fill$\n"
        "pick foto.png\n"
        "pick cancel\n"
        "text  dos espacios \n",
        "/reglas", error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->burst, 7);
    // Each home line makes a group of its own, and the names on one line share a group: two lines
    // give groups of 2 and 1.
    ASSERT_EQ(r->home.size(), 2u);
    ASSERT_EQ(r->home[0].size(), 2u);
    EXPECT_EQ(r->home[0][1].text, "Canvas/B");
    EXPECT_EQ(r->home[1][0].text, "Canvas/C");
    ASSERT_EQ(r->away.size(), 1u);
    ASSERT_EQ(r->back.size(), 1u);
    EXPECT_EQ(r->back[0].text, "Canvas/Dialog/btnCerrar");
    EXPECT_EQ(r->dragTags, std::vector<std::string>{"dragable"});
    EXPECT_EQ(r->picks, (std::vector<std::string>{"/reglas/foto.png", "cancel"}));
    // A text is the rest of the line exactly.
    EXPECT_EQ(r->texts, std::vector<std::string>{" dos espacios "});
    EXPECT_TRUE(r->allows("ERROR: No fill"));
    // The pattern ends in $, so a line that goes on after "No fill" is not allowed.
    EXPECT_FALSE(r->allows("ERROR: No fill, and more"));
}

struct ReglaMala {
    const char* nombre;
    const char* texto;
    const char* error;
};

class ReglasMalas : public ::testing::TestWithParam<ReglaMala> {};

// A refused text gives no rules, and the error holds the expected piece.
TEST_P(ReglasMalas, SeRechazanNombrandoLaLinea) {
    std::string error;
    EXPECT_FALSE(MonkeyRules::parse(GetParam().texto, "", error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, ReglasMalas,
    ::testing::Values(ReglaMala{"SinCasa", "back Canvas/x\n", "name no home object"},
                      ReglaMala{"ReglaDesconocida", "home Canvas/x\nfly away\n", "rules line 2: unknown rule 'fly'"},
                      ReglaMala{"NombreOculto", "home hidden:Canvas/x\n", "rules line 1: bad object name"},
                      ReglaMala{"PatronMalo", "home Canvas/x\nallow ([\n", "rules line 2: '([' is no regular expression"},
                      ReglaMala{"RafagaCero", "home Canvas/x\nburst 0\n", "rules line 2: 'burst' needs a count"},
                      ReglaMala{"SinValor", "home Canvas/x\nback\n", "rules line 2: 'back' needs a value"}),
    [](const ::testing::TestParamInfo<ReglaMala>& i) { return std::string(i.param.nombre); });

TEST(LineasMono, SwipeYMonkeySeLeen) {
    // The first swipe gives its fifth value and the second leaves it out, which must read as 10.
    // The seed is 2^64 - 1, the largest an unsigned 64-bit number holds, so reading it as signed
    // or as a double would lose it.
    const AutopilotScript s = AutopilotScript::parse("swipe 10 20.5 -30 40 3\nswipe 1 2 3 4\nmonkey 18446744073709551615 12 reglas con espacio.txt\n");
    ASSERT_TRUE(s.ok()) << s.errors().front().message;
    ASSERT_EQ(s.lines().size(), 3u);
    const ScriptLine& a = s.lines()[0];
    EXPECT_EQ(a.command, ScriptCommand::Swipe);
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20.5);
    EXPECT_EQ(a.dx, -30);
    EXPECT_EQ(a.dy, 40);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(s.lines()[1].count, 10);
    const ScriptLine& m = s.lines()[2];
    EXPECT_EQ(m.command, ScriptCommand::Monkey);
    EXPECT_EQ(m.seed, 18446744073709551615ull);
    EXPECT_EQ(m.count, 12);
    // The file name is the rest of the line, spaces included.
    EXPECT_EQ(m.text, "reglas con espacio.txt");
}

// Covers a value too few, a count that is a word, zero or negative, and a seed that is a word or
// negative.
TEST(LineasMono, FormasMalasSeRechazan) {
    for (const char* linea : {"swipe 1 2 3", "swipe 1 2 3 x", "swipe 1 2 3 4 0", "monkey 1 2", "monkey -1 2 r.txt",
                              "monkey 1 -2 r.txt", "monkey x 2 r.txt"}) {
        // Names the line being tried, since all of them share one assertion.
        SCOPED_TRACE(linea);
        EXPECT_FALSE(AutopilotScript::parse(linea).ok());
    }
}

}  // namespace
}  // namespace lirabelle
