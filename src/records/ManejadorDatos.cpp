/*
 * Reads and writes the single preference values of the game and keeps it going when one of them
 * does not read. A typical reader checks its key, runs the read through leerOApartar, and on a
 * missing or unreadable value stores a default with escribirDefecto and returns it. Unreadable
 * values pass through apartar, which moves them to a recovery key and leaves a notice in
 * Compartido, a slot of the running engine's context. In each engine configurar has to come before
 * Instance, which throws when it finds no object.
 */
#include "records/ManejadorDatos.hpp"

#include "records/Helper.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace lirabelle {
namespace {

// What one run shares: the object every component reaches and the values set aside, kept
// by the running engine and gone with it.
struct Compartido {
    // Empty until configurar fills it. A ManejadorDatos built directly can leave notices in this
    // slot without it, so Instance tests for the object as well as for the slot.
    std::optional<ManejadorDatos> objeto;
    std::vector<ManejadorDatos::ValorApartado> apartados;
};


// Set-aside values are told to the player by the editor of the running engine; with none
// running (a tool on a store) the log line is all there is to tell.
void anotarApartado(ManejadorDatos::ValorApartado valor) {
    if (Engine* e = Engine::currentOrNull()) e->context().slot<Compartido>().apartados.push_back(std::move(valor));
}

// Counters never wrap round to negative numbers.
int siguiente(int valor) { return valor == std::numeric_limits<int>::max() ? valor : valor + 1; }

}  // namespace

// Keeps only the addresses, so the store and the counter must outlive this object. A null sprites
// matters only once construirItemsCompra has to run.
ManejadorDatos::ManejadorDatos(PreferenceStore& store, const ContadorSprites* sprites)
    : store_(&store), sprites_(sprites) {}

void ManejadorDatos::configurar(PreferenceStore& store, const ContadorSprites* sprites) {
    Engine* e = Engine::currentOrNull();
    if (!e) throw std::logic_error("ManejadorDatos::configurar called with no engine running");
    // A second call in the same engine replaces the object but keeps the notices still waiting in
    // apartados.
    e->context().slot<Compartido>().objeto.emplace(store, sprites);
}

ManejadorDatos& ManejadorDatos::Instance() {
    Engine* e = Engine::currentOrNull();
    Compartido* c = e ? e->context().findSlot<Compartido>() : nullptr;
    if (!c || !c->objeto) {
        throw std::logic_error("ManejadorDatos::Instance called before ManejadorDatos::configurar");
    }
    return *c->objeto;
}

// A key added to the class has to be added here too, or esClaveFija will not recognise it. The two
// prefixes are left out because they are not whole keys.
const std::vector<std::string>& ManejadorDatos::clavesFijas() {
    static const std::vector<std::string> claves = {
        MONEDAS,   IDIOMA,           ITEMS_COMPRA, PAQUETES,       MOSTRAR_ADS,       COFRE,        TIEMPO_ESPERA_DIARIO,
        TIEMPO_ESPERA, ANUNCIOS,     CONTADOR,     MOSTRAR_REVIEW, MOSTRAR_TUTORIAL,  PERSONAJES,   NOMBRES_ESCENA,
        POSICIONES_ESCENA, FONDO_ESCENA, PISO_ESCENA, DRAGS_ESCENA, FOTOS,           COLORES,
    };
    return claves;
}

bool ManejadorDatos::esClaveFija(const std::string& clave) {
    const auto& claves = clavesFijas();
    return std::find(claves.begin(), claves.end(), clave) != claves.end();
}

// The prefix keeps player-chosen names away from the fixed keys: a character called "Monedas" is
// stored as "personaje:Monedas" and leaves the coins alone.
std::string ManejadorDatos::clavePersonaje(const std::string& nombre) { return PREFIJO_PERSONAJE + nombre; }

// --- values that do not read ------------------------------------------------------------

