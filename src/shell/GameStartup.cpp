#include "shell/GameStartup.hpp"

#include <SDL.h>

#include "editor/ContadorSpritesRecursos.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/base/Log.hpp"
#include "ads/TextosAnuncioCasa.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/core/Engine.hpp"
#include "platform/host/Application.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/HouseAdPanel.hpp"
#include "records/ManejadorDatos.hpp"
#include "shell/TapAnimation.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

namespace {
// SDL calls watchers as events enter its queue, on the thread that pumps them (the main
// thread for drops); the event, file name included, stays the window loop's.
int watchDrops(void* startup, SDL_Event* e) {
    if (e->type == SDL_DROPFILE && e->drop.file) static_cast<GameStartup*>(startup)->fileDropped(e->drop.file);
    return 1;
}
}  // namespace

GameStartup::GameStartup(const AppOptions& options, const ServiceMaker& makeServices)
    : options_(options), services_(makeServices, options.galleryDir) {}

std::string GameStartup::storedKeyOf(const std::string& key) {
    if (ManejadorDatos::esClaveFija(key) || key.rfind(ManejadorDatos::PREFIJO_PERSONAJE, 0) == 0) return {};
    return ManejadorDatos::clavePersonaje(key);
}

GameStartup::~GameStartup() {
    if (watchingDrops_) SDL_DelEventWatch(watchDrops, this);
}

void GameStartup::watchDroppedFiles() {
    if (watchingDrops_) return;
    SDL_AddEventWatch(watchDrops, this);
    watchingDrops_ = true;
}

namespace {
// The editor's controller while the editor scene runs, else null.
ControlJuego* editorEnMarcha() {
    if (!Engine::currentOrNull()) return nullptr;
    GameObject* o = GameObject::find("Canvas/ControlJuego");
    return o ? o->getComponent<ControlJuego>() : nullptr;
}
}  // namespace

bool GameStartup::fileDropped(const std::string& path) {
    DesktopPhotoGallery* gallery = services_.desktopGallery();
    if (gallery && gallery->offerDroppedFile(path)) return true;
    // Else a character file for the gallery, imported on the main thread's next turn as a
    // pick's answer is; the controller is looked for again then, in case the editor went.
    if (editorEnMarcha()) {
        services_.queue().post([path] {
            if (ControlJuego* editor = editorEnMarcha()) editor->importarArchivo(path);
        });
        return true;
    }
    Log::info("lirabelle: a file dropped onto the window with no image pick open is ignored (no editor runs to import it)");
    return false;
}

void GameStartup::attach(Application& app) {
    auto earlier = std::move(app.onEngineCreated);
    app.onEngineCreated = [this, earlier = std::move(earlier)](Application& a) {
        engineCreated(a);
        if (earlier) earlier(a);
    };
}

void GameStartup::engineCreated(Application& app) {
    if (runs_++ > 0) services_.relaunch();
    services_.installInto(app.engine());
    if (!options_.headless && services_.mode() == GameServices::Mode::Desktop) watchDroppedFiles();
    // The house ads draw their full-screen panel over every scene of this engine.
    // Its words are English until the editor gives the player's language.
    HouseAdPanel::create(app.engine())->setWords(TextosAnuncioCasa::palabrasDe(IdiomaController::actualOIngles()));
    // The tap effect follows the first touch over every scene, the house ad included.
    TapAnimation::crear(app.engine());
    PreferenceStore* store = services_.openPreferences(options_.dataDir);
    if (!store) {
        Log::error("lirabelle: the game runs without a preference store; nothing it keeps can be read or written");
        return;
    }
    auto contador = std::make_unique<ContadorSpritesRecursos>(app.engine().resources());
    ManejadorDatos::configurar(*store, contador.get());
    contador_ = std::move(contador);
}

}  // namespace lirabelle
