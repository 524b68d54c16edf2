/*
 * Lets the user move one part of the figure freely, by lending its layer object a drag script, a
 * collider and a visible frame, and taking them back afterwards. The part comes from the open
 * category, read from pn's name and looked up in moverCapa. While a part is free, panelActivo
 * holds its category, so the state can be undone even after another category has opened. The
 * single frame object is moved under the part and returned to the parent noted in start. Missing
 * scene objects that the work depends on raise ErrorConfiguracion.
 */
#include "tools/PositionController.hpp"

#include <algorithm>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/DragScriptEditor.hpp"
#include "tools/OrdenBotonesController.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

moverCapa& capas() {
    moverCapa* m = moverCapa::Instance();
    if (!m) throw ErrorConfiguracion("PositionController: the editor scene has no layer table (moverCapa)");
    return *m;
}

GameObject* capaDe(const std::string& categoria) {
    GameObject* o = capas().obtenerItem(categoria);
    if (!o) throw ErrorConfiguracion("PositionController: no layer object \"" + Log::printable(categoria) + "\"");
    return o;
}

// The box a part's pictures cover, in its own units: the layer object's picture and the
// pictures of its "_0" and "_1" children (the empty picture does not count). Layer
// objects have no rectangle of their own; their pictures are drawn at native size.
Rect cajaDeParte(const GameObject& parte) {
    // The first picture sets the box and later ones stretch it. A root picture spanning x -50 to
    // 50 and an equal child shifted by 30 give -50 to 80: width 130, centre 15. Only a child's
    // position is added, not its scale or rotation.
    bool alguna = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto sumar = [&](const GameObject& o, Vector2 desplazamiento) {
        const Picture* p = o.getComponent<Picture>();
        if (!p || !p->sprite || p->sprite->name == "mascara") return;
        Rect r = p->drawRect();
        if (r.w <= 0 || r.h <= 0) return;
        r.x += desplazamiento.x;
        r.y += desplazamiento.y;
        if (!alguna) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
            alguna = true;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
    };
    // A part that does have a usable rectangle is measured by it alone; its pictures are then not
    // looked at.
    if (parte.hasRect()) {
        Rect r = parte.localRect();
        if (r.w > 0 && r.h > 0) return r;
    }
    sumar(parte, {0, 0});
    for (GameObject* h : parte.children()) {
        if (contiene(h->name(), "_0") || contiene(h->name(), "_1")) {
            const Vector3 p = h->localPosition();
            sumar(*h, {p.x, p.y});
        }
    }
    // With nothing to measure, a 200 by 200 box centred on the part still gives the collider and
    // the frame a size.
    if (!alguna) return {-100.0f, -100.0f, 200.0f, 200.0f};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void PositionController::start() {
    // Noted before any free move puts the frame under a part, since afterwards the original parent
    // could not be read from it.
    if (prefabRecuadro) padreRecuadro_ = prefabRecuadro->parent();
}

std::string PositionController::categoriaAbierta() const {
    if (!pn) throw ErrorConfiguracion("PositionController on " + gameObject().path() + ": pn is not set");
    const std::string& n = pn->name();
    return n.size() > 5 ? n.substr(5) : std::string();
}

void PositionController::cerrarPanelSiEstaAbierto() {
    const std::string abierta = categoriaAbierta();
    // The list is searched by substring, and an empty name would be found in it every time, so
    // names under three characters leave the button as it is.
    if (abierta.size() >= 3 && btnPanel) {
        const bool fija = contiene(categoriasSinP, abierta);
        Button* boton = btnPanel->getComponentInParent<Button>();
        if (boton) boton->setInteractable(!fija);
        const std::size_t i = fija ? 1 : 0;
        if (Picture* p = btnPanel->getComponent<Picture>(); p && i < moveIcon.size()) p->sprite = moveIcon[i];
    }
    if (!panelActivo.empty()) {
        if (ordenB) ordenB->cerrarPanelPos();
        // Uses panelActivo, not the open category: pn may already carry the new name while the
        // frame is still on the old part.
        quitarLibreCategoria(panelActivo);
    }
}

void PositionController::moverLibreCategoria() {
    if (!pn) throw ErrorConfiguracion("PositionController on " + gameObject().path() + ": pn is not set");
    // With the item panel hidden there is no open part to act on, so neither the position panel
    // nor the free state changes.
    if (!pn->parent() || !pn->parent()->activeInHierarchy()) return;
    if (ordenB) {
        ordenB->mostrarPanel(4);
    } else {
        Log::warning("PositionController: ordenB is not set; the position panel stays as it is");
    }
    if (activo) {
        quitarLibreCategoria(categoriaAbierta());
    } else {
        ponerLibreCategoria(categoriaAbierta());
        activo = true;
    }
}

void PositionController::alternarLibre() {
    if (!pn) throw ErrorConfiguracion("PositionController on " + gameObject().path() + ": pn is not set");
    if (!pn->parent() || !pn->parent()->activeInHierarchy()) return;
    if (activo) {
        // The part that holds the frame is the one to release; the open category is only the
        // fallback when none was recorded.
        quitarLibreCategoria(panelActivo.empty() ? categoriaAbierta() : panelActivo);
    } else {
        ponerLibreCategoria(categoriaAbierta());
        activo = true;
    }
}

void PositionController::update() {
    if (activo && !panelActivo.empty() && btnPanel && !btnPanel->activeInHierarchy()) quitarLibreCategoria(panelActivo);
}

void PositionController::ponerLibreCategoria(std::string categoria) {
    // The layer and the frame are both checked before anything is changed, so a throw here leaves
    // the current state untouched.
    GameObject* X = capaDe(categoria);
    if (!prefabRecuadro) throw ErrorConfiguracion("PositionController on " + gameObject().path() + ": prefabRecuadro is not set");
    const Rect caja = cajaDeParte(*X);
    prefabRecuadro->setParent(X);
    // Scale, rotation and position are reset after the change of parent so that the frame lines up
    // with the part's own axes and follows it when dragged.
    prefabRecuadro->setLocalScale({1.0f, 1.0f, 1.0f});
    prefabRecuadro->setLocalRotation(Quaternion::identity());
    prefabRecuadro->setLocalPosition({0.0f, 0.0f, 0.0f});
    prefabRecuadro->setActive(true);
    panelActivo = categoria;
    if (!X->getComponent<DragScriptEditor>()) X->addComponent<DragScriptEditor>();
    BoxCollider2D* caja2d = X->getComponent<BoxCollider2D>();
    if (!caja2d) caja2d = X->addComponent<BoxCollider2D>();
    caja2d->size = {caja.w, caja.h};
    caja2d->offset = caja.center();
    // The frame is drawn around the part's pictures, a fifth larger.
    RectTransform& r = prefabRecuadro->addRect();
    // Anchors and pivot all sit at the centre, so sizeDelta is the frame's full size: a box of 100
    // by 50 gets a frame of 120 by 60.
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {caja.w * 1.2f, caja.h * 1.2f};
    r.anchoredPosition = caja.center();
}

// The category must be taken by value: callers pass panelActivo itself, and the first line clears
// it. A reference would be empty by the time the layer is looked up. Clearing first also keeps
// update from trying again every frame if that lookup throws.
void PositionController::quitarLibreCategoria(std::string categoria) {
    panelActivo.clear();
    GameObject* X = capaDe(categoria);
    Engine& engine = Engine::current();
    if (auto* d = X->getComponent<DragScriptEditor>()) engine.destroy(*d);
    if (auto* c = X->getComponent<BoxCollider2D>()) engine.destroy(*c);
    if (prefabRecuadro) {
        prefabRecuadro->setActive(false);
        // Back where the scene put it, so that the figure holds only its own objects.
        if (padreRecuadro_) prefabRecuadro->setParent(padreRecuadro_);
    }
    activo = false;
}

void PositionController::quitarRecuadro() {
    if (!panelActivo.empty()) quitarLibreCategoria(panelActivo);
}

void PositionController::girarPosicion() {
    GameObject* X = capaDe(categoriaAbierta());
    // Switches between two fixed rotations. The test is an exact one on y, so a part turned in
    // some other way becomes mirrored first.
    X->setLocalRotation(X->localRotation().y == -1.0f ? Quaternion::identity() : Quaternion::mirrorY());
}

void PositionController::resetearPosicion() {
    if (!cj) throw ErrorConfiguracion("PositionController on " + gameObject().path() + ": cj is not set");
    const std::string abierta = categoriaAbierta();
    GameObject* X = capaDe(abierta);
    // Only the position goes back; a mirrored part stays mirrored.
    X->setLocalPosition(cj->obtenerPosicionInicial(abierta));
}

}  // namespace lirabelle
