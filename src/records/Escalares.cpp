#include "records/Escalares.hpp"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "records/ErrorDeserializacion.hpp"

namespace lirabelle {

namespace {

bool esEspacioXml(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view recortar(std::string_view texto) {
    while (!texto.empty() && esEspacioXml(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && esEspacioXml(texto.back())) texto.remove_suffix(1);
    return texto;
}

[[noreturn]] void fallo(std::string_view texto, std::string_view elemento, std::string_view tipo,
                        std::string_view motivo = {}) {
    std::string mensaje = "element <";
    mensaje.append(elemento);
    mensaje += "> holds ";
    mensaje += Escalares::citar(texto);
    mensaje += ", which is not ";
    mensaje.append(tipo);
    if (!motivo.empty()) {
        mensaje += " (";
        mensaje.append(motivo);
        mensaje += ')';
    }
    throw ErrorDeserializacion(mensaje);
}

// Below this many significant digits a value whose decimal point lies past its last digit
// is still written in full ("100", "16777216"); past it, in exponent form ("1E+07").
template <typename F>
constexpr int kDigitosSinExponente = std::is_same_v<F, float> ? 7 : 15;

template <typename F>
void escribirFlotante(F valor, std::string& salida) {
    if (std::isnan(valor)) {
        salida += "NaN";
        return;
    }
    if (std::isinf(valor)) {
        salida += valor < 0 ? "-INF" : "INF";
        return;
    }
    if (valor == 0) {
        salida += std::signbit(valor) ? "-0" : "0";
        return;
    }
    // Shortest round-trip digits in the form d.ddde±XX; then laid out in fixed or exponent
    // notation by where the decimal point falls.
    char buffer[64];
    const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                         std::chars_format::scientific);
    std::string_view cientifico(buffer, static_cast<std::size_t>(resultado.ptr - buffer));
    const bool negativo = cientifico.front() == '-';
    if (negativo) cientifico.remove_prefix(1);
    const std::size_t posE = cientifico.find('e');
    char digitos[40];
    int n = 0;
    for (char c : cientifico.substr(0, posE)) {
        if (c != '.') digitos[n++] = c;
    }
    int exponente = 0;
    std::string_view textoExp = cientifico.substr(posE + 1);
    if (textoExp.front() == '+') textoExp.remove_prefix(1);
    std::from_chars(textoExp.data(), textoExp.data() + textoExp.size(), exponente);

    if (negativo) salida += '-';
    const int posPunto = exponente + 1;  // digits before the decimal point
    if (posPunto > std::max(n, kDigitosSinExponente<F>) || posPunto < -3) {
        salida += digitos[0];
        if (n > 1) {
            salida += '.';
            salida.append(digitos + 1, static_cast<std::size_t>(n - 1));
        }
        salida += 'E';
        salida += exponente < 0 ? '-' : '+';
        const int absoluto = exponente < 0 ? -exponente : exponente;
        if (absoluto < 10) salida += '0';
        char textoAbs[8];
        const auto r = std::to_chars(textoAbs, textoAbs + sizeof textoAbs, absoluto);
        salida.append(textoAbs, r.ptr);
    } else if (posPunto <= 0) {
        salida += "0.";
        salida.append(static_cast<std::size_t>(-posPunto), '0');
        salida.append(digitos, static_cast<std::size_t>(n));
    } else if (posPunto >= n) {
        salida.append(digitos, static_cast<std::size_t>(n));
        salida.append(static_cast<std::size_t>(posPunto - n), '0');
    } else {
        salida.append(digitos, static_cast<std::size_t>(posPunto));
        salida += '.';
        salida.append(digitos + posPunto, static_cast<std::size_t>(n - posPunto));
    }
}

template <typename F>
F leerFlotante(std::string_view original, std::string_view elemento, std::string_view tipo) {
    std::string_view texto = recortar(original);
    if (texto == "INF") return std::numeric_limits<F>::infinity();
    if (texto == "-INF") return -std::numeric_limits<F>::infinity();
    if (texto == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (texto.size() > 1 && texto.front() == '+' && texto[1] != '-') texto.remove_prefix(1);
    // from_chars would also take "inf", "nan" and "infinity" in any case; only the
    // spellings above are stored forms.
    const std::size_t primero = (!texto.empty() && texto.front() == '-') ? 1 : 0;
    if (texto.size() <= primero ||
        !(std::isdigit(static_cast<unsigned char>(texto[primero])) || texto[primero] == '.')) {
        fallo(original, elemento, tipo);
    }
    F valor{};
    const auto [ptr, ec] =
        std::from_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) fallo(original, elemento, tipo, "out of range");
    if (ec != std::errc() || ptr != texto.data() + texto.size()) fallo(original, elemento, tipo);
    return valor;
}

}  // namespace

void Escalares::escribir(bool valor, std::string& salida) { salida += valor ? "true" : "false"; }

void Escalares::escribir(int32_t valor, std::string& salida) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    salida.append(buffer, r.ptr);
}

void Escalares::escribir(float valor, std::string& salida) { escribirFlotante(valor, salida); }

void Escalares::escribir(double valor, std::string& salida) { escribirFlotante(valor, salida); }

bool Escalares::leerBool(std::string_view original, std::string_view elemento) {
    const std::string_view texto = recortar(original);
    if (texto == "true" || texto == "1") return true;
    if (texto == "false" || texto == "0") return false;
    fallo(original, elemento, "a boolean");
}

int32_t Escalares::leerInt32(std::string_view original, std::string_view elemento) {
    std::string_view texto = recortar(original);
    if (texto.size() > 1 && texto.front() == '+' && texto[1] != '-') texto.remove_prefix(1);
    int32_t valor = 0;
    const auto [ptr, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (ec == std::errc::result_out_of_range) fallo(original, elemento, "a 32-bit integer", "out of range");
    if (ec != std::errc() || ptr != texto.data() + texto.size() || texto.empty()) {
        fallo(original, elemento, "a 32-bit integer");
    }
    return valor;
}

float Escalares::leerFloat(std::string_view texto, std::string_view elemento) {
    return leerFlotante<float>(texto, elemento, "a 32-bit float");
}

double Escalares::leerDouble(std::string_view texto, std::string_view elemento) {
    return leerFlotante<double>(texto, elemento, "a 64-bit float");
}

std::string Escalares::citar(std::string_view texto) {
    constexpr std::size_t kMaximo = 40;
    std::string salida = "\"";
    for (std::size_t i = 0; i < texto.size() && i < kMaximo; ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            salida += "\\x";
            salida += kHex[c >> 4];
            salida += kHex[c & 0xf];
        } else {
            salida += static_cast<char>(c);
        }
    }
    salida += texto.size() > kMaximo ? "\"..." : "\"";
    return salida;
}

}  // namespace lirabelle
