/*
 * Reads a data folder back and gathers each contradiction as a line of text, so that one fault
 * does not hide the next. The store check first tries the known documents as their types, then
 * crosses the character list with the records, the scene and the outcomes taken from the log. The
 * set of listed names must be built before those comparisons, as they all rest on it. Pictures and
 * character files are checked by separate walks that need no store. Only a store that does not
 * open ends its check early.
 */
#include "monkey/ComprobadorAlmacen.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "platform/media/ImageDecoder.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/TransformacionesEscena.hpp"

namespace lirabelle {
namespace fs = std::filesystem;
namespace {

// The example figure stands on the scene under this name without being a saved character.
constexpr const char* kEjemplo = "personaje_ejemplo";

}  // namespace

// The last event for a name wins: saved and then deleting gives Incierto, and a later save gives
// Guardado again. Entries are added to those already present, so several logs can be taken in if
// they are given in order.
void ComprobadorAlmacen::Esperado::leerRegistro(const std::string& texto) {
    // The greedy group runs to the last quote before the final word, so a name that itself holds
    // quotes is taken whole. The pattern is tied to the end of the line but not to its start,
    // which allows a prefix before the message.
    static const std::regex guardado(R"re(ControlJuego: character "(.*)" (saved|imported)$)re");
    static const std::regex borrando(R"re(ControlJuego: deleting character "(.*)"$)re");
    std::istringstream in(texto);
    std::string linea;
    std::smatch m;
    while (std::getline(in, linea)) {
        // getline leaves the carriage return of a Windows line ending, which would stand between
        // the last word and the end the patterns ask for.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (std::regex_search(linea, m, guardado)) {
            personajes[m[1].str()] = Estado::Guardado;
        } else if (std::regex_search(linea, m, borrando)) {
            personajes[m[1].str()] = Estado::Incierto;
        }
    }
}

