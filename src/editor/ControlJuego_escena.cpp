// The scene of several saved characters: placing a saved character, keeping each
// figure's position in the stored scene record, rebuilding the scene at start and
// clearing its background, floor and stickers.
#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

constexpr const char* kEjemplo = "personaje_ejemplo";
constexpr float kEscalaFigura = 0.6f;

// The match may sit anywhere in the name, so a character called "miTextoDrag1" passes as well.
// Where that matters, the caller has to look the name up among the placed characters first.
bool esDragable(std::string_view nombre) {
    return nombre.find("ObjetoDrag") != std::string_view::npos || nombre.find("TextoDrag") != std::string_view::npos;
}

const IDIOMA& textosEscena() { return IdiomaController::actualOIngles(); }

}  // namespace

// Throws instead of returning null, so callers use the result without testing it. Both links are
// checked: the view itself, then the container the view hands out.
GameObject* ControlJuego::contenedorEscena() const {
    const VistaEscenaPersonajes* vista = colaboradores.vista.get();
    if (!vista) throw ErrorConfiguracion("ControlJuego: the editor scene has no ControlBotones");
    GameObject* contenedor = vista->contenedorFiguras();
    if (!contenedor) throw ErrorConfiguracion("ControlJuego: ControlBotones.personajes is not set in the scene");
    return contenedor;
}

// Compares the exact name with the direct children of the container and gives the first match, or
// null if there is none. A child whose destruction is pending does not count, so a name whose old
// figure is on its way out reads as free.
GameObject* ControlJuego::figuraEscena(std::string_view nombre) const {
    for (GameObject* f : contenedorEscena()->children()) {
        if (!f->destroyPending() && f->name() == nombre) return f;
    }
    return nullptr;
}

// A view without a container is passed over here, but the crearFiguraEscena call that follows in
// the placing methods would throw for it.
void ControlJuego::mostrarEscena() {
    VistaEscenaPersonajes* vista = colaboradores.vista.get();
    if (!vista) throw ErrorConfiguracion("ControlJuego: the editor scene has no ControlBotones");
    vista->ocultarVistaPersonaje();
    if (GameObject* contenedor = vista->contenedorFiguras()) contenedor->setActive(true);
}

// Both the template and the container are checked before anything is copied, so a failure leaves
// no half-made figure. The name must equal the key of the position map, since figuraEscena finds
// the figure by it. Position and clothes are left to the caller.
GameObject* ControlJuego::crearFiguraEscena(GameObject* plantilla, const std::string& nombre) {
    if (!plantilla) throw ErrorConfiguracion("ControlJuego: the template of \"" + Log::printable(nombre) + "\" is not set in the scene");
    GameObject* figura = GameObject::instantiate(*plantilla, contenedorEscena());
    figura->setName(nombre);
    figura->setActive(true);
    figura->setLocalScale({kEscalaFigura, kEscalaFigura, kEscalaFigura});

    // A collider that comes with the template is reused and its values overwritten, so the figure
    // does not end up with a second one.
    BoxCollider2D* area = figura->getComponent<BoxCollider2D>();
    if (!area) area = figura->addComponent<BoxCollider2D>();
    area->size = {500.0f, 1300.0f};
    area->offset = {0.0f, 240.0f};
    area->isTrigger = true;

    pasos->hacerArrastrable(*figura);
    // Creating a figure changes the layer tool's selection. A caller that must keep the selection
    // has to read it beforehand and put it back, as renovarFiguraEscena does.
    if (moverCapa* capas = moverCapa::Instance()) capas->personajeActual = figura;
    return figura;
}

