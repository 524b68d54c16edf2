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

[[noreturn]] void fallo(std::string_view texto, const char* elemento, std::string_view tipo,
                        std::string_view motivo = {}) {
    std::string mensaje = "element <";
    mensaje += elemento;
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

constexpr float kPotenciasFloat[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kPotenciasDouble[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr double kLimiteExacto = 16777216.0;  // 2^24: integers below it are exact floats

// The shortest digits of a float between 0.001 and 10^7 without the general algorithm:
// the fewest decimals k for which the nearest m = |v|·10^k gives back v as m / 10^k. Both
// operands of that division are exact floats, so it rounds once, as reading "m·10^-k"
// would. Leaves the value to the general path when m would not be exact or on a tie.
bool digitosRapidos(float valor, char* digitos, int& n, int& exponente) {
    const float absoluto = std::fabs(valor);
    if (!(absoluto >= 1e-3f && absoluto < 1e7f)) return false;
    // Once some k gives v back, every larger k does (its m is at least as close), so the
    // fewest decimals are found by bisection. A tie (an exact half) could break that order,
    // so it sends the value to the general path.
    bool empate = false;
    const auto candidato = [absoluto, &empate](int k, uint32_t& m) {
        const double escalado = static_cast<double>(absoluto) * kPotenciasDouble[k];  // exact
        const double redondeado = std::floor(escalado + 0.5);
        if (redondeado - escalado == 0.5) empate = true;
        m = static_cast<uint32_t>(redondeado);
        return static_cast<float>(m) / kPotenciasFloat[k] == absoluto;
    };
    int alto = 10;
    while (alto > 0 && static_cast<double>(absoluto) * kPotenciasDouble[alto] >= kLimiteExacto) --alto;
    uint32_t m = 0;
    if (alto == 0 || !candidato(alto, m)) return false;
    int bajo = 0;  // k = 0 fails: whole numbers are written before this is tried
    while (alto - bajo > 1) {
        const int medio = (alto + bajo) / 2;
        uint32_t mMedio = 0;
        if (candidato(medio, mMedio)) {
            alto = medio;
            m = mMedio;
        } else {
            bajo = medio;
        }
    }
    if (empate) return false;
    char inverso[12];
    int d = 0;
    for (uint32_t resto = m; resto != 0; resto /= 10) inverso[d++] = static_cast<char>('0' + resto % 10);
    int ceros = 0;
    while (ceros < d - 1 && inverso[ceros] == '0') ++ceros;
    n = 0;
    for (int i = d - 1; i >= ceros; --i) digitos[n++] = inverso[i];
    exponente = d - 1 - alto;
    return true;
}

// Plain decimals with few digits ("0.85", "-806.5") read through the same exact division;
// anything else (exponents, long digit strings) goes to from_chars. `fin(i)` says whether
// position i is past the text (its length, or its terminating NUL).
template <typename Texto, typename Fin>
bool leerRapidoHasta(const Texto& texto, Fin fin, float& valor) {
    std::size_t i = 0;
    const bool negativo = !fin(0) && texto[0] == '-';
    if (negativo) ++i;
    uint64_t m = 0;
    int digitos = 0, decimales = 0;
    bool punto = false;
    for (; !fin(i); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            if (++digitos > 12) return false;
            m = m * 10 + static_cast<uint64_t>(c - '0');
            if (punto) ++decimales;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            return false;
        }
    }
    if (digitos == 0 || m >= static_cast<uint64_t>(kLimiteExacto) || decimales > 10) return false;
    const float r = static_cast<float>(m) / kPotenciasFloat[decimales];
    valor = negativo ? -r : r;
    return true;
}

bool leerRapido(std::string_view texto, float& valor) {
    return leerRapidoHasta(texto, [&](std::size_t i) { return i >= texto.size(); }, valor);
}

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
    // Whole numbers below 10^7 are their own shortest form; they are common (positions,
    // alpha 1) and cheaper to write directly.
    if (std::fabs(valor) < 1e7 && valor == static_cast<F>(static_cast<int32_t>(valor))) {
        char entero[16];
        const auto r = std::to_chars(entero, entero + sizeof entero, static_cast<int32_t>(valor));
        salida.append(entero, r.ptr);
        return;
    }
    // Shortest round-trip digits d.ddd and the decimal exponent, then laid out in fixed or
    // exponent notation by where the decimal point falls.
    char digitos[40];
    int n = 0;
    int exponente = 0;
    bool rapido = false;
    if constexpr (std::is_same_v<F, float>) rapido = digitosRapidos(valor, digitos, n, exponente);
    if (!rapido) {
        char buffer[64];
        const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                             std::chars_format::scientific);
        std::string_view cientifico(buffer, static_cast<std::size_t>(resultado.ptr - buffer));
        if (cientifico.front() == '-') cientifico.remove_prefix(1);
        const std::size_t posE = cientifico.find('e');
        for (char c : cientifico.substr(0, posE)) {
            if (c != '.') digitos[n++] = c;
        }
        for (char c : cientifico.substr(posE + 2)) exponente = exponente * 10 + (c - '0');
        if (cientifico[posE + 1] == '-') exponente = -exponente;
    }

    if (std::signbit(valor)) salida += '-';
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
F leerFlotante(std::string_view original, const char* elemento, std::string_view tipo) {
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
    if constexpr (std::is_same_v<F, float>) {
        if (leerRapido(texto, valor)) return valor;
    }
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

bool Escalares::leerBool(std::string_view original, const char* elemento) {
    const std::string_view texto = recortar(original);
    if (texto == "true" || texto == "1") return true;
    if (texto == "false" || texto == "0") return false;
    fallo(original, elemento, "a boolean");
}

int32_t Escalares::leerInt32(std::string_view original, const char* elemento) {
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

float Escalares::leerFloat(std::string_view texto, const char* elemento) {
    return leerFlotante<float>(texto, elemento, "a 32-bit float");
}

bool Escalares::leerFloatSencillo(const char* texto, float& valor) {
    return leerRapidoHasta(texto, [texto](std::size_t i) { return texto[i] == '\0'; }, valor);
}

double Escalares::leerDouble(std::string_view texto, const char* elemento) {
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
