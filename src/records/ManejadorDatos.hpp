// The game's only way to the preference store: every kept value under its fixed key (coins,
// language, timers, counters, flags, the scene, stickers, palette, characters and the
// catalogue of locked items and packs), with the default each reader writes on first use.
// Holds no state beyond the store it works on; components reach the running engine's
// shared one through Instance().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ContadorSprites.hpp"
#include "records/ErrorDeserializacion.hpp"
#include "records/ItemIndividual.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Paquete.hpp"
#include "records/Personaje.hpp"
#include "records/Personajes.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

class ManejadorDatos {
public:
    // Fixed keys.
    static constexpr const char* MONEDAS = "Monedas";
    static constexpr const char* IDIOMA = "ESTA_BLECER_IDIOMA";
    static constexpr const char* ITEMS_COMPRA = "itemsCompra";
    static constexpr const char* PAQUETES = "oPaquetes";
    static constexpr const char* MOSTRAR_ADS = "mostrar_Ads";
    static constexpr const char* COFRE = "Chest_Controller";
    static constexpr const char* TIEMPO_ESPERA_DIARIO = "Tiempo_EsperaDiario";
    static constexpr const char* TIEMPO_ESPERA = "Tiempo_Espera";
    static constexpr const char* ANUNCIOS = "anuncios__disponibles";
    static constexpr const char* CONTADOR = "n_personajes_creados";
    static constexpr const char* MOSTRAR_REVIEW = "mostrarReview";
    static constexpr const char* MOSTRAR_TUTORIAL = "mostrarTutorial";
    static constexpr const char* PERSONAJES = "personajes";
    static constexpr const char* NOMBRES_ESCENA = "personajesString_escena";
    static constexpr const char* POSICIONES_ESCENA = "personajesVector3_escena";
    static constexpr const char* FONDO_ESCENA = "fondo_escena";
    static constexpr const char* PISO_ESCENA = "PISO_escena_";
    static constexpr const char* DRAGS_ESCENA = "drags_escena";
    static constexpr const char* FOTOS = "fotosPersonajes";
    static constexpr const char* COLORES = "Colores_addded_new";

    // Character records live under this prefix, apart from the fixed keys. Older saves
    // kept them under the bare name; those are still read and deleted.
    static constexpr const char* PREFIJO_PERSONAJE = "personaje:";

    // A value that could not be read is moved under this prefix followed by its key (and
    // " (2)", " (3)"... when that is taken), with its kind and bytes as they were.
    static constexpr const char* PREFIJO_RECUPERACION = "recuperado:";

    // One value that could not be read and was set aside: its key, where it went, why, and
    // whether the key was rebuilt from what the store still holds (else it reads as new).
    struct ValorApartado {
        std::string clave;
        std::string claveRecuperacion;
        std::string motivo;
        bool reconstruido = false;
    };
    // The values set aside in the running engine since the last call, in the order they
    // were met; each is told once (the editor shows them to the player). With no engine
    // running they are only logged.
    static std::vector<ValorApartado> tomarApartados();
    static bool hayApartados();

    static const std::vector<std::string>& clavesFijas();
    static bool esClaveFija(const std::string& clave);
    static std::string clavePersonaje(const std::string& nombre);

    // sprites counts the locked sheets when the item list is first built; without it,
    // building the list is refused rather than storing an empty catalogue.
    explicit ManejadorDatos(PreferenceStore& store, const ContadorSprites* sprites = nullptr);

    // Sets up the running engine's shared object; called by the program entry for each new
    // engine. Throws std::logic_error with no engine running.
    static void configurar(PreferenceStore& store, const ContadorSprites* sprites);
    // The running engine's shared object; throws std::logic_error before configurar.
    static ManejadorDatos& Instance();

    PreferenceStore& store() const { return *store_; }

