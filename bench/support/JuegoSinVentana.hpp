// One headless run of the whole game on a data folder, as the program entry makes it with a
// script: the run's set-up (GameStartup with the scripted stand-ins), the Application and
// the scene renderer, started to its first drawn editor frame. Made by the benchmarks that
// time the start-up and then play the started editor (bench_inicio, bench_escala).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/host/AppOptions.hpp"

namespace lirabelle {
class Application;
class GameStartup;
class SceneRenderer;
}  // namespace lirabelle

namespace lirabelle::bench {

class JuegoSinVentana {
public:
    // The run's options: headless, the generated resource store, data and gallery folders
    // under carpeta (the data folder carpeta/data, as AlmacenEscala fills it). With
    // porElInicio the run starts at the game's first scene, else at the editor directly.
    JuegoSinVentana(const std::filesystem::path& carpeta, bool porElInicio);
    ~JuegoSinVentana();
    JuegoSinVentana(const JuegoSinVentana&) = delete;
    JuegoSinVentana& operator=(const JuegoSinVentana&) = delete;

    // Starts the run and plays the player's way into the editor (the intro's wait skipped,
    // the start screen's play), runs one frame there and draws it. The milliseconds from
    // the start to that drawn frame, or a negative number with the failure in error.
    double arrancar(std::string& error);
    // The scripted ad platform's answer for this run ("fill", "nofill"...), as a script's
    // `ads` line sets it; set before arrancar.
    void anuncios(std::string modo) { anuncios_ = std::move(modo); }

    Application& app() { return *app_; }
    GameStartup& startup() { return *startup_; }

    // Declares the game's components to the process's registry (once) and quiets the log.
    static void registrar();

private:
    AppOptions options_;
    std::string anuncios_;
    // Made in this order and let go in the reverse one, as the program entry does.
    std::unique_ptr<GameStartup> startup_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace lirabelle::bench
