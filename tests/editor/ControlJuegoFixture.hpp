// The editor controller on its own (ControlSolo: the real figure geometry and resource
// store, the layer table, the shared pictures), started through the engine in their
// registered order, with a fresh store folder per test. Its suites check what the
// controller does by itself, so the rest of the editor scene is left out on purpose.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/ComponentesCatalogo.hpp"
#include "editor/ComponentesControlJuego.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/ControlSolo.hpp"
#include "support/FiguraPrueba.hpp"
#include "support/TempDir.hpp"
#include "tools/ComponentesCapas.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

class ControlJuegoFixture : public ::testing::Test {
protected:
    ControlJuegoFixture() : engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        static const bool registrado = [] {
            registerCatalogoComponents(ComponentRegistry::global());
            registerCapasComponents(ComponentRegistry::global());
            registerControlJuegoComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        Log::clearLines();
        store = std::make_unique<PreferenceStore>(dir.path());
        ManejadorDatos::configurar(*store, nullptr);
    }

    // What the store holds before the editor starts.
    virtual void antesDeIniciar() {}

    void SetUp() override {
        antesDeIniciar();
        const ControlSolo solo = ControlSolo::construir(engine.resources());
        figura = solo.figura;
        control = solo.control;
        capas = solo.capas;
        partes = solo.partes;
        engine.step(1.0f / 60.0f);
    }

    Picture* imagen(const std::string& capa, const std::string& hijo = "") const {
        return imagenDeCapa(figura, capa, hijo);
    }
    std::string mostrado(const std::string& capa, const std::string& hijo = "") const {
        return nombreDeImagen(imagen(capa, hijo));
    }

    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    GameObject* figura = nullptr;
    moverCapa* capas = nullptr;
    PartesRef* partes = nullptr;
    ControlJuego* control = nullptr;
};

}  // namespace lirabelle::testing
