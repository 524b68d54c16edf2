// The options of a headless run on the autopilot's small test store, in a fresh folder
// `work` (its data and gallery folders under it), with the probes its scenes hold declared
// and the log quiet. Tests that drive a whole Application frame by frame start from it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/autopilot/ProbeComponents.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/host/AppOptions.hpp"

namespace lirabelle::testing {

inline AppOptions opcionesSinVentana(const std::filesystem::path& work) {
    Log::setQuiet(true);
    registerProbeComponents(ComponentRegistry::global());
    std::filesystem::remove_all(work);
    AppOptions options;
    options.headless = true;
    options.assetsDir = std::string(LIRABELLE_SOURCE_DIR) + "/tests/autopilot/assets";
    options.dataDir = (work / "data").string();
    options.galleryDir = (work / "gallery").string();
    return options;
}

}  // namespace lirabelle::testing
