/*
 * Builds and serves a name-to-object table of the character's layers, with sibling position
 * standing for stacking order. construirTabla fills layers, nombrelayer and capasActuales
 * together, and they must stay in step because capa turns a name into an index into layers. The
 * reading, restoring and one-step moves of the order all resolve names through capa, so they need
 * the table built first. When another scene brings a second instance, the kept one adopts its
 * objects and rebuilds the table.
 */
#include "tools/moverCapa.hpp"

#include <functional>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"

namespace lirabelle {

namespace {

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// The search restarts from the beginning after each cut, so a match formed by the cut goes too:
// "a__00" becomes "a_0" and then "a". parte must not be empty, or the loop would not end.
std::string quitarTodos(std::string texto, std::string_view parte) {
    for (std::size_t p; (p = texto.find(parte)) != std::string::npos;) texto.erase(p, parte.size());
    return texto;
}

GameObject* requerido(GameObject* o, const char* campo) {
    if (!o) throw ErrorConfiguracion(std::string("moverCapa: ") + campo + " is not set");
    return o;
}

}  // namespace

moverCapa* moverCapa::Instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<moverCapa>() : nullptr;
}

void moverCapa::awake() {
    Engine& engine = Engine::current();
    moverCapa* kept = engine.instances().get<moverCapa>();
    if (kept && kept != this) {
        // The editor scene was loaded again: the kept table takes this scene's objects,
        // since the ones it described went with the earlier scene.
        kept->tomarEscena(*this);
    }
    // The hand-over above has to come first, since a second instance loses its claim here and goes
    // no further.
    if (!engine.instances().claimOrDestroySelf(this)) return;
    if (!gameObject().parent()) engine.scenes().dontDestroyOnLoad(gameObject());
}

void moverCapa::start() {
    construirTabla();
}

void moverCapa::tomarEscena(const moverCapa& nueva) {
    personaje = nueva.personaje;
    fondo = nueva.fondo;
    piso = nueva.piso;
    menu = nueva.menu;
    menuPos = nueva.menuPos;
    manoBase = nueva.manoBase;
    // The figure placed earlier belonged to the previous scene, so the pointer is dropped rather
    // than taken from the new instance.
    personajeActual = nullptr;
    if (personaje) {
        construirTabla();
    } else {
        // Nothing of the old table may outlive the scene it described.
        layers.clear();
        nombrelayer.clear();
        capasActuales.clear();
        Log::error("moverCapa: the new scene's layer table has no personaje; the table is empty");
    }
}

// Every active object under personaje, itself included, parents before children and
// children in sibling order; names with "Personaje", "_0" or "_1", and "cabeza" and
// "Gorro1", are not layers.
void moverCapa::construirTabla() {
    requerido(personaje, "personaje");
    layers.clear();
    nombrelayer.clear();
    capasActuales.clear();
    std::function<void(GameObject&)> visitar = [&](GameObject& o) {
        // An inactive object hides its whole subtree from the table, while an object left out by
        // name still has its children visited.
        if (!o.activeInHierarchy()) return;
        const std::string& n = o.name();
        const bool omitido = contiene(n, "Personaje") || contiene(n, "_0") || contiene(n, "_1") || n == "cabeza" ||
                             n == "Gorro1";
        if (!omitido) {
            // The first object found keeps the name; a later one would otherwise take over the
            // index and put two equal names in the start-up order.
            if (nombrelayer.count(n)) {
                Log::error("moverCapa: a second layer named \"" + n + "\" (" + o.path() + ") is left out");
            } else {
                // The index is read before the push, so it is the slot the object is about to
                // take.
                nombrelayer.emplace(n, static_cast<int>(layers.size()));
                layers.push_back(&o);
                capasActuales.push_back(n);
            }
        }
        for (int i = 0; i < o.childCount(); ++i) visitar(*o.childAt(i));
    };
    visitar(*personaje);
}

GameObject* moverCapa::capa(const std::string& nombre) const {
    auto it = nombrelayer.find(nombre);
    if (it == nombrelayer.end()) throw ErrorClaveFaltante(nombre);
    return layers[static_cast<std::size_t>(it->second)];
}

