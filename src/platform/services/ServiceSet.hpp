// The system services one run plays with: clock, permissions, photo gallery, share sheet and
// shell, as GameServices takes and owns them. The program entry chooses who makes them:
// desktopServices for a normal run, the autopilot's scripted stand-ins when a script runs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/base/LocalClock.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/services/ShareSheet.hpp"
#include "platform/services/SystemShell.hpp"

namespace lirabelle {

class MainThreadQueue;

struct ServiceSet {
    enum class Kind {
        Desktop,   // the system's clock, file chooser, xdg-open
        Scripted,  // stand-ins set by tests and autopilot lines
    };
    Kind kind = Kind::Desktop;
    // In this order: the gallery may ask the permissions, so it goes first.
    std::unique_ptr<LocalClock> clock;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<PhotoGallery> gallery;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<SystemShell> shell;
};

// Makes a set whose services report through queue. galleryDir: the folder of the game's
// album (empty: the desktop's pictures folder + "/lirabelle", or in memory only).
using ServiceMaker = std::function<ServiceSet(MainThreadQueue& queue, const std::filesystem::path& galleryDir)>;

// The desktop's own services.
ServiceSet desktopServices(MainThreadQueue& queue, const std::filesystem::path& galleryDir);

}  // namespace lirabelle
