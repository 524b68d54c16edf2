/*
 * Answers which of two layers is picked, reading btn1 alone, and keeps the shared selector in the
 * engine's instance table rather than in a static.
 */
#include "tools/SeleccionadorCapa.hpp"

#include "platform/core/Engine.hpp"
#include "platform/ui/Toggle.hpp"

namespace lirabelle {

SeleccionadorCapa& SeleccionadorCapa::Instance() {
    SharedInstances& compartidos = Engine::current().instances();
    if (SeleccionadorCapa* s = compartidos.get<SeleccionadorCapa>()) return *s;
    auto* nuevo = GameObject::create("SeleccionadorCapa")->addComponent<SeleccionadorCapa>();
    compartidos.set(nuevo);
    return *nuevo;
}

// Registers a selector placed in the scene. Instance() looks only in that table, not in the scene,
// and makes a new selector when it finds none.
void SeleccionadorCapa::start() { Engine::current().instances().claim(this); }

int SeleccionadorCapa::obtenerNum() {
    numCapa = (!btn1 || btn1->isOn) ? 0 : 1;
    return numCapa;
}

// A selector made on first use has no toggles; switching them does nothing then.
void SeleccionadorCapa::seleccionarPrimeraCapa() {
    if (btn1) btn1->setIsOn(true);
}

void SeleccionadorCapa::seleccionarSegundaCapa() {
    if (btn2) btn2->setIsOn(true);
}

void SeleccionadorCapa::mostrarBotones(int) {}

}  // namespace lirabelle
