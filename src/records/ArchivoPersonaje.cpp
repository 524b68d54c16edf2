/*
 * Turns a saved character into the bytes of a portable file and back, and makes a file name for
 * it. escribir puts a versioned header line before the document; leer takes that apart in order,
 * with size, header, version and finally the document itself. leerArchivo guards the disk access
 * and then hands the bytes to leer, so both routes pass the same checks. Bad content comes back as
 * a Lectura with its reason, not as an exception.
 */
#include "records/ArchivoPersonaje.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"

namespace lirabelle {

namespace {

// escribir appends the version straight after the closing space, giving "lirabelle character file
// 1" and a newline. leer compares this prefix byte for byte, so changing it makes existing files
// NoEsArchivo.
constexpr std::string_view kCabecera = "lirabelle character file ";
constexpr std::size_t kLargoNombreArchivo = 64;

// The length of the UTF-8 sequence at s[i], or 0 when it is no whole, valid one.
std::size_t secuencia(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (b < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and bytes above F4 would pass U+10FFFF, so
    // neither counts as a lead byte.
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) n = 3;
    else if (b >= 0xF0 && b <= 0xF4) n = 4;
    else return 0;
    // A sequence cut off by the end of the text gives 0 before the loop can read past it.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

bool nombreDeDispositivo(std::string_view base) {
    // Windows reserves these names whatever the extension, in any case.
    std::string m;
    for (char c : base.substr(0, base.find('.'))) m += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    while (!m.empty() && m.back() == ' ') m.pop_back();
    static constexpr std::array<std::string_view, 4> fijos{"CON", "PRN", "AUX", "NUL"};
    for (std::string_view f : fijos) {
        if (m == f) return true;
    }
    return m.size() == 4 && (m.rfind("COM", 0) == 0 || m.rfind("LPT", 0) == 0) && m[3] >= '0' && m[3] <= '9';
}

// personaje stays empty in a refused reading.
ArchivoPersonaje::Lectura fallo(ArchivoPersonaje::Fallo f, std::string detalle) {
    ArchivoPersonaje::Lectura l;
    l.fallo = f;
    l.detalle = std::move(detalle);
    return l;
}

}  // namespace

std::string ArchivoPersonaje::escribir(std::string_view documento) {
    std::string s(kCabecera);
    s += std::to_string(VERSION);
    s += '\n';
    s += documento;
    return s;
}

ArchivoPersonaje::Lectura ArchivoPersonaje::leer(std::string_view contenido) {
    if (contenido.size() > TAMANO_MAXIMO) {
        return fallo(Fallo::Grande, std::to_string(contenido.size()) + " bytes");
    }
    if (contenido.substr(0, kCabecera.size()) != kCabecera) {
        return fallo(Fallo::NoEsArchivo, "it does not begin with the header of a character file");
    }
    const std::size_t finLinea = contenido.find('\n');
    if (finLinea == std::string_view::npos) return fallo(Fallo::NoEsArchivo, "its header line does not end");
    // The matched prefix holds no newline, so finLinea is at least its length and this subtraction
    // cannot wrap.
    std::string_view numero = contenido.substr(kCabecera.size(), finLinea - kCabecera.size());
    // Accepts a header line ending in CR LF.
    if (!numero.empty() && numero.back() == '\r') numero.remove_suffix(1);
    int version = 0;
    const auto [fin, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), version);
    // The whole text must be digits: "1x" stops at the x and is refused. An overflowing number
    // still has all its digits consumed, so it passes here and is caught by ec below.
    if (numero.empty() || numero[0] == '+' || numero[0] == '-' || fin != numero.data() + numero.size()) {
        return fallo(Fallo::NoEsArchivo, "its header names no format version");
    }
    // Digits too many for a number: a version far past this one.
    if (ec == std::errc::result_out_of_range) {
        return fallo(Fallo::VersionPosterior, "format version " + std::string(numero.substr(0, 20)) + "...");
    }
    if (version > VERSION) return fallo(Fallo::VersionPosterior, "format version " + std::to_string(version));
    if (version < 1) return fallo(Fallo::NoEsArchivo, "format version " + std::to_string(version));

    const std::string documento(contenido.substr(finLinea + 1));
    Lectura l;
    try {
        Personaje p = Helper::Deserialize<Personaje>(documento);
        // Copied out first, because p is moved from in the next call.
        const std::string nombre = p.Name().value_or("");
        l.personaje = ManejadorDatos::comprobarPersonaje(std::move(p), nombre);
    } catch (const std::exception& e) {
        // Failures of parsing and of the record check both end here as Danado.
        return fallo(Fallo::Danado, e.what());
    }
    return l;
}

ArchivoPersonaje::Lectura ArchivoPersonaje::leerArchivo(const std::filesystem::path& ruta) {
    std::error_code ec;
    // The error_code overloads report through ec instead of throwing.
    if (!std::filesystem::is_regular_file(ruta, ec)) return fallo(Fallo::Ilegible, "no file at " + ruta.string());
    const std::uintmax_t tamano = std::filesystem::file_size(ruta, ec);
    if (ec) return fallo(Fallo::Ilegible, ec.message());
    if (tamano > TAMANO_MAXIMO) return fallo(Fallo::Grande, std::to_string(tamano) + " bytes");
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return fallo(Fallo::Ilegible, "it cannot be opened");
    // Read up to one byte past the limit: a file that grew meanwhile is still refused.
    std::string contenido(static_cast<std::size_t>(TAMANO_MAXIMO) + 1, '\0');
    in.read(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case; only
    // badbit means a read error.
    if (in.bad()) return fallo(Fallo::Ilegible, "it cannot be read");
    // Drops the zero padding, which would otherwise reach leer as part of the document.
    contenido.resize(static_cast<std::size_t>(in.gcount()));
    return leer(contenido);
}

std::string ArchivoPersonaje::nombreArchivo(std::string_view nombre) {
    std::string base;
    for (std::size_t i = 0; i < nombre.size();) {
        const std::size_t n = secuencia(nombre, i);
        const auto b = static_cast<unsigned char>(nombre[i]);
        const bool permitido = n > 1 || (n == 1 && (std::isalnum(b) || b == ' ' || b == '-' || b == '_' || b == '(' || b == ')'));
        // A two-byte sequence from U+0080 to U+009F is a control character.
        const bool control = n == 2 && b == 0xC2 && static_cast<unsigned char>(nombre[i + 1]) < 0xA0;
        // An invalid byte (n == 0) also becomes "_", and the loop then advances by one byte.
        const std::string_view parte = permitido && !control ? nombre.substr(i, n) : std::string_view("_");
        // Stops before a sequence that does not fit, so no character is split: 63 bytes plus a
        // two-byte letter stays at 63.
        if (base.size() + parte.size() > kLargoNombreArchivo) break;
        base.append(parte);
        i += n == 0 ? 1 : n;
    }
    // No leading or trailing blanks (some systems drop them), nothing hidden.
    const std::size_t inicio = base.find_first_not_of(' ');
    base = inicio == std::string::npos ? std::string() : base.substr(inicio);
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (base.empty() || base.find_first_not_of('_') == std::string::npos) base = "personaje";
    // Matching names have at most four bytes, so the prefix cannot break the length limit: "con"
    // gives "_con.lirabelle".
    if (nombreDeDispositivo(base)) base = "_" + base;
    return base + EXTENSION;
}

}  // namespace lirabelle
