// Components used by the engine tests: one with a field of every kind and bindable
// operations that record their calls, and a minimal button holding a press action.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.hpp"

namespace lirabelle::testing {

// Each field has a type of its own to exercise the registry's field kinds, apart from panel and
// plantilla, which share one so that a test can point one inside a template and the other outside
// it.
class Controlador : public Component {
public:
    int max = 15;
    float velocidad = 1.0f;
    bool activo = false;
    std::string texto;
    Vector3 inicio;
    Color tinte = Color::white();
    GameObject* panel = nullptr;
    GameObject* plantilla = nullptr;
    Controlador* otro = nullptr;
    std::vector<GameObject*> gorros;
    std::vector<int> numeros;
    SpritePtr icono;
    AudioClipPtr sonido;

    // Holds one text per operation run, in call order. It is not registered as a field, so a
    // copied component starts with an empty list.
    std::vector<std::string> calls;
    void cambioMenu(std::string s) { calls.push_back("cambioMenu(" + s + ")"); }
    void moverItem(int i) { calls.push_back("moverItem(" + std::to_string(i) + ")"); }
    // Writes the value times ten, cut to a whole number, to keep float formatting out of the
    // expected texts: 0.5 is recorded as zoom(5), and 0.25 as zoom(2).
    void zoom(float f) { calls.push_back("zoom(" + std::to_string(static_cast<int>(f * 10)) + ")"); }
    void mostrar(bool b) { calls.push_back(b ? "mostrar(true)" : "mostrar(false)"); }
    void cerrar() { calls.push_back("cerrar()"); }
};

class Boton : public Component {
public:
    PressAction onClick;
    // Hands its own object to the action as the argument of invoke.
    void press() { onClick.invoke(&gameObject()); }
};

// Has to run before a scene, a copy or a binding refers to these components by name. The strings
// are the names that scene fields and bind calls use, so renaming one here breaks the tests that
// spell it out.
inline void registerTestComponents() {
    auto& r = ComponentRegistry::global();
    r.define<Controlador>("Controlador")
        .field("max", &Controlador::max)
        .field("velocidad", &Controlador::velocidad)
        .field("activo", &Controlador::activo)
        .field("texto", &Controlador::texto)
        .field("inicio", &Controlador::inicio)
        .field("tinte", &Controlador::tinte)
        .field("panel", &Controlador::panel)
        .field("plantilla", &Controlador::plantilla)
        .field("otro", &Controlador::otro)
        .field("gorros", &Controlador::gorros)
        .field("numeros", &Controlador::numeros)
        .field("icono", &Controlador::icono)
        .field("sonido", &Controlador::sonido)
        .operation("cambioMenu", &Controlador::cambioMenu)
        .operation("moverItem", &Controlador::moverItem)
        .operation("zoom", &Controlador::zoom)
        .operation("mostrar", &Controlador::mostrar)
        .operation("cerrar", &Controlador::cerrar);
    r.define<Boton>("Boton").field("onClick", &Boton::onClick);
}

}  // namespace lirabelle::testing