// A figure for a saved character at its stored place, dressed from its record, which
// becomes the character being edited.
void ControlJuego::colocarFiguraGuardada(const std::string& nombre, const Vector3& posicion) {
    if (!manager) manager = &ManejadorDatos::Instance();
    std::optional<Personaje> registro;
    // An empty registro has two causes: Cargar threw, or it found nothing. This flag tells them
    // apart, because only the second may lead to the entry being dropped.
    bool ilegible = false;
    try {
        registro = manager->Cargar(nombre);
    } catch (const std::exception& e) {
        ilegible = true;
        Log::error("ControlJuego: the stored character \"" + Log::printable(nombre) + "\" of the scene does not read: " + e.what());
    }
    if (!registro) {
        bool listado = false;
        // The list is asked only when loading ended without an error and without a record. If the
        // name is still listed, the character counts as damaged rather than gone.
        if (!ilegible) {
            try {
                for (const TextoOpcional& n : manager->ObtenerPersonajes()) listado = listado || n == TextoOpcional(nombre);
            } catch (const std::exception& e) {
                Log::error(std::string("ControlJuego: the list of saved characters does not read: ") + e.what());
                listado = true;  // nothing is dropped on a guess
            }
        }
        if (ilegible || listado) {
            // Its card in the list is marked and can be deleted; until then the stored
            // scene keeps its place.
            Log::error("ControlJuego: \"" + Log::printable(nombre) + "\" cannot stand on the scene; its place is kept");
            avisoFiguraDanada_ = true;
        } else {
            // Neither a record nor a card: nothing the player could see or delete.
            Log::error("ControlJuego: the scene names \"" + Log::printable(nombre) +
                       "\" but no such character is stored or listed; its place is dropped");
            // Only the map in memory changes; the store follows with the next guardarPersonajes.
            // cargarEscenaPersonajes walks a copy, so erasing here does not disturb its loop.
            if (personajeslista && personajeslista->PersonajesLista()) personajeslista->PersonajesLista()->erase(nombre);
        }
        return;
    }
    // Built before personaje_ is overwritten: if the template or the container is missing, the
    // throw leaves the character being edited as it was.
    GameObject* figura = crearFiguraEscena(prefabPersonaje, nombre);
    personaje_ = std::move(*registro);
    // The name from the scene map wins over the one inside the record, so the edited character and
    // its figure agree.
    personaje_.Name() = nombre;
    figura->setLocalPosition({posicion.x, posicion.y, 0.0f});
    colocarPersonaje(personaje_);
}

// Swaps a standing figure for a new one dressed from the stored record; a name not on the scene is
// ignored. The record is loaded before the old figure is destroyed, so a failed or empty load
// leaves that figure standing.
void ControlJuego::renovarFiguraEscena(const std::string& nombre) {
    GameObject* vieja = figuraEscena(nombre);
    if (!vieja) return;
    if (!manager) manager = &ManejadorDatos::Instance();
    std::optional<Personaje> registro = manager->Cargar(nombre);
    if (!registro) {
        Log::error("ControlJuego: \"" + Log::printable(nombre) + "\" stands on the scene but no such character is stored");
        return;
    }
    moverCapa* capas = moverCapa::Instance();
    // Read before crearFiguraEscena, which overwrites the selection.
    GameObject* actual = capas ? capas->personajeActual : nullptr;
    // Place and sibling order are taken from the old figure while it still stands, then given to
    // the new one, which would otherwise lose its order among the other figures.
    const Vector3 posicion = vieja->localPosition();
    const int orden = vieja->siblingIndex();
    Engine::current().destroy(*vieja);

    GameObject* nueva = crearFiguraEscena(prefabPersonaje, nombre);
    nueva->setLocalPosition(posicion);
    nueva->setSiblingIndex(orden);
    // Placing makes a figure the layer tool's current one; this is the same figure.
    if (capas) capas->personajeActual = actual == vieja ? nueva : actual;
    vestirFigura(*registro, nueva);
    Log::info("ControlJuego: the figure of \"" + Log::printable(nombre) + "\" on the scene shows what was saved");
}

