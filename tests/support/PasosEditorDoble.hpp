// The editor controller's own steps with any of them replaced by a test: a set step runs
// instead of the controller's, an unset one is the controller's own. instalar() hands
// one to the controller, which owns it from then on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/ControlJuego.hpp"
#include "editor/PasosEditor.hpp"

namespace lirabelle::testing {

// Every override looks up its namesake in paso at the moment of the call: if it holds a function,
// that runs with the same arguments, otherwise the call goes on to the PasosEditor implementation,
// named in full to avoid virtual dispatch. A test calls instalar() first and then fills in paso
// through the returned reference, so steps can be set, changed or emptied between calls. A
// replacement runs alone; one that also wants the real step must call it as PasosEditor::step,
// because calling the plain override from inside it would recurse without end.
class PasosEditorDoble : public PasosEditor {
public:
    struct Pasos {
        std::function<void(const ListaDragables&)> colocarObjetoDragrable;
        std::function<void(const std::string&)> crearDragables;
        std::function<void(const std::string& nombre, bool borrar)> actualizarDragable;
        std::function<void()> quitarDragablesEscena;
        std::function<void(const std::string& nombre, const std::string& tipo)> actualizarEscenaPersonajes;
        std::function<void(GameObject& figura)> hacerArrastrable;
        std::function<void(bool sobrescribir)> guardarPersonaje;
        std::function<void()> cargarPersonajes;
        std::function<unsigned()> semillaAleatoria;
    } paso;

    using PasosEditor::PasosEditor;

    static PasosEditorDoble& instalar(ControlJuego& c) {
        auto doble = std::make_unique<PasosEditorDoble>(c);
        // Taken before the move, because doble is null afterwards. Moving the pointer does not
        // move the object, so the reference stays valid for as long as the controller keeps this
        // object in c.pasos.
        PasosEditorDoble& d = *doble;
        c.pasos = std::move(doble);
        return d;
    }

    void colocarObjetoDragrable(const ListaDragables& l) override {
        paso.colocarObjetoDragrable ? paso.colocarObjetoDragrable(l) : PasosEditor::colocarObjetoDragrable(l);
    }
    void crearDragables(const std::string& c) override {
        paso.crearDragables ? paso.crearDragables(c) : PasosEditor::crearDragables(c);
    }
    void actualizarDragable(const std::string& n, bool borrar) override {
        paso.actualizarDragable ? paso.actualizarDragable(n, borrar) : PasosEditor::actualizarDragable(n, borrar);
    }
    void quitarDragablesEscena() override {
        paso.quitarDragablesEscena ? paso.quitarDragablesEscena() : PasosEditor::quitarDragablesEscena();
    }
    void actualizarEscenaPersonajes(const std::string& n, const std::string& t) override {
        paso.actualizarEscenaPersonajes ? paso.actualizarEscenaPersonajes(n, t) : PasosEditor::actualizarEscenaPersonajes(n, t);
    }
    void hacerArrastrable(GameObject& f) override {
        paso.hacerArrastrable ? paso.hacerArrastrable(f) : PasosEditor::hacerArrastrable(f);
    }
    void guardarPersonaje(bool s) override { paso.guardarPersonaje ? paso.guardarPersonaje(s) : PasosEditor::guardarPersonaje(s); }
    void cargarPersonajes() override { paso.cargarPersonajes ? paso.cargarPersonajes() : PasosEditor::cargarPersonajes(); }
    // The test's function returns a plain unsigned, wrapped here so both branches have one type. A
    // set step therefore always yields a seed, 0 included; an empty optional can come only from
    // the base step.
    std::optional<unsigned> semillaAleatoria() override {
        return paso.semillaAleatoria ? std::optional<unsigned>(paso.semillaAleatoria()) : PasosEditor::semillaAleatoria();
    }
};

}  // namespace lirabelle::testing
