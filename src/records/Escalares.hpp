// The text form of stored scalars: booleans, 32-bit integers and 32- and 64-bit floats.
// Locale-independent both ways. Used by Helper's writer and reader; the reader throws
// ErrorDeserializacion naming the element whose text does not parse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lirabelle {

class Escalares {
public:
    // "true" / "false".
    static void escribir(bool valor, std::string& salida);
    static void escribir(int32_t valor, std::string& salida);
    // Shortest text that reads back to the same bits; "-0", "INF", "-INF", "NaN"; exponent
    // form "1E-05" / "1E+20" when the decimal point would sit far from the digits.
    static void escribir(float valor, std::string& salida);
    static void escribir(double valor, std::string& salida);

    // Surrounding XML whitespace is ignored. `elemento` names the element in the error.
    static bool leerBool(std::string_view texto, std::string_view elemento);
    static int32_t leerInt32(std::string_view texto, std::string_view elemento);
    static float leerFloat(std::string_view texto, std::string_view elemento);
    static double leerDouble(std::string_view texto, std::string_view elemento);

    // Text as it may appear in an error message: quoted, control characters escaped,
    // long texts cut short.
    static std::string citar(std::string_view texto);
};

}  // namespace lirabelle
