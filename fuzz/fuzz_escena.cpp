// Feeds arbitrary text to the scene file loader, with every component type of the game
// declared, as the game loads its scenes. A broken file must fail with an error that says
// what is wrong; a crash, a sanitizer report or an exception is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneLoader.hpp"
#include "shell/GameComponents.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static lirabelle::Engine* engine = [] {
        lirabelle::Log::setQuiet(true);
        lirabelle::registerGameComponents(lirabelle::ComponentRegistry::global());
        return new lirabelle::Engine(lirabelle::EngineConfig{});
    }();
    lirabelle::Log::clearLines();
    const std::string xml(reinterpret_cast<const char*>(datos), tamano);
    std::string error;
    std::unique_ptr<lirabelle::Scene> escena = lirabelle::SceneLoader::loadText("Fuzz", xml, "fuzz.xml", *engine, error);
    if (!escena && error.empty()) {
        std::fprintf(stderr, "the load failed without saying why\n");
        std::abort();
    }
    return 0;
}
