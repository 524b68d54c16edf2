#include "decoration/DragScript.hpp"

#include <algorithm>
#include <stdexcept>

#include "decoration/EncontrarObjetoInactivo.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneWalk.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/TransformacionesEscena.hpp"

#include <SDL_keycode.h>

namespace lirabelle {

namespace {

// The store of the running editor: its controller's, else the run's shared one; null in
// a scene that has neither.
ManejadorDatos* datos() {
    if (ControlJuego* c = DragScript::controlJuego(); c && c->manager) return c->manager;
    try {
        return &ManejadorDatos::Instance();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

bool enEscenaGuardada(ManejadorDatos& d, const std::string& nombre) {
    const std::optional<Personajes> escena = d.CargarPersonajes();
    return escena && escena->PersonajesLista() && escena->PersonajesLista()->contains(nombre);
}

bool acabado(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; }

// The live stickers and text boxes in the order the stored sticker list is written in.
std::vector<GameObject*> pegatinasVivas() {
    std::vector<GameObject*> vivas;
    for (GameObject* o : GameObject::findAllWithTag("dragable")) {
        if (!o->destroyPending()) vivas.push_back(o);
    }
    return vivas;
}

}  // namespace

ControlJuego* DragScript::controlJuego() {
    // By its path first: a figure on the scene may bear the bare name.
    for (const char* n : {"Canvas/ControlJuego", "ControlJuego"}) {
        GameObject* o = GameObject::find(n);
        if (ControlJuego* c = o ? o->getComponent<ControlJuego>() : nullptr) return c;
    }
    return nullptr;
}

GameObject* DragScript::buscarPapelera() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    // Where the scenes keep it, by path: every sticker and figure starts with this look-up,
    // so it must not walk the figures and stickers already there.
    Scene& escena = e->scenes().active();
    for (const char* ruta : {"Canvas/PanelPrincipal/borrar1.1", "Canvas/Escenario/borrar1.1"}) {
        if (GameObject* p = escena.findPath(ruta); p && !p->destroyPending()) return p;
    }
    if (GameObject* p = EncontrarObjetoInactivo::EncontrarObjeto(GameObject::find("PanelPrincipal"), "borrar1.1")) return p;
    e->context().countSceneSearch();
    for (GameObject* raiz : escena.topLevel()) {
        if (GameObject* p = EncontrarObjetoInactivo::EncontrarObjeto(raiz, "borrar1.1")) return p;
    }
    return nullptr;
}

bool DragScript::tapadoPor(const GameObject* encima) const {
    const GameObject& yo = gameObject();
    if (!encima || encima == &yo || encima->isDescendantOf(yo)) return false;
    // Drawing order: whatever is drawn after this object and its parts lies over it.
    bool visto = false;
    bool despues = false;
    SceneWalk::forEachActiveInDrawOrder([&](GameObject& o) {
        if (&o == &yo) visto = true;
        if (&o == encima && visto) despues = true;
    });
    return despues;
}

bool DragScript::encimaDe(Vector2 punto) const {
    BoxCollider2D* tocado = Physics2D::overlapPoint(punto);
    if (!tocado || &tocado->gameObject() != &gameObject()) return false;
    EventSystem* eventos = EventSystem::current();
    return !tapadoPor(eventos ? eventos->raycast(punto) : nullptr);
}

bool DragScript::esFigura() const { return gameObject().tag() == "Personaje"; }

void DragScript::start() {
    if (!btnBorrar) btnBorrar = buscarPapelera();
    if (!btnBorrar) Log::warning("DragScript on " + gameObject().path() + ": no trash can \"borrar1.1\" in the scene");
    restaurar();
}

void DragScript::aplicar(Transformacion t) {
    if (!propiosLeidos_) {
        escalaPropia_ = gameObject().localScale();
        giroPropio_ = gameObject().localRotation();
        propiosLeidos_ = true;
    }
    escala = GestoDosDedos::limitarEscala(t.escala);
    angulo = GestoDosDedos::normalizarAngulo(t.angulo);
    gameObject().setLocalScale({escalaPropia_.x * escala, escalaPropia_.y * escala, escalaPropia_.z});
    gameObject().setLocalRotation(Quaternion::eulerZ(angulo) * giroPropio_);
}

void DragScript::restaurar() {
    // The object's own scale and turn are what the template and its maker gave it.
    escalaPropia_ = gameObject().localScale();
    giroPropio_ = gameObject().localRotation();
    propiosLeidos_ = true;
    ManejadorDatos* d = noEsEditor ? datos() : nullptr;
    if (!d) return;
    std::optional<Transformacion> t;
    try {
        if (esFigura()) {
            t = TransformacionesEscena::figura(d->store(), gameObject().name());
            // A figure that is not on the stored scene (one that was placed but never
            // kept, then gone with a restart) comes back as placed.
            if (t && !enEscenaGuardada(*d, gameObject().name())) {
                Log::info("DragScript: \"" + Log::printable(gameObject().name()) +
                          "\" is not on the stored scene; its old transform is dropped");
                TransformacionesEscena::borrarFigura(d->store(), gameObject().name());
                t.reset();
            }
        } else if (gameObject().tag() == "dragable" && d->store().HasKey(TransformacionesEscena::kClavePegatinas)) {
            // Only then the walk and the stored list: placing a sticker on a scene without
            // transforms costs what it did.
            const std::vector<GameObject*> vivas = pegatinasVivas();
            const auto yo = std::find(vivas.begin(), vivas.end(), &gameObject());
            const std::optional<ListaDragables> lista = d->cargarDraggables();
            const std::size_t i = static_cast<std::size_t>(yo - vivas.begin());
            if (yo != vivas.end() && lista && i < lista->size() && (*lista)[i]) {
                t = TransformacionesEscena::pegatina(d->store(), i, *(*lista)[i]);
            }
        }
    } catch (const std::exception& e) {
        Log::error("DragScript on " + gameObject().path() + ": its transform could not be read: " + e.what());
    }
    if (t) aplicar(*t);
}

void DragScript::guardarTransformacion() {
    if (!noEsEditor) return;
    if (!esFigura()) {
        guardarTransformacionesPegatinas();
        return;
    }
    ManejadorDatos* d = datos();
    if (!d) return;
    try {
        TransformacionesEscena::guardarFigura(d->store(), gameObject().name(), transformacion());
    } catch (const std::exception& e) {
        Log::error("DragScript on " + gameObject().path() + ": its transform could not be stored: " + e.what());
    }
}

void DragScript::guardarTransformacionesPegatinas() {
    ManejadorDatos* d = datos();
    if (!d) return;
    try {
        std::vector<GestoPegatina> gestos;
        const std::vector<GameObject*> vivas = pegatinasVivas();
        bool alguna = false;
        for (GameObject* o : vivas) {
            const DragScript* a = o->getComponent<DragScript>();
            alguna = alguna || (a && !a->transformacion().ninguna());
        }
        if (!alguna && !d->store().HasKey(TransformacionesEscena::kClavePegatinas)) return;
        const std::optional<ListaDragables> lista = d->cargarDraggables();
        if (!lista || lista->size() != vivas.size()) {
            // Entries that cannot be matched to the stickers on screen are better dropped
            // than put on the wrong sticker.
            Log::warning("DragScript: the stored sticker list does not match the stickers on the scene; their transforms are not kept");
        } else {
            for (std::size_t i = 0; i < vivas.size(); ++i) {
                const DragScript* a = vivas[i]->getComponent<DragScript>();
                if (!a || a->transformacion().ninguna() || !(*lista)[i]) continue;
                const ObjetoDragable& g = *(*lista)[i];
                gestos.push_back({i, TransformacionesEscena::huella(g), g.X(), g.Y(), a->transformacion()});
            }
        }
        TransformacionesEscena::guardarPegatinas(d->store(), gestos);
    } catch (const std::exception& e) {
        Log::error(std::string("DragScript: the stickers' transforms could not be stored: ") + e.what());
    }
}

void DragScript::olvidarFigura(const std::string& nombre) {
    ManejadorDatos* d = datos();
    if (!d) return;
    try {
        TransformacionesEscena::borrarFigura(d->store(), nombre);
    } catch (const std::exception& e) {
        Log::error("DragScript: the transform of \"" + Log::printable(nombre) + "\" could not be dropped: " + e.what());
    }
}

void DragScript::rueda(const Input& input) {
    const float muescas = input.wheelDelta().y;
    if (muescas == 0.0f || !encimaDe(input.wheelCanvasPosition())) return;
    const Transformacion t = GestoDosDedos::rueda(transformacion(), muescas, (input.wheelModifiers() & KMOD_SHIFT) != 0);
    if (t == transformacion()) return;
    aplicar(t);
    guardarTransformacion();
}

bool DragScript::pellizco(const Input& input) {
    if (!pellizcando_) return false;
    if (input.touchCount() < 2 || acabado(input.touch(0)) || acabado(input.touch(1))) {
        soltar();
        return true;
    }
    const Vector2 a = input.screenToScene(input.touch(0).position);
    const Vector2 b = input.screenToScene(input.touch(1).position);
    const Vector2 d = gesto_.desplazamiento(a, b);
    gameObject().setPosition({posicionGesto_.x + d.x, posicionGesto_.y + d.y, 0.0f});
    const Vector3 l = gameObject().localPosition();
    gameObject().setLocalPosition({l.x, l.y, -1.0f});
    entroAqui = true;
    const Transformacion t = gesto_.seguir(a, b);
    if (!(t == transformacion())) {
        aplicar(t);
        gestoCambiado_ = true;
    }
    return true;
}

void DragScript::update() {
    Input* input = Input::current();
    if (!input) return;
    rueda(*input);
    if (input->touchCount() == 0) return;
    if (pellizco(*input)) return;
    const Touch& t = input->touch(0);
    const Vector2 en = input->screenToScene(t.position);
    switch (t.phase) {
        case TouchPhase::Began: {
            BoxCollider2D* tocado = Physics2D::overlapPoint(en);
            // The graphic that took the touch (a button, a panel, a sticker in front): a
            // finger on a control drawn over this object presses the control and drags
            // nothing, even where this object's touch area reaches under it.
            EventSystem* eventos = EventSystem::current();
            const GameObject* tomado =
                eventos && !eventos->pressedThisFrame().empty() ? eventos->pressedThisFrame().front() : nullptr;
            if (tocado && &tocado->gameObject() == &gameObject() && !tapadoPor(tomado)) {
                if (btnBorrar) btnBorrar->setActive(true);
                const Vector3 p = gameObject().position();
                deltaX = en.x - p.x;
                deltaY = en.y - p.y;
                moveAllowed = true;
            }
            break;
        }
        case TouchPhase::Moved: {
            if (moveAllowed) {
                gameObject().setPosition({en.x - deltaX, en.y - deltaY, 0.0f});
                entroAqui = true;
            }
            const Vector3 l = gameObject().localPosition();
            gameObject().setLocalPosition({l.x, l.y, -1.0f});
            break;
        }
        case TouchPhase::Ended:
            soltar();
            break;
        case TouchPhase::Cancelled:
            // A lifted finger the system took away: the drag ends all the same, or the next
            // touch would carry this object along.
            soltar();
            break;
        default:
            break;
    }
    // A second finger while this object is dragged: from now on the two scale and turn it.
    if (moveAllowed && input->touchCount() >= 2 && input->touch(1).phase == TouchPhase::Began && !acabado(t)) {
        pellizcando_ = true;
        gesto_.empezar(en, input->screenToScene(input->touch(1).position), transformacion());
        posicionGesto_ = gameObject().position();
        // Nothing is thrown away while two fingers hold the object.
        if (btnBorrar) btnBorrar->setActive(false);
    }
}

void DragScript::soltar() {
    // An object the trash can took is already gone from the scene; storing it as moved
    // would bring it back.
    const bool tirado = gameObject().destroyPending() || gameObject().tag() == "lost";
    if (entroAqui && noEsEditor && !tirado) {
        Actualizar();
        // A figure's transform is its own; the stickers' entries follow the stored list,
        // which the drag has just written again.
        if (!esFigura()) {
            guardarTransformacionesPegatinas();
        } else if (gestoCambiado_) {
            guardarTransformacion();
        }
    }
    entroAqui = false;
    moveAllowed = false;
    pellizcando_ = false;
    gestoCambiado_ = false;
    if (btnBorrar) btnBorrar->setActive(false);
}

void DragScript::Actualizar() {
    ControlJuego* control = controlJuego();
    if (!control) {
        Log::error("DragScript on " + gameObject().path() + ": no ControlJuego to store the scene");
        return;
    }
    control->actualizarEscena(gameObject().name(), "guardar", gameObject().tag() == "Personaje");
}

}  // namespace lirabelle
