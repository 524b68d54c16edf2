// The editor's picture catalogue as a scene sets it up (data/scenes/Catalogo.xml over the
// small store of data/store), loaded and started.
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

namespace lirabelle::testing {

// Brings up an engine over the small test store and loads the Catalogo scene into it before each
// test body, so a suite deriving from this class works on components that have already started.
class CatalogoFixture : public ::testing::Test {
protected:
    // The component registry is shared by the whole process, so the static local registers the
    // types once however many tests run. The log is emptied for each test.
    CatalogoFixture() : engine(EngineConfig{LIRABELLE_TEST_DATA_DIR "/store"}) {
        static const bool registered = [] {
            registerCatalogoComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registered;
        Log::setQuiet(true);
        Log::clearLines();
        engine.scenes().setSceneFolder(LIRABELLE_TEST_DATA_DIR "/scenes");
    }
    // Kept out of the constructor because ASSERT_TRUE needs a function that returns void. The
    // single frame after loading lets the scene's components start.
    void cargar() {
        ASSERT_TRUE(engine.scenes().load("Catalogo")) << (Log::lines().empty() ? "" : Log::lines().back());
        engine.step(1.0f / 60.0f);
    }
    void SetUp() override { cargar(); }

    GameObject* en(const std::string& ruta) { return engine.scenes().active().findPath(ruta); }
    static std::vector<std::string> nombres(const std::vector<SpritePtr>& v) {
        std::vector<std::string> n;
        for (const SpritePtr& s : v) n.push_back(s ? s->name : "(null)");
        return n;
    }

    Engine engine;
};

}  // namespace lirabelle::testing
