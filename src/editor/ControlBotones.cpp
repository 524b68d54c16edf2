#include "editor/ControlBotones.hpp"

#include "editor/ControlJuego.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"

namespace lirabelle {

namespace {
void mostrar(GameObject* o, bool visible) {
    if (o) o->setActive(visible);
}
}  // namespace

ControlBotones* ControlBotones::instance() {
    Engine* e = Engine::currentOrNull();
    return e ? e->instances().get<ControlBotones>() : nullptr;
}

void ControlBotones::awake() {
    Engine::current().instances().set(this);
    ControlJuego* control = controlJuego;
    if (!control) {
        if (GameObject* o = GameObject::find("ControlJuego")) control = o->getComponent<ControlJuego>();
    }
    if (!control) {
        Log::warning("ControlBotones: no ControlJuego to tell whether the character scene is shown");
        return;
    }
    control->escenaPersonajesVisible = [] {
        ControlBotones* c = ControlBotones::instance();
        return c && c->escenaVisible();
    };
    control->verEditorMulti = [](const std::string& tipo) {
        if (ControlBotones* c = ControlBotones::instance()) c->verEditorMulti(tipo);
    };
    control->ocultarVistaPersonaje = [] {
        if (ControlBotones* c = ControlBotones::instance(); c && c->personaje) c->personaje->setActive(false);
    };
    control->pasoGuardarPersonaje = [control](bool sobrescribir) { control->guardarPersonaje(sobrescribir); };
    control->pasoCargarPersonajes = [control] { control->cargarPersonajes(); };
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

bool ControlBotones::escenaVisible() const { return personajes && personajes->activeInHierarchy(); }

void ControlBotones::ocultarLista() {
    if (listaPersonajes) listaPersonajes->setActive(false);
}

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
