// Scalar text: the written form of floats, integers and booleans, exact read-back, the
// forms readers accept, and independence from the process locale.
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "records/ErrorDeserializacion.hpp"
#include "records/Escalares.hpp"
#include "records/Helper.hpp"

namespace lirabelle {
namespace {

// F decides the width that is written, so the type of the argument matters: a third is
// "0.33333334" as a float but needs more digits as a double.
template <typename F>
std::string escribir(F v) {
    std::string s;
    Escalares::escribir(v, s);
    return s;
}

// Compares representations, because == calls 0.0 and -0.0 equal and a NaN unequal to itself. Two
// NaNs match whatever their payload, since the text "NaN" carries none.
template <typename F>
bool mismosBits(F a, F b) {
    if (std::isnan(a)) return std::isnan(b);
    using U = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;
    return std::bit_cast<U>(a) == std::bit_cast<U>(b);
}

struct CasoFloat {
    float valor;
    const char* texto;
};

TEST(Escalares, FloatsAreWrittenShortestAndReadBackBitIdentical) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The digits are the fewest that still identify the float, so 123456789.0f, which cannot be
    // held exactly, gives 1.2345679E+08. Size alone does not choose the notation: 16777216 is
    // written plainly, yet the smaller 1e7 becomes 1E+07. Exponents have a capital E, a sign and
    // at least two digits.
    const CasoFloat casos[] = {
        {0.1f, "0.1"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {inf, "INF"},
        {-inf, "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {-3.4028235e38f, "-3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::bit_cast<float>(uint32_t{0x007fffff}), "1.1754942E-38"},  // largest denormal
        {std::numeric_limits<float>::min(), "1.1754944E-38"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {123456789.0f, "1.2345679E+08"},
        {1e20f, "1E+20"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {831.5f, "831.5"},
        {1.0f / 3.0f, "0.33333334"},
        {217.0f / 255.0f, "0.8509804"},
    };
    for (const CasoFloat& c : casos) {
        const std::string texto = escribir(c.valor);
        EXPECT_EQ(texto, c.texto);
        EXPECT_TRUE(mismosBits(Escalares::leerFloat(texto, "x"), c.valor)) << c.texto;
        // And through a whole document.
        const std::vector<Vector3> v{{c.valor, 0, 0}};
        EXPECT_TRUE(mismosBits(Helper::Deserialize<std::vector<Vector3>>(Helper::Serialize(v))[0].x, c.valor))
            << c.texto;
    }
}

struct CasoDouble {
    double valor;
    const char* texto;
};

TEST(Escalares, DoublesAreWrittenShortestAndReadBackBitIdentical) {
    // Shortest does not mean rounded: 0.99 stays "0.99", while 0.1 + 0.2 keeps seventeen digits
    // because fewer would read back as another double.
    const CasoDouble casos[] = {
        {0.99, "0.99"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-5, "1E-05"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {4.99, "4.99"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const CasoDouble& c : casos) {
        const std::string texto = escribir(c.valor);
        EXPECT_EQ(texto, c.texto);
        EXPECT_TRUE(mismosBits(Escalares::leerDouble(texto, "Precio"), c.valor)) << c.texto;
    }
}

// The step is 0x10001 * 3 = 196611, which divides 0xffffffff exactly 21845 times, so 21846
// patterns are tried and the last is 0xffffffff itself, a NaN. The counter has 64 bits because a
// 32-bit one could never pass the limit and the loop would not end.
TEST(Escalares, EveryFloatOfAWideSampleRoundTrips) {
    // A stride through all bit patterns, denormals and both signs included.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 0x10001u * 3u) {
        const float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        const std::string texto = escribir(v);
        ASSERT_TRUE(mismosBits(Escalares::leerFloat(texto, "x"), v)) << texto;
        // Rules out a lower-case exponent mark and a decimal comma. ASSERT stops at the first bad
        // pattern instead of reporting thousands.
        ASSERT_EQ(texto.find_first_of("e,"), std::string::npos) << texto;
    }
}

struct CasoLectura {
    const char* texto;
    float valor;
};

TEST(Escalares, ReaderAcceptsOtherFloatForms) {
    // Reading is wider than writing: a lower-case e, a plus sign, leading zeros, a missing integer
    // part and surrounding blanks all pass. The 27-decimal case is the exact decimal value of 0.1f
    // and must land on the same bits.
    const CasoLectura casos[] = {
        {"1e-5", 1e-5f},    {"1E-5", 1e-5f},   {"1.0E+01", 10.0f}, {" 0.1 ", 0.1f},
        {"\n\t2\r\n", 2.0f}, {"+1.5", 1.5f},   {".5", 0.5f},       {"-0.0", -0.0f},
        {"0001", 1.0f},     {"-INF", -std::numeric_limits<float>::infinity()},
        {"0.100000001490116119384765625", 0.1f}, {"INF ", std::numeric_limits<float>::infinity()},
    };
    for (const CasoLectura& c : casos) {
        EXPECT_TRUE(mismosBits(Escalares::leerFloat(c.texto, "x"), c.valor)) << c.texto;
    }
}

TEST(Escalares, ReaderRejectsTextThatIsNotAFloat) {
    // Special values pass only in their exact spelling, so "inf" and "+INF" fail although "INF"
    // reads. Overflow and underflow are errors too: 1e999 does not become infinity, nor 1e-999
    // zero.
    const char* casos[] = {"", " ", "abc", "inf", "Infinity", "nan", "-nan", "1,5", "0x10", "1e",
                           "--1", "1 2", "1e999", "-1e999", "1e-999", "+-1", "+", "+INF", "INF1"};
    for (const char* c : casos) {
        EXPECT_THROW(Escalares::leerFloat(c, "x"), ErrorDeserializacion) << c;
    }
}

TEST(Escalares, IntegersParseInRangeOnly) {
    const std::pair<const char*, int32_t> buenos[] = {
        {"0", 0}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX}, {" 42\n", 42}, {"+7", 7}, {"007", 7}};
    for (const auto& [texto, valor] : buenos) EXPECT_EQ(Escalares::leerInt32(texto, "int"), valor) << texto;
    // Starts one past each limit. The twenty nines do not fit in 64 bits either, which catches a
    // reader that parses into a wider integer and only then checks the range.
    const char* malos[] = {"2147483648", "-2147483649", "99999999999999999999", "1.0", "", "abc", "0x1", "1 2", "+-1", "+", "-"};
    for (const char* c : malos) EXPECT_THROW(Escalares::leerInt32(c, "int"), ErrorDeserializacion) << c;
    // Written as a subtraction because C++ has no negative literals: 2147483648 would be read
    // first, and it is too large for an int.
    EXPECT_EQ(escribir(int32_t{-2147483647 - 1}), "-2147483648");
}

TEST(Escalares, BooleansParseXmlSchemaForms) {
    // Blanks around the word are accepted, but case counts: "True" is refused below.
    const std::pair<const char*, bool> buenos[] = {{"true", true}, {"false", false}, {"1", true}, {"0", false}, {" true ", true}};
    for (const auto& [texto, valor] : buenos) EXPECT_EQ(Escalares::leerBool(texto, "b"), valor) << texto;
    for (const char* c : {"True", "FALSE", "yes", "", "2", "t"}) {
        EXPECT_THROW(Escalares::leerBool(c, "b"), ErrorDeserializacion) << c;
    }
}

TEST(Escalares, ErrorNamesElementAndText) {
    try {
        Escalares::leerInt32("doce", "Precio");
        FAIL() << "no error";
    } catch (const ErrorDeserializacion& e) {
        EXPECT_NE(std::string(e.what()).find("<Precio>"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"doce\""), std::string::npos) << e.what();
    }
}

// A numeric punctuation with a decimal comma, for when no such system locale is installed.
struct PuntuacionConComa : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the character with value 3, not the digit: groups of three. A stream using
    // this facet would write 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Escalares, DecimalPointWhateverTheLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer that this one
    // returns.
    const std::string cAnterior = std::setlocale(LC_ALL, nullptr);
    // A default-constructed locale is a copy of the current global one, kept here for restoring.
    const std::locale anterior;
    bool sistema = false;
    // The C locale changes only if one of these is installed; the C++ locale set below has the
    // decimal comma either way.
    for (const char* nombre : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, nombre)) {
            sistema = true;
            break;
        }
    }
    // The locale takes ownership of the facet, so there is no matching delete.
    std::locale::global(std::locale(sistema ? std::locale("") : std::locale::classic(), new PuntuacionConComa));
    // A stream picks up the global locale when it is constructed, so this shows that the comma is
    // in force before the real writes.
    std::ostringstream prueba;
    prueba << 0.5;
    ASSERT_EQ(prueba.str(), "0,5") << "the comma locale did not take effect";

    std::vector<Vector3> v{{0.1f, 1234567.0f, -2.5f}};
    const std::string texto = Helper::Serialize(v);
    Paquete paquete("p", false, 1234.5);
    const std::string textoPaquete = Helper::Serialize(std::vector<Paquete>{paquete});
    const auto leido = Helper::Deserialize<std::vector<Vector3>>(texto);
    const auto paqueteLeido = Helper::Deserialize<std::vector<Paquete>>(textoPaquete);

    // The C++ locale goes back first, because installing a named one also sets the C locale;
    // setlocale then restores the saved C setting. The expectations run after both, under the
    // original locale.
    std::locale::global(anterior);
    std::setlocale(LC_ALL, cAnterior.c_str());

    EXPECT_NE(texto.find("<x>0.1</x>"), std::string::npos) << texto;
    EXPECT_NE(texto.find("<y>1234567</y>"), std::string::npos) << texto;
    EXPECT_NE(textoPaquete.find("<Precio>1234.5</Precio>"), std::string::npos) << textoPaquete;
    EXPECT_EQ(leido, v);
    EXPECT_EQ(paqueteLeido.at(0).Precio(), 1234.5);
}

}  // namespace
}  // namespace lirabelle
