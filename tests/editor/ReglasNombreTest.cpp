// The name rule of saved characters, written out here from the rule itself: the 27
// reserved names, the 30 forbidden characters (one of them twice), and names of other
// alphabets and accented letters, which are allowed whatever bytes they share with a
// forbidden character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ControlJuego.hpp"

namespace lirabelle {
namespace {

// Every character of the forbidden list, each once ("/" is listed twice in the rule).
const std::vector<std::string> kProhibidos = {
    "\\", "|", "!", "#", "$", "%", "&", "/", "(", ")", "=", "?", "\u00bb", "\u00ab", "@",
    "\u00a3", "\u00a7", "\u20ac", "{", "}", ".", "-", ";", "'", "<", ">", "*", "_", ",",
};

TEST(ReglaNombre, EveryForbiddenCharacterRefusesANameAloneAtEitherEndAndInside) {
    ASSERT_EQ(kProhibidos.size(), 29u);
    for (const std::string& c : kProhibidos) {
        for (const std::string& nombre : {c, c + "Luna", "Luna" + c, "Lu" + c + "na", "Jo\u00e3o " + c}) {
            EXPECT_TRUE(ControlJuego::hasSpecialChar(nombre)) << "\"" << nombre << "\" holds \"" << c << "\"";
        }
    }
}

TEST(ReglaNombre, TheTwentySevenReservedNamesAreRefusedExactlyAndOnlyExactly) {
    const std::vector<std::string> reservados = {
        "cola",    "alas",  "cabelloAtras", "colitas", "base",   "cuerpo",  "cabelloFrente", "orejas", "nariz",
        "ojos",    "cejas", "lentes",       "pantalon", "mediasCortas", "zapatos", "shorts", "camiseta", "vestido",
        "gorro",   "sueter", "collar",      "boca",    "cachetes", "cuernos", "aretes",  "sellos", "manos",
    };
    ASSERT_EQ(reservados.size(), 27u);
    for (const std::string& r : reservados) {
        EXPECT_TRUE(ControlJuego::hasSpecialChar(r)) << r;
        // Compared exactly and case-sensitively: a capital, a longer or a shorter name is free.
        std::string capital = r;
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        for (const std::string& libre : {capital, r + "2", r + " ", " " + r, r.substr(0, r.size() - 1)}) {
            EXPECT_FALSE(ControlJuego::hasSpecialChar(libre)) << "\"" << libre << "\"";
        }
    }
}

// Names of accented Latin letters whose UTF-8 bytes meet those of the forbidden »«£§€:
// "ã" and "£" share their second byte, as do "ç" and "§", "ë" and "«", "û" and "»";
// "₂" and "₹" begin like "€". Every one is a letter or a sign the rule allows.
TEST(ReglaNombre, AccentedAndOtherAlphabetsNamesAreAllowed) {
    const std::vector<std::string> permitidos = {
        "Jo\u00e3o",           "Fran\u00e7ois",   "Zo\u00eb",          "Ren\u00e9e",      "S\u00f8ren",
        "\u00c5sa",            "Bj\u00f6rk",      "\u00deora",         "Ni\u00f1o",       "Ma\u00ebl",
        "Ra\u00fbl \u00e0 la", "Ana Mar\u00eda",  "\u00bfQui\u00e9n",  "H\u2082O",        "Rup\u20b9",
        "\u00c7a\u011flar",    "\u0141ucja",      "\u0160\u00e1rka",   "\u1ea0nh",        "\u00e6lfr\u00e6d",
    };
    for (const std::string& n : permitidos) {
        EXPECT_FALSE(ControlJuego::hasSpecialChar(n)) << "\"" << n << "\"";
    }
}

}  // namespace
}  // namespace lirabelle
