// The game: parses the command line, declares the component types of every subsystem, sets
// up the services and the preference store, and runs the Application: its window loop, or,
// when a script is given, the autopilot (headless, or shown in the window).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/autopilot/Autopilot.hpp"
#include "platform/autopilot/AutopilotServiceLines.hpp"
#include "platform/autopilot/ProbeComponents.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/host/AppOptions.hpp"
#include "platform/host/Application.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "shell/GameComponents.hpp"
#include "shell/GameStartup.hpp"

int main(int argc, char** argv) {
    using namespace lirabelle;
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    bool help = false;
    if (auto err = AppOptions::parse(args, options, help)) {
        std::fprintf(stderr, "lirabelle: %s\n%s", err->c_str(), AppOptions::usage());
        return 2;
    }
    if (help) {
        std::fputs(AppOptions::usage(), stdout);
        return 0;
    }
    registerGameComponents(ComponentRegistry::global());
    // The scenes of the autopilot's own scripts use the probes.
    registerProbeComponents(ComponentRegistry::global());
    // Made first, so the services outlive the scenes that use them: the desktop's for the
    // window loop, the stand-ins the script's service lines steer for the autopilot.
    GameStartup startup(options, servicesFor(options));
    Application app(options);
    startup.attach(app);
    SceneRenderer renderer;
    app.setRenderer(&renderer);
    if (options.script.empty()) return app.run();
    if (!options.headless) {
        if (!app.show()) return 1;
        app.drawEveryFrame();
    }
    AutopilotServiceLines lines(startup.services(), std::filesystem::path(options.script).parent_path());
    lines.storedKeyOf = GameStartup::storedKeyOf;
    lines.droppedFile = [&startup](const std::string& path) { startup.fileDropped(path); };
    Autopilot pilot(app);
    pilot.setServices(&lines);
    return pilot.run(options.script);
}