std::vector<ManejadorDatos::ValorApartado> ManejadorDatos::tomarApartados() {
    Engine* e = Engine::currentOrNull();
    Compartido* c = e ? e->context().findSlot<Compartido>() : nullptr;
    // Hands the list over and leaves an empty one behind, so a second call in a row returns
    // nothing.
    return c ? std::exchange(c->apartados, {}) : std::vector<ValorApartado>{};
}

bool ManejadorDatos::hayApartados() {
    Engine* e = Engine::currentOrNull();
    const Compartido* c = e ? e->context().findSlot<Compartido>() : nullptr;
    return c && !c->apartados.empty();
}

// The reconstruido flag only shapes the log line and the notice. Any rebuilding is done by the
// caller, after leerOApartar has returned nullopt.
void ManejadorDatos::apartar(const std::string& clave, const std::string& motivo, bool reconstruido) {
    if (store_->readOnly()) {
        // Nothing can be moved in a store open for reading only: the value stays where it
        // is, untouched, and reads as missing for this run.
        Log::error("ManejadorDatos: the stored \"" + Log::printable(clave) + "\" does not read (" +
                   Log::printable(motivo) + "); left as it is in a store that cannot be written");
        // Nothing moved, so the recovery key is the key itself, and reconstruido is false whatever
        // was passed, since escribirDefecto stores nothing in such a store.
        anotarApartado({clave, clave, motivo, false});
        return;
    }
    std::string destino = PREFIJO_RECUPERACION + clave;
    // Looks for a free key so that an earlier recovered value is not overwritten:
    // "recuperado:Monedas" first, then "recuperado:Monedas (2)", then "(3)".
    for (int n = 2; store_->HasKey(destino); ++n) {
        destino = PREFIJO_RECUPERACION + clave + " (" + std::to_string(n) + ")";
    }
    // One transaction covers both the copy and the delete, and the copy comes first, so the value
    // has its new place before the old key goes.
    store_->inTransaction([&] {
        const PreferenceStore::Value valor = store_->GetValue(clave);
        // The variant holds one alternative, so at most one of these three lines writes. The value
        // keeps the kind it was found with, not the kind the reader expected.
        if (const auto* i = std::get_if<std::int64_t>(&valor)) store_->SetInt(destino, *i);
        if (const auto* d = std::get_if<double>(&valor)) store_->SetFloat(destino, *d);
        if (const auto* t = std::get_if<std::string>(&valor)) store_->SetText(destino, *t);
        store_->DeleteKey(clave);
    });
    Log::error("ManejadorDatos: the stored \"" + Log::printable(clave) + "\" does not read (" + Log::printable(motivo) +
               "); kept as \"" + Log::printable(destino) + "\"" + (reconstruido ? " and rebuilt" : ""));
    anotarApartado({clave, destino, motivo, reconstruido});
}

// --- coins and language -------------------------------------------------------------

int ManejadorDatos::obtenerMondeas() {
    if (store_->HasKey(MONEDAS)) {
        if (auto v = leerOApartar(MONEDAS, false, [&] { return store_->GetInt(MONEDAS); })) return *v;
    }
    // Storing the 100 matters as well as returning it: while the key is missing, actualizarMondeas
    // writes 0 instead of the amount it is given.
    escribirDefecto([&] { store_->SetInt(MONEDAS, 100); });
    return 100;
}

void ManejadorDatos::actualizarMondeas(int cantidad) {
    // A balance that was never read starts at 0, whatever the caller passed.
    store_->SetInt(MONEDAS, store_->HasKey(MONEDAS) ? cantidad : 0);
}

// Unlike the coins, the language is kept as serialised text, so every writer of this key has to go
// through Helper::Serialize<int32_t>.
int ManejadorDatos::obtenerIdioma() {
    if (store_->HasKey(IDIOMA)) {
        if (auto v = leerOApartar(IDIOMA, false, [&] { return Helper::Deserialize<int32_t>(store_->GetText(IDIOMA)); })) {
            return *v;
        }
    }
    escribirDefecto([&] { store_->SetText(IDIOMA, Helper::Serialize<int32_t>(0)); });
    return 0;
}

