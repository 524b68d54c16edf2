// A test fixture over the real editor scene (EscenaEditor): the store is filled in
// antesDeIniciar, the scene loads and starts, then alIniciar puts the test's own stand-ins
// in place. The gallery, item browser and other editor suites derive from it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/EscenaEditor.hpp"
#include "support/FiguraPrueba.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

class EscenaEditorFixture : public ::testing::Test {
protected:
    // What the store holds before the editor starts.
    virtual void antesDeIniciar() {}
    // Once every component of the scene has started.
    virtual void alIniciar() {}

    void SetUp() override {
        antesDeIniciar();
        ASSERT_TRUE(editor.cargar());
        control = editor.control();
        figura = editor.figura();
        capas = editor.capas();
        partes = editor.partes();
        ASSERT_TRUE(control && figura && capas && partes);
        alIniciar();
    }
    void paso() { editor.paso(); }

    // The picture of a layer of the edited figure, or of its child ("ojos", "ojos_0").
    Picture* imagen(const std::string& capa, const std::string& hijo = "") const {
        return imagenDeCapa(figura, capa, hijo);
    }
    std::string mostrado(const std::string& capa, const std::string& hijo = "") const {
        return nombreDeImagen(imagen(capa, hijo));
    }

    EscenaEditor editor;
    Engine& engine = editor.engine();
    PreferenceStore* store = &editor.store();
    ControlJuego* control = nullptr;
    GameObject* figura = nullptr;
    moverCapa* capas = nullptr;
    PartesRef* partes = nullptr;
};

}  // namespace lirabelle::testing