std::vector<std::string> ComprobadorAlmacen::comprobar(const fs::path& carpeta, const Esperado& esperado,
                                                       bool apartadosPermitidos) {
    std::vector<std::string> faltas;
    std::unique_ptr<PreferenceStore> store;
    try {
        // Asks the store to fail on damage, so that a corrupt one is reported here as a fault.
        store = std::make_unique<PreferenceStore>(carpeta, PreferenceStore::OnCorrupt::Fail);
    } catch (const std::exception& e) {
        faltas.push_back(std::string("the store does not open: ") + e.what());
        return faltas;
    }
    auto texto = [&](const char* clave) -> std::optional<std::string> {
        // A missing key gives nullopt without a fault, since a value may simply never have been
        // written. A key of another type gives nullopt too, but with a fault.
        if (!store->HasKey(clave)) return std::nullopt;
        try {
            return store->GetText(clave);
        } catch (const std::exception& e) {
            faltas.push_back(std::string("\"") + clave + "\" is not a text: " + e.what());
            return std::nullopt;
        }
    };
    // Each stored document must read as its type.
    auto lee = [&](const char* clave, const std::function<void(const std::string&)>& leer) {
        const auto t = texto(clave);
        // False means either absent or unreadable, and only the second has added a fault. Callers
        // that use the result must treat both as "no data".
        if (!t) return false;
        try {
            leer(*t);
            return true;
        } catch (const std::exception& e) {
            faltas.push_back(std::string("\"") + clave + "\" does not read: " + e.what());
            return false;
        }
    };
    for (const char* clave : {ManejadorDatos::IDIOMA, ManejadorDatos::CONTADOR, ManejadorDatos::FOTOS}) {
        // The value is dropped; what counts is whether Deserialize throws, which lee turns into a
        // fault.
        lee(clave, [](const std::string& t) { (void)Helper::Deserialize<int32_t>(t); });
    }
    for (const char* clave : {ManejadorDatos::MOSTRAR_REVIEW, ManejadorDatos::MOSTRAR_TUTORIAL, ManejadorDatos::MOSTRAR_ADS}) {
        lee(clave, [](const std::string& t) { (void)Helper::Deserialize<bool>(t); });
    }
    lee(ManejadorDatos::ITEMS_COMPRA, [](const std::string& t) { (void)Helper::Deserialize<std::vector<ItemIndividual>>(t); });
    lee(ManejadorDatos::PAQUETES, [](const std::string& t) { (void)Helper::Deserialize<std::vector<Paquete>>(t); });
    lee(ManejadorDatos::DRAGS_ESCENA, [](const std::string& t) { (void)Helper::Deserialize<ListaDragables>(t); });
    lee(ManejadorDatos::COLORES, [](const std::string& t) { (void)Helper::Deserialize<std::vector<Color>>(t); });
    lee(ManejadorDatos::FONDO_ESCENA, [](const std::string& t) { (void)Helper::Deserialize<TextoOpcional>(t); });
    lee(ManejadorDatos::PISO_ESCENA, [](const std::string& t) { (void)Helper::Deserialize<TextoOpcional>(t); });
    // The coins are stored as an integer and not as a serialized text, so they cannot go through
    // lee.
    if (store->HasKey(ManejadorDatos::MONEDAS)) {
        try {
            (void)store->GetInt(ManejadorDatos::MONEDAS);
        } catch (const std::exception& e) {
            faltas.push_back(std::string("\"") + ManejadorDatos::MONEDAS + "\" does not read: " + e.what());
        }
    }

    // The character list: one entry per name, each with its record.
    std::vector<std::string> lista;
    lee(ManejadorDatos::PERSONAJES, [&](const std::string& t) {
        for (const TextoOpcional& n : Helper::Deserialize<std::vector<TextoOpcional>>(t)) {
            // The throw stops the filling at the nil name. For a list of A, nil, B only A is kept,
            // so a record of B is then also reported as not listed.
            if (!n) throw ErrorDeserializacion("a nil name");
            lista.push_back(*n);
        }
    });
    std::set<std::string> listados;
    for (const std::string& n : lista) {
        // A repeated name is reported and its record is still checked again, so a fault in that
        // record appears twice.
        if (!listados.insert(n).second) faltas.push_back("\"" + n + "\" is listed twice");
        const std::string clave = ManejadorDatos::clavePersonaje(n);
        if (!store->HasKey(clave)) {
            faltas.push_back("\"" + n + "\" is listed but has no record");
            continue;
        }
        try {
            const Personaje p = Helper::Deserialize<Personaje>(store->GetText(clave));
            // A record without a name is accepted; one that has a name must match the key it is
            // stored under.
            if (p.Name() && *p.Name() != n) faltas.push_back("the record of \"" + n + "\" is named \"" + *p.Name() + "\"");
        } catch (const std::exception& e) {
            faltas.push_back("the record of \"" + n + "\" does not read: " + e.what());
        }
    }
    const std::string prefijo = ManejadorDatos::PREFIJO_PERSONAJE;
    const std::string apartado = ManejadorDatos::PREFIJO_RECUPERACION;
    for (const PreferenceStore::Entry& e : store->Entries()) {
        // rfind with position 0 matches only at the start of the key, and the rest of the key is
        // the name. This is the reverse of the loop above: records that no list entry leads to.
        if (e.key.rfind(prefijo, 0) == 0 && !listados.count(e.key.substr(prefijo.size()))) {
            faltas.push_back("\"" + e.key.substr(prefijo.size()) + "\" has a record but is not listed");
        }
        if (!apartadosPermitidos && e.key.rfind(apartado, 0) == 0) faltas.push_back("a value was set aside: \"" + e.key + "\"");
    }

    // The scene's gestures: each figure's transform and the stickers' list read as the
    // game reads them, values within their bounds.
    const std::string gestoFigura = TransformacionesEscena::kPrefijoFigura;
    for (const PreferenceStore::Entry& e : store->Entries()) {
        const bool figura = e.key.rfind(gestoFigura, 0) == 0;
        // A key that is neither a figure's transform nor the stickers' list has no gesture to
        // read.
        if (!figura && e.key != TransformacionesEscena::kClavePegatinas) continue;
        const auto t = texto(e.key.c_str());
        if (!t) continue;
        std::vector<std::string> errores;
        // A figure gives at most one error, while the stickers' list can give several; both end up
        // in the same list, so each is reported under its key.
        if (figura) {
            std::string error;
            if (!TransformacionesEscena::leerFigura(*t, error)) errores.push_back(error);
        } else {
            (void)TransformacionesEscena::leerPegatinas(*t, errores);
        }
        for (const std::string& error : errores) faltas.push_back("\"" + e.key + "\" does not read: " + error);
    }

    // The scene: listed characters only, each once and with its position.
    std::vector<std::string> escena;
    const bool hayNombres = lee(ManejadorDatos::NOMBRES_ESCENA, [&](const std::string& t) {
        for (const TextoOpcional& n : Helper::Deserialize<std::vector<TextoOpcional>>(t)) {
            if (!n) throw ErrorDeserializacion("a nil name");
            escena.push_back(*n);
        }
    });
    std::size_t posiciones = 0;
    const bool hayPosiciones = lee(ManejadorDatos::POSICIONES_ESCENA, [&](const std::string& t) {
        // Only the number of positions is kept, as it is compared with the number of names.
        posiciones = Helper::Deserialize<std::vector<Vector3>>(t).size();
    });
    // Skipped when the names are absent or did not read: in the second case escena may be half
    // filled, and comparing it would add false faults.
    if (hayNombres) {
        // An empty scene needs no positions. With two names and three positions the next check
        // reports both counts.
        if (!hayPosiciones && !escena.empty()) faltas.push_back("the scene has names but no positions");
        if (hayPosiciones && posiciones != escena.size()) {
            faltas.push_back("the scene has " + std::to_string(escena.size()) + " names and " + std::to_string(posiciones) +
                             " positions");
        }
        std::set<std::string> vistos;
        for (const std::string& n : escena) {
            if (!vistos.insert(n).second) faltas.push_back("\"" + n + "\" stands on the scene twice");
            // The example figure is exempt because it can stand on the scene without being in the
            // list.
            if (!listados.count(n) && n != kEjemplo) faltas.push_back("\"" + n + "\" stands on the scene but is not listed");
        }
    }

    // What the player was told was saved.
    for (const auto& [nombre, estado] : esperado.personajes) {
        // An uncertain name is passed over, since the deletion may or may not have reached the
        // store and both outcomes are valid.
        if (estado == Esperado::Estado::Guardado && !listados.count(nombre)) {
            faltas.push_back("\"" + nombre + "\" was reported saved but is not in the store");
        }
    }
    return faltas;
}