void ManejadorDatos::establecerIDIOMA(int idioma) { store_->SetText(IDIOMA, Helper::Serialize<int32_t>(idioma)); }

// --- timers -----------------------------------------------------------------------------

namespace {

}  // namespace

// Nothing is parsed here: stored text comes back exactly as it was written, and a missing or
// set-aside value becomes "0".
std::string ManejadorDatos::leerTiempo(const char* clave) {
    if (store_->HasKey(clave)) {
        if (auto v = leerOApartar(clave, false, [&] { return store_->GetText(clave); })) return *v;
    }
    escribirDefecto([&] { store_->SetText(clave, "0"); });
    return "0";
}

std::string ManejadorDatos::obtenerCofre() { return leerTiempo(COFRE); }
void ManejadorDatos::actualizarCofre(const std::string& tm) { store_->SetText(COFRE, tm); }
std::string ManejadorDatos::obtenerTiempoEsperaItemDiario() { return leerTiempo(TIEMPO_ESPERA_DIARIO); }
void ManejadorDatos::actualizarTiempoEsperaItemDiario(const std::string& tm) {
    store_->SetText(TIEMPO_ESPERA_DIARIO, tm);
}
std::string ManejadorDatos::obtenerTiempoEspera() { return leerTiempo(TIEMPO_ESPERA); }
void ManejadorDatos::actualizarTiempoEspera(const std::string& tm) { store_->SetText(TIEMPO_ESPERA, tm); }

// --- counters and flags -----------------------------------------------------------------

int ManejadorDatos::obtenerAnuncios() {
    if (store_->HasKey(ANUNCIOS)) {
        if (auto v = leerOApartar(ANUNCIOS, false, [&] { return store_->GetInt(ANUNCIOS); })) return *v;
    }
    escribirDefecto([&] { store_->SetInt(ANUNCIOS, 0); });
    return 0;
}

void ManejadorDatos::actualizarAnuncios() {
    std::optional<int> actual;
    if (store_->HasKey(ANUNCIOS)) actual = leerOApartar(ANUNCIOS, false, [&] { return store_->GetInt(ANUNCIOS); });
    // A missing or set-aside count starts at 1, because this call is itself the first one counted.
    // A stored 4 becomes 5, and the largest int stays as it is.
    store_->SetInt(ANUNCIOS, actual ? siguiente(*actual) : 1);
}

void ManejadorDatos::resetearAnuncios() { store_->SetInt(ANUNCIOS, 0); }

int ManejadorDatos::contadorReconstruido() {
    // Every listed character was saved at least once, and the first save counts 0.
    const auto guardados = static_cast<int>(std::min<std::size_t>(leerListaPersonajes(false).size(), INT32_MAX));
    // Five listed names give 4, and an empty list gives max(0, -1), which is 0. The size was
    // capped before the cast so that it fits an int.
    const int valor = std::max(0, guardados - 1);
    escribirDefecto([&] { store_->SetText(CONTADOR, Helper::Serialize<int32_t>(valor)); });
    return valor;
}

void ManejadorDatos::aumentarContador() {
    // The first save only creates the counter, at 0.
    if (!store_->HasKey(CONTADOR)) {
        store_->SetText(CONTADOR, Helper::Serialize<int32_t>(0));
        return;
    }
    auto actual = leerOApartar(CONTADOR, true, [&] { return Helper::Deserialize<int32_t>(store_->GetText(CONTADOR)); });
    // A rebuilt count is stepped up just like one that was read: three listed names rebuild to 2,
    // and 3 is stored.
    const int valor = actual ? *actual : contadorReconstruido();
    store_->SetText(CONTADOR, Helper::Serialize<int32_t>(siguiente(valor)));
}

