// A running engine over the built resource store, a store in a fresh folder with the data
// manager on it, and the coin bar as the editor lays it out: "Monedas" with the balance
// label "Cantidad" and the pop-up "coinsAnimacion" (the game's animator "monedas_popup"
// and its label "Texto"), kept by a CurrencyController; the catalogue counts 5 locked eyes
// and 3 locked mouths. Shared by the reward suites.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/2d/Animator.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Label.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ManejadorDatosFixture.hpp"
#include "rewards/ComponentesRecompensas.hpp"
#include "rewards/CurrencyController.hpp"
#include "support/TempDir.hpp"

namespace lirabelle::testing {

class RecompensasFixture : public ::testing::Test {
protected:
    RecompensasFixture() : engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        static const bool registrado = [] {
            registerRecompensasComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        Log::clearLines();
        store = std::make_unique<PreferenceStore>(dir.path());
        // Two small locked sheets: 5 eyes and 3 mouths make the catalogue's 8 items.
        hojas.poner("ojos", 5);
        hojas.poner("boca", 3);
        ManejadorDatos::configurar(*store, &hojas);
    }

    // What the store holds before the coin bar starts.
    virtual void antesDeIniciar() {}

    void SetUp() override {
        antesDeIniciar();
        monedas = GameObject::create("Monedas");
        monedas->addRect();
        cantidad = GameObject::create("Cantidad", monedas)->addComponent<Label>();
        cantidad->setText("0");
        popup = GameObject::create("coinsAnimacion", monedas);
        popup->addRect();
        popup->setActive(false);  // the animator reads its controller's name when it wakes
        animador = popup->addComponent<Animator>();
        animador->controllerName = "monedas_popup";
        popup->setActive(true);
        textoPopup = GameObject::create("Texto", popup)->addComponent<Label>();
        moneda = monedas->addComponent<CurrencyController>();
        moneda->textoMonedas = cantidad;
        moneda->coinsAnimacion = popup;
        paso();
    }
    void paso() { engine.step(1.0f / 60.0f); }

    static bool registrado(const std::string& linea) {
        const auto l = Log::lines();
        return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.find(linea) != std::string::npos; });
    }

    TempDir dir;
    ContadorFijo hojas;
    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    GameObject* monedas = nullptr;
    Label* cantidad = nullptr;
    GameObject* popup = nullptr;
    Animator* animador = nullptr;
    Label* textoPopup = nullptr;
    CurrencyController* moneda = nullptr;
};

}  // namespace lirabelle::testing
