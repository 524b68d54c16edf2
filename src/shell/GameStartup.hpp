// What one run of the game sets up around the Application: the system services (from the
// set the program entry chooses: the desktop's, or the stand-ins when a script drives the
// run), the preference store in the data folder with ManejadorDatos over it and a sprite
// counter over the engine's resources, and the house-ad panel. Every new engine
// (the start, and each restart, which is a relaunch with the same data) reopens the store. Made and kept
// alive by src/app/lirabelle.cpp for the whole run.
#pragma once

#include <memory>
#include <string>

#include "platform/host/AppOptions.hpp"
#include "platform/services/GameServices.hpp"

namespace lirabelle {

class Application;
class ContadorSpritesRecursos;

class GameStartup {
public:
    // makeServices: the set of system services for this run (see GameServices).
    GameStartup(const AppOptions& options, const ServiceMaker& makeServices);
    ~GameStartup();
    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // The key a value named `key` may be stored under instead, for the autopilot's
    // preference lines: a character's record is checked by its name as well as by its
    // stored key ("" for none).
    static std::string storedKeyOf(const std::string& key);

    // Hooks into the application's engine creation (before any hook already set).
    void attach(Application& app);
    // The start of a run on a new engine: relaunches the services after the first run,
    // reopens the store and configures ManejadorDatos. Called through attach's hook.
    void engineCreated(Application& app);

    // A file dropped onto the window answers an open image pick of the desktop gallery.
    // Made by engineCreated for a windowed desktop run, once SDL's window is open.
    void watchDroppedFiles();
    // What a drop does: an open pick takes the file; else, while the editor runs, it is
    // imported as a character file. False (logged) when neither takes it.
    bool fileDropped(const std::string& path);

    GameServices& services() { return services_; }
    int runs() const { return runs_; }

private:
    AppOptions options_;
    GameServices services_;
    std::unique_ptr<ContadorSpritesRecursos> contador_;
    int runs_ = 0;
    bool watchingDrops_ = false;
};

}  // namespace lirabelle
