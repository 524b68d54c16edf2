// The scripted and recording stand-ins of the system services as one set for GameServices,
// the program entry's choice of set for a run, and the typed stand-ins of a GameServices.
// The program entry and the tests call them; the autopilot's service lines steer the
// stand-ins.
#pragma once

#include <filesystem>

#include "platform/host/AppOptions.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/ServiceSet.hpp"

namespace lirabelle {

class ManualLocalClock;
class MainThreadQueue;
class RecordingShareSheet;
class RecordingShell;
class ScriptedPermissions;
class ScriptedPhotoGallery;

// A manual clock, scripted permissions and gallery (one `permission gallery` answer for
// both), a share sheet and a shell that record their calls.
ServiceSet scriptedServices(MainThreadQueue& queue, const std::filesystem::path& galleryDir);

// The stand-ins whenever a script runs (headless or on screen), else the desktop's.
ServiceMaker servicesFor(const AppOptions& options);

// The stand-ins of services made by scriptedServices; each null for the desktop's.
struct StandIns {
    explicit StandIns(GameServices& services);
    ManualLocalClock* clock;
    ScriptedPermissions* permissions;
    ScriptedPhotoGallery* gallery;
    RecordingShareSheet* shareSheet;
    RecordingShell* shell;
};

}  // namespace lirabelle
