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
    static bool leerBool(std::string_view texto, const char* elemento);
    static int32_t leerInt32(std::string_view texto, const char* elemento);
    static float leerFloat(std::string_view texto, const char* elemento);
    static double leerDouble(std::string_view texto, const char* elemento);
    // The common stored form of a float, a plain decimal with few digits ("0.85",
    // "-806.5"), read from a NUL-terminated text; false (nothing read) for anything else,
    // which leerFloat then reads or refuses. Where it reads, leerFloat gives the same value.
    static bool leerFloatSencillo(const char* texto, float& valor);

    // Text as it may appear in an error message: quoted, control characters escaped,
    // long texts cut short.
    static std::string citar(std::string_view texto);
};

}  // namespace lirabelle