void ControlJuego::CargarPersonajeMulti(std::string per) {
    if (!manager) manager = &ManejadorDatos::Instance();
    if (figuraEscena(per)) {
        Log::info("ControlJuego: \"" + Log::printable(per) + "\" is already on the scene; no se puede actualizar, borra primero");
        return;
    }
    // Read before the view is switched: an unreadable character only brings up the notice, while
    // the scene and the edited character stay as they are.
    std::optional<Personaje> registro = cargarLegible(per);
    if (!registro) {
        Log::error("ControlJuego: no readable character \"" + Log::printable(per) + "\" to place");
        avisarPersonajeDanado();
        return;
    }
    mostrarEscena();
    GameObject* figura = crearFiguraEscena(prefabPersonaje, per);
    personaje_ = std::move(*registro);
    personaje_.Name() = per;
    figura->setLocalPosition({personaje_.X(), personaje_.Y(), 0.0f});
    AgregarEscenaPersonajes(personaje_);
    colocarPersonaje(personaje_);
}

void ControlJuego::AgregarEscenaPersonajes(Personaje& p) {
    if (!manager) manager = &ManejadorDatos::Instance();
    if (!p.Name()) throw ErrorConfiguracion("ControlJuego: a character without a name cannot stand on the scene");
    p.X() = 0.0f;
    p.Y() = 0.0f;
    // The record and the map inside it can each be absent, so both are created before the entry is
    // set.
    if (!personajeslista) personajeslista.emplace();
    if (!personajeslista->PersonajesLista()) personajeslista->PersonajesLista().emplace();
    // A name already in the map while no figure of it stands on the scene: the new figure
    // takes the entry over.
    personajeslista->PersonajesLista()->set(*p.Name(), Vector3{});
    manager->guardarPersonajes(*personajeslista);
}

// Applies a change to one named object and writes the whole scene record at once. Stickers take
// their own path and return before that write.
void ControlJuego::ActualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo) {
    if (!manager) manager = &ManejadorDatos::Instance();
    if (!personajeslista) personajeslista.emplace();
    if (!personajeslista->PersonajesLista()) personajeslista->PersonajesLista().emplace();
    // A reference into personajeslista, so changes made through it are what guardarPersonajes
    // writes below.
    MapaPosiciones& mapa = *personajeslista->PersonajesLista();

    // A character may bear a sticker-like name; its map entry says which it is.
    if (esDragable(nombre) && !mapa.contains(nombre)) {
        pasos->actualizarDragable(nombre, tipo == "borrar");
        return;
    }

    // "guardar" stores the figure's place with z flattened: a figure at (120, -40, 3) is kept as
    // (120, -40, 0). Any other tipo, not just "borrar", removes the entry.
    if (tipo == "guardar") {
        GameObject* figura = figuraEscena(nombre);
        if (!figura) throw ErrorConfiguracion("ControlJuego: no figure \"" + Log::printable(nombre) + "\" on the scene");
        const Vector3 p = figura->localPosition();
        mapa.set(nombre, {p.x, p.y, 0.0f});
    } else {
        mapa.erase(nombre);
        Log::info("ControlJuego: \"" + Log::printable(nombre) + "\" left the scene; el personaje se borro");
    }
    manager->guardarPersonajes(*personajeslista);
}

