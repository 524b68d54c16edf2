/*
 * Sets up an engine with a preference store in a temporary folder, loads an editor scene into it
 * and finds its objects by path. Construction registers the component types and configures the
 * data layer, and cargar then loads the scene and runs one frame. Records a test needs at start-up
 * must therefore be written between the two. The accessors look objects up anew on each call.
 */
#include "support/EscenaEditor.hpp"

#include "editor/ControlBotones.hpp"
#include "editor/ContadorSpritesRecursos.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/GameComponents.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

namespace fs = std::filesystem;

EscenaEditor::EscenaEditor() : engine_(EngineConfig{LIRABELLE_ASSETS_DIR}) {
    // The registry is shared by the whole process, so the static makes registration happen once
    // however many scenes the tests build.
    static const bool registrado = [] {
        registerGameComponents(ComponentRegistry::global());
        return true;
    }();
    (void)registrado;
    Log::setQuiet(true);
    // Lines of an earlier test would otherwise show up as the reason when cargar fails.
    Log::clearLines();
    store_ = std::make_unique<PreferenceStore>(dir_.path() / "datos");
    contador_ = std::make_unique<ContadorSpritesRecursos>(engine_.resources());
    ManejadorDatos::configurar(*store_, contador_.get());
}

// Delegates first, so the folder, store and engine exist before the body runs. A part such as
// "editor/color.xml" keeps its subfolder under scenes/, so that includes relative to the frame
// file still resolve. A missing source file throws from copy_file.
EscenaEditor::EscenaEditor(const fs::path& marco, const std::vector<std::string>& partes) : EscenaEditor() {
    const fs::path escenas = dir_.path() / "scenes";
    fs::create_directories(escenas);
    fs::copy_file(marco, escenas / marco.filename());
    for (const std::string& p : partes) {
        fs::create_directories((escenas / p).parent_path());
        fs::copy_file(fs::path(LIRABELLE_SOURCE_DIR) / "data/scenes" / p, escenas / p);
    }
    engine_.scenes().setSceneFolder(escenas.string());
    // This is the name cargar loads: a frame file called marco.xml gives "marco".
    nombre_ = marco.stem().string();
}

EscenaEditor::~EscenaEditor() = default;

::testing::AssertionResult EscenaEditor::cargar() {
    if (!engine_.scenes().load(nombre_)) {
        return ::testing::AssertionFailure() << nombre_ << " did not load: "
                                             << (Log::lines().empty() ? "" : Log::lines().back());
    }
    paso();
    return ::testing::AssertionSuccess();
}

// Searches the active scene only, and a wrong path gives nullptr without failing the test.
GameObject* EscenaEditor::en(const std::string& ruta) { return engine_.scenes().active().findPath(ruta); }

// Unlike en, these go through componente, which records a test failure when the object or
// component is missing.
ControlJuego* EscenaEditor::control() { return componente<ControlJuego>("Canvas/ControlJuego"); }
ControlBotones* EscenaEditor::botones() { return componente<ControlBotones>("Canvas/ControlBotones"); }
PartesRef* EscenaEditor::partes() { return componente<PartesRef>("Canvas/PartesRef"); }
// The layer table outlives the scene (it moves to the persistent one), so it is found
// through its shared instance, not by path.
moverCapa* EscenaEditor::capas() { return moverCapa::Instance(); }
GameObject* EscenaEditor::campo() { return en("Canvas/Escenario/campoPersonaje"); }
GameObject* EscenaEditor::figura() { return en("Canvas/Escenario/campoPersonaje/Personaje"); }
GameObject* EscenaEditor::escena() { return en("Canvas/Escenario/EscenaPersonajes"); }

}  // namespace lirabelle::testing