GameObject* moverCapa::obtenerItem(std::string_view temaReal) const {
    if (temaReal == "fondo") return fondo;
    if (temaReal == "piso") return piso;
    // "cabeza" needs its own case because the table leaves it out. Other "_0" names go through
    // their parent: "ojos_0" is the child "ojos_0" of layer "ojos".
    if (temaReal == "cuerpo_0" || temaReal == "cabeza") return capa("cuerpo")->child(temaReal);
    if (contiene(temaReal, "_0")) return capa(quitarTodos(std::string(temaReal), "_0"))->child(temaReal);
    return capa(std::string(temaReal));
}

GameObject* moverCapa::obtenerItem(std::string_view temaReal, GameObject* PersonajeBase) const {
    if (temaReal == "fondo") return fondo;
    if (!PersonajeBase) throw ErrorConfiguracion("moverCapa: no character object to look \"" +
                                                 std::string(temaReal) + "\" up in");
    if (contiene(temaReal, "_0")) {
        // Here an absent part gives null, where the table look-up above would throw.
        GameObject* parte = PersonajeBase->child(quitarTodos(std::string(temaReal), "_0"));
        return parte ? parte->child(temaReal) : nullptr;
    }
    return PersonajeBase->child(temaReal);
}

void moverCapa::ReestablecerCapas() {
    // Positions are set from the back upwards, so a layer already placed is not shifted by later
    // ones. From C, A, B with start-up order A, B, C: A goes to 0 (A, C, B), then B to 1 (A, B,
    // C).
    for (std::size_t i = 0; i < capasActuales.size(); ++i) capa(capasActuales[i])->setSiblingIndex(static_cast<int>(i));
}

std::vector<TextoOpcional> moverCapa::ObtenerOrdenCapas() const {
    std::vector<TextoOpcional> orden(capasActuales.size());
    for (const std::string& n : capasActuales) {
        const int p = capa(n)->siblingIndex();
        // The position is used as an index into orden, so a sibling that is not in the table and
        // pushes a layer past the end must be caught before the write.
        if (p < 0 || static_cast<std::size_t>(p) >= orden.size()) {
            throw ErrorConfiguracion("moverCapa: layer \"" + n + "\" is at sibling position " + std::to_string(p) +
                                     ", beyond the " + std::to_string(orden.size()) + " layers");
        }
        orden[static_cast<std::size_t>(p)] = n;
    }
    return orden;
}

void moverCapa::ordenarCapas(const std::vector<TextoOpcional>& capas, std::string_view nombrePersonaje) {
    GameObject* figura = GameObject::find(nombrePersonaje);
    if (!figura) throw ErrorConfiguracion("moverCapa: no character object named \"" + std::string(nombrePersonaje) + "\"");
    ordenarCapas(capas, figura);
}

void moverCapa::ordenarCapas(const std::vector<TextoOpcional>& capas, GameObject* figura) {
    if (!figura) throw ErrorConfiguracion("moverCapa: no character object to order the layers of");
    // The stored list may be longer or shorter than the table. With 40 stored names and 38 layers
    // only the first 38 are placed; names without a child in the figure are passed over.
    const std::size_t n = std::min(capas.size(), capasActuales.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!capas[i] || *capas[i] == "cabeza") continue;
        if (GameObject* hijo = figura->child(*capas[i])) hijo->setSiblingIndex(static_cast<int>(i));
    }
}

void moverCapa::mover(int paso) {
    GameObject* panel = GameObject::findWithTag("panel");
    if (!panel) return;
    const std::string& nombre = panel->name();
    // The clamp to the name's length keeps substr from throwing on a panel name shorter than five
    // characters.
    GameObject* objeto = capa(nombre.substr(std::min<std::size_t>(5, nombre.size())));
    const int p = objeto->siblingIndex();
    const int q = p + paso;
    // With 30 layers the valid positions are 0 to 29, so a step forward from 29 gives 30 and is
    // ignored.
    if (q < 0 || q > static_cast<int>(capasActuales.size()) - 1) return;
    objeto->setSiblingIndex(q);
}

void moverCapa::moverCapaArriba() { mover(+1); }

void moverCapa::moverCapaAbajo() { mover(-1); }

void moverCapa::mostrarMenu() {
    GameObject* m = requerido(menu, "menu");
    m->setActive(!m->activeSelf());
}

void moverCapa::mostrarMenuPos() {
    GameObject* m = requerido(menuPos, "menuPos");
    m->setActive(!m->activeSelf());
}

}  // namespace lirabelle