void ControlJuego::cargarEscenaPersonajes() {
    if (!manager) manager = &ManejadorDatos::Instance();
    // Each step on its own: stored data that cannot be shown is logged and the rest of
    // the scene still comes back.
    auto paso = [](const std::string& que, const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::error("ControlJuego: the stored scene's " + que + " could not be shown: " + e.what());
        }
    };

    // Stickers are kept apart from the character record, so they come back even when there is
    // none; this must stay ahead of the return below.
    if (ObjetosD) {
        paso("stickers", [&] {
            pasos->colocarObjetoDragrable(*ObjetosD);
        });
    }
    if (!personajeslista) return;
    Log::info("ControlJuego: rebuilding the stored scene of characters (" +
              std::to_string(personajeslista->PersonajesLista() ? personajeslista->PersonajesLista()->size() : 0) +
              " characters)");

    // An absent name and an empty one both mean that there is no background to put; the floor
    // below follows the same rule.
    const std::string fondo = personajeslista->Fondo().value_or("");
    if (!fondo.empty()) {
        paso("background \"" + Log::printable(fondo) + "\"", [&] {
            if (fondo.find("LoadedFondo") != std::string::npos) {
                if (FondoEscena* f = colaboradores.fondo.get()) f->ponerFondoCargado(personajeslista->Piso().value_or(""));
            } else {
                ponerItem("fondo", fondo, false);
            }
        });
    }
    const std::string piso = personajeslista->Piso().value_or("");
    if (!piso.empty()) paso("floor \"" + Log::printable(piso) + "\"", [&] { ponerItem("piso", piso, false); });

    if (!personajeslista->PersonajesLista()) return;
    // A copy: placing may change the map.
    const MapaPosiciones mapa = *personajeslista->PersonajesLista();
    bool alguno = false;
    for (const auto& entrada : mapa) {
        const std::string& nombre = entrada.first;
        const Vector3& posicion = entrada.second;
        if (figuraEscena(nombre)) {
            Log::info("ControlJuego: \"" + Log::printable(nombre) + "\" of the stored scene is already shown; skipped");
            continue;
        }
        paso("character \"" + Log::printable(nombre) + "\"", [&] {
            mostrarEscena();
            // Set before the placing, so a character that then fails to show still opens the scene
            // mode. Entries skipped as already shown do not set it.
            alguno = true;
            if (nombre == kEjemplo) {
                cargarPersonajeEjemploEscena(posicion);
            } else {
                // Each saved character placed replaces personaje_, so a later one in map order
                // takes over as the character being edited.
                colocarFiguraGuardada(nombre, posicion);
            }
        });
    }
    // A stored scene with characters opens in the scene mode, with its own buttons and the
    // list of saved characters.
    if (alguno) {
        if (VistaEscenaPersonajes* vista = colaboradores.vista.get()) vista->verEditorMulti("multi");
        paso("list of saved characters", [&] { cargarPersonajes(); });
    }
}

// Clears nothing itself: borrarEscena runs only from the callback given to the question. The
// callback holds this, so the controller must outlive the open question.
void ControlJuego::borrarEscenaPantalla() {
    if (panelMenu) panelMenu->setActive(false);
    const IDIOMA& t = textosEscena();
    preguntarGaleria(t.CLEAN_SCENE[0], t.CLEAN_SCENE[1], false, false, [this] { borrarEscena(); });
}

// Removes stickers, background and floor, while the figures and their entries in the position map
// stay.
void ControlJuego::borrarEscena() {
    if (!manager) manager = &ManejadorDatos::Instance();
    if (panelConfirmar) panelConfirmar->setActive(false);
    pasos->quitarDragablesEscena();
    if (!personajeslista) personajeslista.emplace();
    // Each name is emptied both in memory and in the store. If the one in memory were left, the
    // next guardarPersonajes would write the old name back with the record.
    personajeslista->Fondo() = "";
    manager->guardarFondoEscena("");
    personajeslista->Piso() = "";
    manager->guardarPisoEscena("");

    PartesRef* partes = PartesRef::current();
    moverCapa* capas = moverCapa::Instance();
    if (!partes || !capas) throw ErrorConfiguracion("ControlJuego: the editor scene has no PartesRef or layer table");
    for (const char* capa : {"fondo", "piso"}) {
        GameObject* o = capas->obtenerItem(capa);
        if (!o) throw ErrorConfiguracion(std::string("ControlJuego: no layer object \"") + capa + "\"");
        // The layer gets the mask sprite rather than none, because a picture without a sprite is
        // drawn as a block of colour. A missing layer object is an error, but one without a
        // Picture is passed over.
        if (Picture* p = o->getComponent<Picture>()) p->sprite = partes->mascara;
    }
}

}  // namespace lirabelle
