/*
 * Starts the game without a window and drives it to the editor, timing the way there. The
 * constructor only prepares the options and folders; arrancar builds the start-up, the application
 * and the renderer, then runs frames until the editor is the active scene. The app and startup
 * accessors dereference what arrancar makes, so they may be used only after it.
 */
#include "support/JuegoSinVentana.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/host/Application.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "shell/GameComponents.hpp"
#include "shell/GameStartup.hpp"
#include "shell/StartScript.hpp"
#include "shell/introScript.hpp"

namespace lirabelle::bench {

namespace fs = std::filesystem;

void JuegoSinVentana::registrar() {
    // The initializer of a local static runs once per process, so later calls do not register the
    // components again.
    static const bool registrado = [] {
        registerGameComponents(ComponentRegistry::global());
        return true;
    }();
    (void)registrado;
    Log::setQuiet(true);
}

JuegoSinVentana::JuegoSinVentana(const fs::path& carpeta, bool porElInicio) {
    registrar();
    options_.headless = true;
    options_.script = (carpeta / "guion.txt").string();
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before anything reads it. The stream does not create folders: carpeta must already exist.
    std::ofstream(options_.script) << "frames 1\n";
    options_.scene = porElInicio ? "" : "Editor";
    options_.assetsDir = LIRABELLE_ASSETS_DIR;
    options_.dataDir = (carpeta / "data").string();
    options_.galleryDir = (carpeta / "gallery").string();
    fs::create_directories(options_.dataDir);
}

JuegoSinVentana::~JuegoSinVentana() {
    renderer_.reset();
    app_.reset();
    startup_.reset();
}

double JuegoSinVentana::arrancar(std::string& error) {
    // Taken before anything is built, so constructing the objects counts in the result.
    const auto t0 = std::chrono::steady_clock::now();
    startup_ = std::make_unique<GameStartup>(options_, servicesFor(options_));
    if (!anuncios_.empty() && !startup_->services().setAdsMode(anuncios_)) {
        error = "\"" + anuncios_ + "\" is not an ads mode";
        return -1.0;
    }
    app_ = std::make_unique<Application>(options_);
    startup_->attach(*app_);
    renderer_ = std::make_unique<SceneRenderer>();
    app_->setRenderer(renderer_.get());
    if (!app_->start()) {
        error = "the first scene did not load";
        return -1.0;
    }
    bool llegado = false;
    // The limit of 600 frames turns a start that never arrives into an error instead of an endless
    // loop. A run started at the editor leaves on the first pass, without a frame here.
    for (int cuadro = 0; cuadro < 600 && !llegado; ++cuadro) {
        const std::string escena = app_->engine().scenes().active().name();
        if (escena == "Editor") {
            llegado = true;
            break;
        }
        // The player's way in, without the intro's wait: on to the start screen, then play.
        if (escena == "Intro") {
            // If the scene is active but its script has no instance yet, the pass just runs a
            // frame and the next one tries again.
            if (introScript* intro = introScript::Instance()) intro->closeApp();
        } else if (escena == "Start") {
            if (GameObject* o = GameObject::find("StartScript")) o->getComponent<StartScript>()->jugar();
        }
        app_->frame();
    }
    if (!llegado) {
        error = "the editor was not reached";
        return -1.0;
    }
    app_->frame();
    benchmark::DoNotOptimize(app_->drawFrame());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace lirabelle::bench
