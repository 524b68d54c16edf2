// The editor's character template of data/scenes/Editor.xml, loaded and started: eight
// layers under "Personaje", the background and floor, the two menus, the layer toggles,
// and a probe that reads the layer table from its own start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ComponentesCatalogo.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "tools/ComponentesCapas.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

// Records, from its start, what the layer table held by then.
class SondaInicio : public Component {
public:
    std::vector<std::string> capasVistas;
    void start() override {
        if (moverCapa* m = moverCapa::Instance()) capasVistas = m->capasActuales;
    }
};

class CapasFixture : public ::testing::Test {
protected:
    CapasFixture() {
        static const bool registered = [] {
            registerCatalogoComponents(ComponentRegistry::global());
            registerCapasComponents(ComponentRegistry::global());
            ComponentRegistry::global().define<SondaInicio>("SondaInicio");
            return true;
        }();
        (void)registered;
        Log::setQuiet(true);
        Log::clearLines();
        engine.scenes().setSceneFolder(LIRABELLE_TEST_DATA_DIR "/scenes");
    }

    void cargarEditor() {
        ASSERT_TRUE(engine.scenes().load("Editor")) << (Log::lines().empty() ? "" : Log::lines().back());
        engine.step(1.0f / 60.0f);
        capas = moverCapa::Instance();
        ASSERT_NE(capas, nullptr);
    }
    void SetUp() override { cargarEditor(); }

    GameObject* en(const std::string& ruta) { return engine.scenes().active().findPath(ruta); }
    GameObject* personaje() { return en("Escena/Personaje"); }

    // The names of the character object's children, back to front.
    std::vector<std::string> orden(GameObject* figura = nullptr) {
        std::vector<std::string> n;
        for (GameObject* c : (figura ? figura : personaje())->children()) n.push_back(c->name());
        return n;
    }
    void ponerOrden(const std::vector<std::string>& nombres, GameObject* figura = nullptr) {
        GameObject* f = figura ? figura : personaje();
        for (std::size_t i = 0; i < nombres.size(); ++i) f->child(nombres[i])->setSiblingIndex(static_cast<int>(i));
    }

    const std::vector<std::string> inicial{"alas", "cabelloAtras", "cuerpo", "base_manoI",
                                           "manoI", "ojos", "gorro", "boca"};
    Engine engine;
    moverCapa* capas = nullptr;
};

}  // namespace lirabelle::testing
