// The editor's character built from the real figure geometry over the real resource
// store, with its layer table, the shared pictures and the editor controller, started
// through the engine in their registered order. A fresh store folder per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/ComponentesCatalogo.hpp"
#include "editor/ComponentesControlJuego.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "editor/PlantillaPersonaje.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Input.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/media/ResourceStore.hpp"
#include "records/ManejadorDatos.hpp"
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
        ResourceStore& r = engine.resources();
        figura = PlantillaPersonaje::delAlmacen(r).construir(nullptr, r);
        GameObject* escena = GameObject::create("Escena");
        GameObject* fondo = GameObject::create("fondo", escena);
        fondo->addComponent<Picture>();
        GameObject* piso = GameObject::create("piso", escena);
        piso->addComponent<Picture>();

        // Added before the layer table: the registered start order must still put it after.
        control = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
        capas = GameObject::create("Capas")->addComponent<moverCapa>();
        capas->personaje = figura;
        capas->fondo = fondo;
        capas->piso = piso;
        partes = GameObject::create("Partes")->addComponent<PartesRef>();
        partes->mascara = r.loadSprite("mascara");
        partes->ManosSimples = r.loadSprite("Sprites/manos/manosBASE");
        engine.step(1.0f / 60.0f);
    }

    Picture* imagen(const std::string& capa, const std::string& hijo = "") const {
        GameObject* o = figura->child(capa);
        if (o && !hijo.empty()) o = hijo == "cabeza" ? o->child("cabeza") : o->child(hijo);
        return o ? o->getComponent<Picture>() : nullptr;
    }
    std::string mostrado(const std::string& capa, const std::string& hijo = "") const {
        Picture* p = imagen(capa, hijo);
        return p && p->sprite ? p->sprite->name : "(none)";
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