// A missing counter means 0, while one that does not read is worked out again from the character
// list.
int ManejadorDatos::obtenerContador() {
    if (!store_->HasKey(CONTADOR)) {
        escribirDefecto([&] { store_->SetText(CONTADOR, Helper::Serialize<int32_t>(0)); });
        return 0;
    }
    auto actual = leerOApartar(CONTADOR, true, [&] { return Helper::Deserialize<int32_t>(store_->GetText(CONTADOR)); });
    return actual ? *actual : contadorReconstruido();
}

// Only a stored false settles the answer. A stored true, a missing key or a set-aside value all
// leave it to the counter, which must have reached 2, and no default is written for this key.
bool ManejadorDatos::mostrarParaEnviarReview() {
    if (store_->HasKey(MOSTRAR_REVIEW)) {
        auto v = leerOApartar(MOSTRAR_REVIEW, false, [&] { return Helper::Deserialize<bool>(store_->GetText(MOSTRAR_REVIEW)); });
        if (v && !*v) return false;
    }
    return obtenerContador() > 1;
}

void ManejadorDatos::NpMostrarEnviarReview() { store_->SetText(MOSTRAR_REVIEW, Helper::Serialize<bool>(false)); }

bool ManejadorDatos::mostrarTutorial() {
    if (store_->HasKey(MOSTRAR_TUTORIAL)) {
        if (auto v = leerOApartar(MOSTRAR_TUTORIAL, false,
                                  [&] { return Helper::Deserialize<bool>(store_->GetText(MOSTRAR_TUTORIAL)); })) {
            return *v;
        }
    }
    escribirDefecto([&] { store_->SetText(MOSTRAR_TUTORIAL, Helper::Serialize<bool>(true)); });
    return true;
}

void ManejadorDatos::noMostrarTutorial() { store_->SetText(MOSTRAR_TUTORIAL, Helper::Serialize<bool>(false)); }

int ManejadorDatos::ObtenerIndiceFotos() {
    if (store_->HasKey(FOTOS)) {
        // The range check sits inside the lambda so that leerOApartar catches its exception: a
        // stored -5 is set aside like unreadable text, and the key starts again at 0.
        auto v = leerOApartar(FOTOS, true, [&] {
            const int32_t indice = Helper::Deserialize<int32_t>(store_->GetText(FOTOS));
            // Picture numbers only count up from 0: a negative one would name "capture-5".
            if (indice < 0) throw ErrorDeserializacion("a negative picture number " + std::to_string(indice));
            return indice;
        });
        if (v) return *v;
    }
    escribirDefecto([&] { store_->SetText(FOTOS, Helper::Serialize<int32_t>(0)); });
    return 0;
}

// Stores the number as given and adds nothing, so the caller works out the next one. A negative
// number would be set aside at the next read.
void ManejadorDatos::aumentarIndiceFotos(int nuevo) { store_->SetText(FOTOS, Helper::Serialize<int32_t>(nuevo)); }

// Once stored, the flag is returned without looking at the packs. Only mostrarAnunciosAdMob works
// it out again from them.
bool ManejadorDatos::obtenerAnunciosInter() {
    if (store_->HasKey(MOSTRAR_ADS)) {
        if (auto v = leerOApartar(MOSTRAR_ADS, true, [&] { return Helper::Deserialize<bool>(store_->GetText(MOSTRAR_ADS)); })) {
            return *v;
        }
    }
    return mostrarAnunciosAdMob();
}

bool ManejadorDatos::mostrarAnunciosAdMob() {
    bool mostrar = true;
    for (const Paquete& p : obtenerPaquetes()) {
        const std::string id = p.IdCompraGooglePlay().value_or("");
        // One bought pack without "free" in its id turns the ads off. Owning
        // "paquete_navidad_free" leaves them on, while owning "paquete_manos_quillfern" does not.
        if (p.Comprado() && id.find("free") == std::string::npos) {
            mostrar = false;
        }
    }
    escribirDefecto([&] { store_->SetText(MOSTRAR_ADS, Helper::Serialize<bool>(mostrar)); });
    return mostrar;
}

}  // namespace lirabelle
