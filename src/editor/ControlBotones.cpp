/*
 * Switches the editor scene between editing one character and showing several, by turning two
 * groups of objects on and off. verEditorMulti sets the mode and both groups at once, and update
 * then holds part of the editor group hidden while the scene mode lasts.
 */
#include "editor/ControlBotones.hpp"

#include "editor/ControlJuego.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"

namespace lirabelle {

namespace {
void mostrar(GameObject* o, bool visible) {
    if (o) o->setActive(visible);
}
}  // namespace

// Null when no engine is current, so callers must check the result.
ControlBotones* ControlBotones::instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<ControlBotones>() : nullptr;
}

void ControlBotones::awake() {
    Engine::current().instances().set(this);
}

void ControlBotones::onDestroy() {
    if (Engine* e = Engine::currentOrNull()) e->instances().clear(this);
}

void ControlBotones::update() {
    if (!multi_) return;
    for (GameObject* o : {PanelPartesEditor, botonesEditor, botonesColor}) {
        if (o && o->activeSelf()) o->setActive(false);
    }
}

// Asks the container itself, not multi_, so it is false when a parent of the container is hidden.
bool ControlBotones::escenaVisible() const { return personajes && personajes->activeInHierarchy(); }

void ControlBotones::ocultarVistaPersonaje() {
    if (personaje) personaje->setActive(false);
}

void ControlBotones::ocultarLista() {
    if (listaPersonajes) listaPersonajes->setActive(false);
}

// listaPersonajes is not touched here and keeps its state across a switch.
void ControlBotones::verEditorMulti(std::string tipo) {
    if (tipo != "editor" && tipo != "multi") {
        Log::info("ControlBotones: no button set \"" + Log::printable(tipo) + "\"");
        return;
    }
    const bool editor = tipo == "editor";
    multi_ = !editor;
    mostrar(PanelPartesEditor, editor);
    mostrar(botonesEditor, editor);
    mostrar(personaje, editor);
    mostrar(botonesColor, editor);
    for (GameObject* o : soloEditor) mostrar(o, editor);
    mostrar(PanelPartesMulti, !editor);
    mostrar(botonesMulti, !editor);
    mostrar(personajes, !editor);
}

}  // namespace lirabelle
