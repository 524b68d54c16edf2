#include "editor/ControlJuego.hpp"

#include "editor/CatalogoSprites.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

std::map<std::string, Vector3> ControlJuego::pInicial;

ControlJuego::ControlJuego() : pasos(std::make_unique<PasosEditor>(*this)) {
    personaje_.Elementos() = std::vector<Elemento>{};
}

namespace {

// Fills an empty collaborator from the scene; one error names the one the scene lacks.
template <class I> void buscar(Colaborador<I>& c, const GameObject& desde, const char* que) {
    if (c.get() || c.buscarEn(desde)) return;
    Log::error(std::string("ControlJuego: the scene has no ") + que + "; its steps are skipped");
}

}  // namespace

void ControlJuego::buscarColaboradores() {
    buscar(colaboradores.zoom, gameObject(), "zoom of the figure (ZoomFigura, as ZoomPersonaje)");
    buscar(colaboradores.posicion, gameObject(), "position tool (HerramientaPosicion, as PositionController)");
    buscar(colaboradores.imagenes, gameObject(), "picture component (SubidaImagenes, as PNGUploader)");
    buscar(colaboradores.fondo, gameObject(), "background tool (FondoEscena, as ControlFondo)");
    buscar(colaboradores.vista, gameObject(), "switch to the scene of characters (VistaEscenaPersonajes, as ControlBotones)");
    // No advertising yet is no set-up error: publicidad() stands in.
    if (!colaboradores.publicidad.get()) colaboradores.publicidad.buscarEn(gameObject());
    // Nor is a scene without the avatar picture: its badge says so when pressed.
    if (!colaboradores.retrato.get()) colaboradores.retrato.buscarEn(gameObject());
}

Publicidad& ControlJuego::publicidad() const {
    Publicidad* p = colaboradores.publicidad.get();
    return p ? *p : Publicidad::ninguna();
}

bool ControlJuego::escenaPersonajesVisible() const {
    const VistaEscenaPersonajes* v = colaboradores.vista.get();
    return v && v->escenaVisible();
}

void ControlJuego::start() {
    buscarColaboradores();
    manager = &ManejadorDatos::Instance();

    categorias.assign(ListasCategorias::categorias().begin(), ListasCategorias::categorias().end());

    itemsColor = "";
    itemsPorAd = "";

    pInicial = {};
    moverCapa* capas = moverCapa::Instance();
    if (!capas) throw ErrorConfiguracion("ControlJuego: the editor scene has no layer table (moverCapa)");
    for (const std::string& c : categorias) {
        if (ListasCategorias::esNoP(c)) continue;
        GameObject* capa = capas->obtenerItem(c);
        if (!capa) throw ErrorConfiguracion("ControlJuego: no layer object \"" + c + "\"");
        if (ListasCategorias::esEspecial(c)) {
            if (!capa->parent()) throw ErrorConfiguracion("ControlJuego: layer object \"" + c + "\" has no parent");
            pInicial[c] = capa->parent()->localPosition();
        } else {
            pInicial[c] = capa->localPosition();
        }
    }

    // The figure opens in the default look (the template itself wears nothing); the
    // record, sounds, stickers and zoom are left alone.
    vestirAspectoInicial();

    personajeslista = manager->CargarPersonajes();
    ObjetosD = manager->cargarDraggables();
    // The values read only when used (the save counter at a save, the picture index at a
    // picture, the palette when the colour panel opens) are read now, so that a damaged
    // one is set aside, rebuilt and told at the start like the scene's values.
    const std::pair<const char*, void (*)(ManejadorDatos&)> leidosAlUsar[] = {
        {ManejadorDatos::CONTADOR, [](ManejadorDatos& m) { m.obtenerContador(); }},
        {ManejadorDatos::FOTOS, [](ManejadorDatos& m) { m.ObtenerIndiceFotos(); }},
        {ManejadorDatos::COLORES, [](ManejadorDatos& m) { m.ObtenerColores(); }},
    };
    for (const auto& [clave, leer] : leidosAlUsar) {
        if (!manager->store().HasKey(clave)) continue;
        try {
            leer(*manager);
        } catch (const PreferenceError& e) {
            Log::error(std::string("ControlJuego: the stored \"") + clave + "\" cannot be checked: " + e.what());
        }
    }

    if (personajeslista) {
        cargarEscenaPersonajes();
        return;
    }
    Personajes vacia;
    vacia.PersonajesLista() = MapaPosiciones{};
    vacia.Fondo() = "";
    vacia.Piso() = "";
    personajeslista = std::move(vacia);
    ObjetosD = ListaDragables{};
}

namespace {
// The store the player was last told keeps nothing, for this run.
struct AvisoSinGuardar {
    const PreferenceStore* store = nullptr;
};
}  // namespace

void ControlJuego::update() {
    if ((panelConfirmacion && panelConfirmacion->activeInHierarchy()) ||
        (panelConfirmar && panelConfirmar->activeInHierarchy())) {
        return;
    }
    if (avisoFiguraDanada_) {
        avisoFiguraDanada_ = false;
        avisarPersonajeDanado();
        return;
    }
    // A store that keeps nothing is told once for each store opened (a relaunch reopens it,
    // on a new engine).
    const PreferenceStore*& avisado = Engine::current().context().slot<AvisoSinGuardar>().store;
    const GameServices* servicios = GameServices::currentOrNull();
    const bool sinGuardar = servicios && servicios->preferencesNotKept() && avisado != &manager->store();
    if (!sinGuardar && !ManejadorDatos::hayApartados()) return;
    const IDIOMA& t = IdiomaController::actualOIngles();
    if (!panelConfirmacion) {
        Log::warning("ControlJuego: no message dialog to tell the player about the stored data");
        ManejadorDatos::tomarApartados();
        if (sinGuardar) avisado = &manager->store();
        return;
    }
    if (sinGuardar) {
        avisado = &manager->store();
        PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[2], t.AVISOS_DATOS[3], "btnCerrar", {}, false);
        return;
    }
    ManejadorDatos::tomarApartados();
    PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[0], t.AVISOS_DATOS[1], "btnCerrar", {}, false);
}

void ControlJuego::sonidoClick() {
    if (buttonClick) buttonClick->play();
}

void ControlJuego::MoverIzquierdaDerecha(std::string direccion) {
    if (direccion == "derecha") {
        if (pestañaActiva + 1 != max) ++pestañaActiva;
    } else if (direccion == "izquierda") {
        if (pestañaActiva != 0) --pestañaActiva;
    }
}

void ControlJuego::cargarPagina(int) {}

std::vector<SpritePtr> ControlJuego::obtenerSprite(std::string_view tema, int indice) const {
    return CatalogoSprites::delMotor().obtenerSprite(tema, indice);
}

Vector3 ControlJuego::obtenerPosicionInicial(const std::string& categoria) const {
    auto it = pInicial.find(categoria);
    if (it == pInicial.end()) {
        throw ErrorConfiguracion("ControlJuego: no start position recorded for \"" + Log::printable(categoria) + "\"");
    }
    return it->second;
}

}  // namespace lirabelle
