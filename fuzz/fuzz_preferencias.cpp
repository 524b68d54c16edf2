// Feeds arbitrary bytes to the preference store's typed reads. The first byte chooses how:
// even, the rest is the store's file itself (prefs.sqlite, as a damaged disk or another
// program may leave it); odd, the rest is rows put straight into a store's table, with any
// kind tag and any stored type (lines "KEY\tVALUE", the first two bytes of each line the
// tag and the type). Each row is then read back as every type the store reads. The only
// failure a read may report is PreferenceError; a crash or a sanitizer report is a finding,
// and so is a read that answers when the row's kind is another.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.hpp"
#include "platform/services/PreferenceStore.hpp"

namespace {

using lirabelle::PreferenceError;
using lirabelle::PreferenceStore;

// A folder of its own in memory, removed when the run ends.
const std::filesystem::path& carpeta() {
    struct Carpeta {
        std::filesystem::path ruta;
        Carpeta() {
            lirabelle::Log::setQuiet(true);
            std::filesystem::path base =
                std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
            ruta = base / ("lirabelle-fuzz-prefs-" + std::to_string(getpid()));
        }
        ~Carpeta() {
            std::error_code ec;
            std::filesystem::remove_all(ruta, ec);
        }
    };
    static const Carpeta c;
    return c.ruta;
}

void vaciar() {
    std::error_code ec;
    std::filesystem::remove_all(carpeta(), ec);
    std::filesystem::create_directories(carpeta(), ec);
}

void escribirArchivo(std::string_view bytes) {
    std::ofstream f(carpeta() / PreferenceStore::kFileName, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A table of the store's shape without its checks, as another program may write it.
void escribirFilas(std::string_view bytes, std::vector<std::string>& claves) {
    sqlite3* db = nullptr;
    const std::string ruta = (carpeta() / PreferenceStore::kFileName).string();
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind, value) WITHOUT ROWID; PRAGMA user_version=1",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    static const char* const kEtiquetas[] = {"int", "float", "text", "INT", "", "blob"};
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fin = bytes.find('\n', inicio);
        if (fin == std::string_view::npos) fin = bytes.size();
        std::string_view linea = bytes.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (linea.size() < 2) continue;
        const auto etiqueta = static_cast<unsigned char>(linea[0]);
        const auto tipo = static_cast<unsigned char>(linea[1]);
        linea.remove_prefix(2);
        const std::size_t tab = linea.find('\t');
        const std::string clave(linea.substr(0, tab));
        const std::string_view valor = tab == std::string_view::npos ? std::string_view{} : linea.substr(tab + 1);
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, clave.data(), static_cast<int>(clave.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kEtiquetas[etiqueta % 6], -1, SQLITE_STATIC);
        switch (tipo % 5) {
            case 0: {
                std::int64_t v = 0;
                if (!valor.empty()) std::memcpy(&v, valor.data(), std::min(valor.size(), sizeof v));
                sqlite3_bind_int64(st, 3, v);
                break;
            }
            case 1: {
                double v = 0;
                if (!valor.empty()) std::memcpy(&v, valor.data(), std::min(valor.size(), sizeof v));
                sqlite3_bind_double(st, 3, v);
                break;
            }
            case 2: sqlite3_bind_text(st, 3, valor.data(), static_cast<int>(valor.size()), SQLITE_TRANSIENT); break;
            case 3: sqlite3_bind_blob(st, 3, valor.data(), static_cast<int>(valor.size()), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_null(st, 3); break;
        }
        if (sqlite3_step(st) == SQLITE_DONE) claves.push_back(clave);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Runs one typed read; true when it answered, false when it reported a PreferenceError.
template <typename F>
bool lee(F&& f) {
    try {
        (void)f();
        return true;
    } catch (const PreferenceError&) {
        return false;
    }
}

void leerTodo(const PreferenceStore& store, std::vector<std::string> claves) {
    try {
        for (const PreferenceStore::Entry& e : store.Entries()) claves.push_back(e.key);
    } catch (const PreferenceError&) {
    }
    for (const std::string& k : claves) {
        std::optional<PreferenceStore::Kind> tipo;
        if (!lee([&] { return tipo = store.KindOf(k); })) continue;
        (void)lee([&] { return store.HasKey(k); });
        const bool entero = lee([&] { return store.GetInt64(k); });
        const bool real = lee([&] { return store.GetDouble(k); });
        const bool texto = lee([&] { return store.GetText(k); });
        const bool corto = lee([&] { return store.GetInt(k); });
        const bool simple = lee([&] { return store.GetFloat(k); });
        (void)lee([&] { return store.GetValue(k); });
        // A read answers only for the row's own kind.
        using K = PreferenceStore::Kind;
        if (entero && tipo != K::Integer) std::abort();
        if ((real || simple) && tipo != K::Float) std::abort();
        if (texto && tipo != K::Text) std::abort();
        if (corto && !entero) std::abort();
        if (real != simple) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0) return 0;
    lirabelle::Log::clearLines();
    vaciar();
    const std::string_view resto(reinterpret_cast<const char*>(datos) + 1, tamano - 1);
    std::vector<std::string> claves;
    if (datos[0] % 2 == 0) {
        escribirArchivo(resto);
    } else {
        escribirFilas(resto, claves);
    }
    // As the store inspector opens it (reading only), then as the game does.
    for (const bool soloLectura : {true, false}) {
        PreferenceStore::Options o;
        o.readOnly = soloLectura;
        o.onCorrupt = soloLectura ? PreferenceStore::OnCorrupt::Fail : PreferenceStore::OnCorrupt::KeepAside;
        try {
            PreferenceStore store(carpeta(), o);
            leerTodo(store, claves);
        } catch (const PreferenceError&) {
        }
    }
    return 0;
}