    // Coins, language, timers and counters.
    int obtenerMondeas();
    void actualizarMondeas(int cantidad);
    int obtenerIdioma();
    void establecerIDIOMA(int idioma);
    std::string obtenerCofre();
    void actualizarCofre(const std::string& tm);
    std::string obtenerTiempoEsperaItemDiario();
    void actualizarTiempoEsperaItemDiario(const std::string& tm);
    std::string obtenerTiempoEspera();
    void actualizarTiempoEspera(const std::string& tm);
    int obtenerAnuncios();
    void actualizarAnuncios();
    void resetearAnuncios();
    void aumentarContador();
    int obtenerContador();
    bool mostrarParaEnviarReview();
    void NpMostrarEnviarReview();
    bool mostrarTutorial();
    void noMostrarTutorial();
    int ObtenerIndiceFotos();
    void aumentarIndiceFotos(int nuevo);
    bool obtenerAnunciosInter();
    bool mostrarAnunciosAdMob();

    // Characters and the scene.
    void guardar(const Personaje& p, const std::string& nombre);
    std::optional<Personaje> Cargar(const std::string& nombre);
    // The character's record as the store holds it (under its key or an older save's bare
    // name), not read; none when not stored. Cargar reads this text.
    std::optional<std::string> documentoPersonaje(const std::string& nombre);
    // The check every stored record passes (finite positions and colours), for a record
    // read from elsewhere; throws ErrorDeserializacion naming the character and the part.
    static Personaje comprobarPersonaje(Personaje p, const std::string& nombre);
    // Whether the list of characters keeps this name (no longer than a name field takes).
    static bool nombreListable(const std::string& nombre);
    void borrar(const std::string& nombre);
    std::vector<TextoOpcional> ObtenerPersonajes();
    void guardarPersonajes(const Personajes& personajes);
    std::optional<Personajes> CargarPersonajes();
    void guardarFondoEscena(const std::string& nombre);
    void guardarPisoEscena(const std::string& nombre);
    void guardarDrags(const ListaDragables& draglist);
    std::optional<ListaDragables> cargarDraggables();
    std::vector<Color> ObtenerColores();
    void guardarColor(const Color& col);
    void borrarColor(const Color& col);

    // The catalogue of locked items and packs.
    static const std::vector<std::string>& categoriasCompra();
    std::vector<ItemIndividual> obtenerItemsCompra();
    void actualizarItemCompra(const std::string& id, bool comprar);
    std::vector<Paquete> obtenerPaquetes();
    // The items and packs as a fresh installation builds them.
    std::vector<ItemIndividual> construirItemsCompra() const;
    static std::vector<Paquete> construirPaquetes();

private:
    // The key an older save used for the character, when it may be read as one.
    static bool claveAntiguaUtilizable(const std::string& nombre);
    // The list of names under clave; a nil name makes it not read (ErrorDeserializacion).
    std::vector<TextoOpcional> listaDeNombres(const char* clave) const;
    // The character list; a damaged one is set aside and rebuilt from the stored records.
    std::vector<TextoOpcional> leerListaPersonajes(bool escribirVacia);

    // Moves the value under clave aside (see PREFIJO_RECUPERACION), logs why and notes it.
    void apartar(const std::string& clave, const std::string& motivo, bool reconstruido);
    // leer() when the stored value reads; otherwise the value is set aside and nullopt
    // comes back, so the caller goes on as if the key were missing. Only a value that does
    // not read as its type counts: a store that cannot be read at all still throws.
    template <class F>
    auto leerOApartar(const std::string& clave, bool reconstruido, F&& leer) -> std::optional<decltype(leer())>;
    int contadorReconstruido();
    // Writes a reader's default (or a rebuilt value); a store open for reading only keeps
    // nothing, so the reader just returns the value.
    template <class F>
    void escribirDefecto(F&& escribir) {
        if (!store_->readOnly()) escribir();
    }
    std::string leerTiempo(const char* clave);

    PreferenceStore* store_;
    const ContadorSprites* sprites_;
};

template <class F>
auto ManejadorDatos::leerOApartar(const std::string& clave, bool reconstruido, F&& leer)
    -> std::optional<decltype(leer())> {
    std::string motivo;
    try {
        return leer();
    } catch (const ErrorDeserializacion& e) {
        motivo = e.what();
    } catch (const PreferenceError& e) {
        if (e.reason() != PreferenceError::Reason::WrongKind && e.reason() != PreferenceError::Reason::OutOfRange) {
            throw;
        }
        motivo = e.what();
    }
    apartar(clave, motivo, reconstruido);
    return std::nullopt;
}

}  // namespace lirabelle
