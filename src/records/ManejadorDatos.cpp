#include "records/ManejadorDatos.hpp"

#include "records/Helper.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace lirabelle {
namespace {

struct Compartido {
    PreferenceStore* store = nullptr;
    const ContadorSprites* sprites = nullptr;
    std::optional<ManejadorDatos> objeto;
};

Compartido& compartido() {
    static Compartido c;
    return c;
}

// Counters never wrap round to negative numbers.
int siguiente(int valor) { return valor == std::numeric_limits<int>::max() ? valor : valor + 1; }

}  // namespace

ManejadorDatos::ManejadorDatos(PreferenceStore& store, const ContadorSprites* sprites)
    : store_(&store), sprites_(sprites) {}

void ManejadorDatos::configurar(PreferenceStore& store, const ContadorSprites* sprites) {
    Compartido& c = compartido();
    c.store = &store;
    c.sprites = sprites;
    c.objeto.emplace(store, sprites);
}

ManejadorDatos& ManejadorDatos::Instance() {
    Compartido& c = compartido();
    if (!c.objeto) {
        throw std::logic_error("ManejadorDatos::Instance called before ManejadorDatos::configurar");
    }
    return *c.objeto;
}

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

std::string ManejadorDatos::clavePersonaje(const std::string& nombre) { return PREFIJO_PERSONAJE + nombre; }

// --- coins and language -------------------------------------------------------------

int ManejadorDatos::obtenerMondeas() {
    if (!store_->HasKey(MONEDAS)) {
        store_->SetInt(MONEDAS, 100);
        return 100;
    }
    return store_->GetInt(MONEDAS);
}

void ManejadorDatos::actualizarMondeas(int cantidad) {
    // A balance that was never read starts at 0, whatever the caller passed.
    store_->SetInt(MONEDAS, store_->HasKey(MONEDAS) ? cantidad : 0);
}

int ManejadorDatos::obtenerIdioma() {
    if (!store_->HasKey(IDIOMA)) {
        store_->SetText(IDIOMA, Helper::Serialize<int32_t>(0));
        return 0;
    }
    return Helper::Deserialize<int32_t>(store_->GetText(IDIOMA));
}

void ManejadorDatos::establecerIDIOMA(int idioma) { store_->SetText(IDIOMA, Helper::Serialize<int32_t>(idioma)); }

// --- timers -----------------------------------------------------------------------------

namespace {

std::string leerTiempo(PreferenceStore& store, const char* clave) {
    if (!store.HasKey(clave)) {
        store.SetText(clave, "0");
        return "0";
    }
    return store.GetText(clave);
}

}  // namespace

std::string ManejadorDatos::obtenerCofre() { return leerTiempo(*store_, COFRE); }
void ManejadorDatos::actualizarCofre(const std::string& tm) { store_->SetText(COFRE, tm); }
std::string ManejadorDatos::obtenerTiempoEsperaItemDiario() { return leerTiempo(*store_, TIEMPO_ESPERA_DIARIO); }
void ManejadorDatos::actualizarTiempoEsperaItemDiario(const std::string& tm) {
    store_->SetText(TIEMPO_ESPERA_DIARIO, tm);
}
std::string ManejadorDatos::obtenerTiempoEspera() { return leerTiempo(*store_, TIEMPO_ESPERA); }
void ManejadorDatos::actualizarTiempoEspera(const std::string& tm) { store_->SetText(TIEMPO_ESPERA, tm); }

// --- counters and flags -----------------------------------------------------------------

int ManejadorDatos::obtenerAnuncios() {
    if (!store_->HasKey(ANUNCIOS)) {
        store_->SetInt(ANUNCIOS, 0);
        return 0;
    }
    return store_->GetInt(ANUNCIOS);
}

void ManejadorDatos::actualizarAnuncios() {
    store_->SetInt(ANUNCIOS, store_->HasKey(ANUNCIOS) ? siguiente(store_->GetInt(ANUNCIOS)) : 1);
}

void ManejadorDatos::resetearAnuncios() { store_->SetInt(ANUNCIOS, 0); }

void ManejadorDatos::aumentarContador() {
    // The first save only creates the counter, at 0.
    int valor = store_->HasKey(CONTADOR) ? siguiente(Helper::Deserialize<int32_t>(store_->GetText(CONTADOR))) : 0;
    store_->SetText(CONTADOR, Helper::Serialize<int32_t>(valor));
}

int ManejadorDatos::obtenerContador() {
    if (!store_->HasKey(CONTADOR)) {
        store_->SetText(CONTADOR, Helper::Serialize<int32_t>(0));
        return 0;
    }
    return Helper::Deserialize<int32_t>(store_->GetText(CONTADOR));
}

bool ManejadorDatos::mostrarParaEnviarReview() {
    if (store_->HasKey(MOSTRAR_REVIEW) && !Helper::Deserialize<bool>(store_->GetText(MOSTRAR_REVIEW))) {
        return false;
    }
    return obtenerContador() > 1;
}

void ManejadorDatos::NpMostrarEnviarReview() { store_->SetText(MOSTRAR_REVIEW, Helper::Serialize<bool>(false)); }

bool ManejadorDatos::mostrarTutorial() {
    if (!store_->HasKey(MOSTRAR_TUTORIAL)) {
        store_->SetText(MOSTRAR_TUTORIAL, Helper::Serialize<bool>(true));
        return true;
    }
    return Helper::Deserialize<bool>(store_->GetText(MOSTRAR_TUTORIAL));
}

void ManejadorDatos::noMostrarTutorial() { store_->SetText(MOSTRAR_TUTORIAL, Helper::Serialize<bool>(false)); }

int ManejadorDatos::ObtenerIndiceFotos() {
    if (!store_->HasKey(FOTOS)) {
        store_->SetText(FOTOS, Helper::Serialize<int32_t>(0));
        return 0;
    }
    return Helper::Deserialize<int32_t>(store_->GetText(FOTOS));
}

void ManejadorDatos::aumentarIndiceFotos(int nuevo) { store_->SetText(FOTOS, Helper::Serialize<int32_t>(nuevo)); }

bool ManejadorDatos::obtenerAnunciosInter() {
    if (!store_->HasKey(MOSTRAR_ADS)) {
        return mostrarAnunciosAdMob();
    }
    return Helper::Deserialize<bool>(store_->GetText(MOSTRAR_ADS));
}

bool ManejadorDatos::mostrarAnunciosAdMob() {
    bool mostrar = true;
    for (const Paquete& p : obtenerPaquetes()) {
        const std::string id = p.IdCompraGooglePlay().value_or("");
        if (p.Comprado() && id.find("free") == std::string::npos) {
            mostrar = false;
        }
    }
    store_->SetText(MOSTRAR_ADS, Helper::Serialize<bool>(mostrar));
    return mostrar;
}

}  // namespace lirabelle
