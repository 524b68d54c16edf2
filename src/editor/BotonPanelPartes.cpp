/*
 * Switches the visible item panel and moves the highlight from the previous button to the pressed
 * one. MostrarPanel reads the pressed control from the event system and remembers panel and
 * button, so that the next call can undo them. The flip button works separately: it takes the
 * category from the name of the object tagged "panel" and turns the matching part. Missing scene
 * objects or pictures raise ErrorConfiguracion.
 */
#include "editor/BotonPanelPartes.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Picture.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

GameObject* controlPulsado() {
    EventSystem* eventos = EventSystem::current();
    return eventos ? eventos->selectedObject() : nullptr;
}

SpritePtr spriteDeHoja(const char* ruta, std::size_t indice) {
    std::vector<SpritePtr> hoja = Engine::current().resources().loadAll(ruta);
    // Picture 53, for example, needs a sheet of at least 54; a shorter or empty one throws here
    // instead of being read past its end.
    if (indice >= hoja.size()) {
        throw ErrorConfiguracion(std::string("BotonPanelPartes: the sheet ") + ruta + " has no picture " +
                                 std::to_string(indice));
    }
    return hoja[indice];
}

}  // namespace

BotonPanelPartes* BotonPanelPartes::instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<BotonPanelPartes>() : nullptr;
}

void BotonPanelPartes::awake() { Engine::current().instances().set(this); }

void BotonPanelPartes::click() {
    if (audioClick) audioClick->play();
}

void BotonPanelPartes::MostrarPanel(std::string nombrePanel) {
    GameObject* pulsado = controlPulsado();
    // Click sound and flip button belong to the category's own button; a call made while another
    // control is selected skips them.
    if (pulsado && pulsado->name() == "Btn" + nombrePanel) {
        click();
        if (btngirar && !btngirar->activeSelf()) btngirar->setActive(true);
    }
    // Undoing the old choice must come before showing the new one: when the same category is
    // chosen again, panel and button are the same objects, and the reverse order would leave them
    // hidden and unhighlighted.
    if (panelAnterior) panelAnterior->setActive(false);
    if (!nombreBotonAnterior.empty() && nombreBotonAnterior != "btnConfirmar") cambiarImagen(false, nombreBotonAnterior);
    if (pulsado && !contiene(pulsado->name(), "Comprar") && !contiene(pulsado->name(), "Confirmar")) {
        cambiarImagen(true, pulsado->name());
    }

    GameObject* opciones = GameObject::find("PanelOpciones");
    if (!opciones) throw ErrorConfiguracion("BotonPanelPartes: the scene has no object \"PanelOpciones\"");
    GameObject* panel = opciones->findInDescendants("ScrollRectOpciones" + nombrePanel);
    if (!panel) {
        throw ErrorConfiguracion("BotonPanelPartes: PanelOpciones has no \"ScrollRectOpciones" +
                                 Log::printable(nombrePanel) + "\"");
    }
    panel->setActive(true);

    // A substring test on one joined string: "ojos" matches, and so would a fragment such as
    // "cabello".
    if (contiene(itemsColor, nombrePanel)) {
        if (btnColor) btnColor->setActive(true);
    } else {
        if (btnColor) btnColor->setActive(false);
        if (btninfoColor) btninfoColor->setActive(false);
    }

    if (pulsado) {
        panelAnterior = panel;
        // A "Comprar" button was not highlighted above, so no name is kept and the next call has
        // no picture to restore.
        nombreBotonAnterior = contiene(pulsado->name(), "Comprar") ? std::string() : pulsado->name();
    } else {
        panelAnterior = nullptr;
        nombreBotonAnterior.clear();
    }
}

void BotonPanelPartes::cambiarImagen(bool activo, const std::string& name) {
    GameObject* o = GameObject::find(name);
    if (!o) throw ErrorConfiguracion("BotonPanelPartes: no object \"" + Log::printable(name) + "\" to re-picture");
    Picture* p = o->getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("BotonPanelPartes: \"" + o->path() + "\" has no picture");
    p->sprite = activo ? spriteDeHoja("Sprites/fondo/fondo", 3) : spriteDeHoja("Sprites/botones/botones", 53);
}

void BotonPanelPartes::girar(GameObject& parte, bool esSostener) {
    if (esSostener) {
        Vector3 p = parte.localPosition();
        parte.setLocalPosition({-p.x, p.y, 0.0f});
        // The angle picks the direction, so no flag is stored: 30 turns to 150, which is above
        // 121, and the next press brings it back to 30.
        const float angulo = parte.localRotation().eulerAngles().z;
        parte.setLocalRotation(Quaternion::eulerZ(angulo > 121.0f ? -120.0f : 120.0f) * parte.localRotation());
        return;
    }
    // The rotation is replaced, not combined, so another turn the part had is lost.
    parte.setLocalRotation(parte.localRotation().y == -1.0f ? Quaternion::identity() : Quaternion::mirrorY());
}

void BotonPanelPartes::rotarObjetoActivo() {
    click();
    GameObject* contenedor = GameObject::findWithTag("panel");
    if (!contenedor) throw ErrorConfiguracion("BotonPanelPartes: no item panel (tag \"panel\") is shown");
    const std::string& nombre = contenedor->name();
    // Drops the first five characters: "Panelojos" gives "ojos".
    const std::string categoria = nombre.size() > 5 ? nombre.substr(5) : std::string();
    // The editor's own figure first: scene figures carry the same part names.
    GameObject* parte = nullptr;
    moverCapa* capas = moverCapa::Instance();
    // Only categories present in nombrelayer are asked of obtenerItem; the others go to the search
    // by name.
    if (capas && capas->nombrelayer.count(categoria)) parte = capas->obtenerItem(categoria);
    if (!parte) parte = GameObject::find(categoria);
    if (!parte) throw ErrorConfiguracion("BotonPanelPartes: no part named \"" + Log::printable(categoria) + "\"");
    girar(*parte, categoria == "sostener");
}

}  // namespace lirabelle
