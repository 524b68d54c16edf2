// The editor scene as the game builds it (Data/scenes/Editor.xml and its part files in the
// built resource store), over a fresh preference store, for tests that need the real
// editor. A test fixture owns one per test; it writes what the store holds before the
// editor starts, then calls cargar(), then reaches the objects through the typed handles.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "records/ContadorSprites.hpp"
#include "support/TempDir.hpp"

namespace lirabelle {
class ControlBotones;
class ControlJuego;
class PartesRef;
class moverCapa;
}  // namespace lirabelle

namespace lirabelle::testing {

class EscenaEditor {
public:
    // The whole editor scene.
    EscenaEditor();
    // A frame scene file of the test's own (its name without ".xml" is the scene's) that
    // includes the named part files of the editor ("editor/color.xml"), copied beside it
    // from the source tree: one group of the screen without the rest.
    EscenaEditor(const std::filesystem::path& marco, const std::vector<std::string>& partes);
    ~EscenaEditor();
    EscenaEditor(const EscenaEditor&) = delete;
    EscenaEditor& operator=(const EscenaEditor&) = delete;

    // Loads the scene and runs its first frame, so that every component has started; a
    // failure carries the last log line.
    ::testing::AssertionResult cargar();
    void paso() { engine_.step(1.0f / 60.0f); }

    Engine& engine() { return engine_; }
    PreferenceStore& store() { return *store_; }
    // The test's own folder; the store lives in datos/ under it.
    const std::filesystem::path& carpeta() const { return dir_.path(); }

    // The object at the path from the top of the loaded scene, or nullptr.
    GameObject* en(const std::string& ruta);
    // The first component of type T on the object at ruta; fails the test when either is missing.
    template <class T>
    T* componente(const std::string& ruta) {
        GameObject* o = en(ruta);
        T* c = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << "no component at " << ruta;
        return c;
    }

    // The objects most tests reach, by their place in the editor scene.
    ControlJuego* control();
    ControlBotones* botones();
    moverCapa* capas();
    PartesRef* partes();
    GameObject* campo();   // the character area
    GameObject* figura();  // the character being edited, under the character area
    GameObject* escena();  // the container of the scene's figures

private:
    TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
    // The locked sheets counted in the built resource store, as the game counts them.
    std::unique_ptr<ContadorSprites> contador_;
    Engine engine_;
    std::string nombre_ = "Editor";
};

}  // namespace lirabelle::testing