std::vector<std::string> ComprobadorAlmacen::comprobarImagenes(const fs::path& carpeta) {
    std::vector<std::string> faltas;
    std::error_code ec;
    // A folder that does not exist gives no faults, as a run need not have written pictures. The
    // error code keeps the test from throwing.
    if (!fs::is_directory(carpeta, ec)) return faltas;
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& ruta = it->path();
        std::string ext = ruta.extension().string();
        // Lowercasing lets ".JPG" be checked as well. The parameter is unsigned char because
        // tolower is undefined for negative values, which a plain char can hold.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Only the last extension counts, so "foto.jpg.part" is skipped here.
        if (ext != ".jpg" && ext != ".jpeg" && ext != ".png") continue;
        std::ifstream in(ruta, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string nombre = ruta.lexically_relative(carpeta).string();
        // The format comes from the bytes and not from the extension: a PNG named ".jpg" is judged
        // as a PNG. Bytes of neither format leave entero false and are reported.
        const ImageDecoder::Format formato = ImageDecoder::sniff(bytes);
        bool entero = false;
        if (formato == ImageDecoder::Format::Jpeg) {
            // The size is tested first, since the subtractions would wrap around on an empty file.
            // FF D9 is the marker that ends a JPEG.
            entero = bytes.size() >= 4 && bytes[bytes.size() - 2] == 0xFF && bytes[bytes.size() - 1] == 0xD9;
        } else if (formato == ImageDecoder::Format::Png) {
            // The last chunk is IEND: length 0, type, and its fixed check value.
            static const uint8_t iend[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
            // The size test must come first here too: with fewer than 12 bytes the iterator would
            // fall before the start of the data.
            entero = bytes.size() >= sizeof iend && std::equal(std::begin(iend), std::end(iend), bytes.end() - sizeof iend);
        }
        // A file without its proper end is not decoded, so each picture gives at most one fault.
        if (!entero) {
            faltas.push_back(nombre + " is not a whole picture (" + std::to_string(bytes.size()) + " bytes)");
            continue;
        }
        const DecodeResult r = ImageDecoder::decode(bytes, 0, nombre);
        if (!r) faltas.push_back(nombre + " does not decode: " + r.error);
    }
    return faltas;
}

std::vector<std::string> ComprobadorAlmacen::comprobarArchivosPersonaje(const fs::path& carpeta) {
    std::vector<std::string> faltas;
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec)) return faltas;
    for (auto it = fs::directory_iterator(carpeta, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // The walk stays in this one folder, and the extension is compared exactly, with its case.
        if (!it->is_regular_file(ec) || it->path().extension() != ArchivoPersonaje::EXTENSION) continue;
        const ArchivoPersonaje::Lectura l = ArchivoPersonaje::leerArchivo(it->path());
        if (l.fallo != ArchivoPersonaje::Fallo::Ninguno) {
            faltas.push_back(it->path().filename().string() + " does not read as a character file: " + l.detalle);
        }
    }
    return faltas;
}

}  // namespace lirabelle
