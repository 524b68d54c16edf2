/*
 * Builds the scripted service set, picks between it and the desktop one, and finds the scripted
 * types again behind the service interfaces. A run with a script gets the scripted set, any other
 * run the desktop set.
 */
#include "platform/autopilot/ScriptedServices.hpp"

#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/autopilot/RecordingShareSheet.hpp"
#include "platform/autopilot/RecordingShell.hpp"
#include "platform/autopilot/ScriptedPermissions.hpp"
#include "platform/autopilot/ScriptedPhotoGallery.hpp"

namespace lirabelle {

ServiceSet scriptedServices(MainThreadQueue& queue, const std::filesystem::path& galleryDir) {
    ServiceSet set;
    set.kind = ServiceSet::Kind::Scripted;
    set.clock = std::make_unique<ManualLocalClock>();
    auto permissions = std::make_unique<ScriptedPermissions>(queue);
    // The gallery keeps a plain pointer to the permissions. Moving the unique_ptr into the set
    // does not move the object, so the pointer stays good while the set's permissions live.
    auto gallery = std::make_unique<ScriptedPhotoGallery>(queue, permissions.get());
    if (!galleryDir.empty()) gallery->keepAlbumIn(GameServices::kAlbum, galleryDir);
    set.permissions = std::move(permissions);
    set.gallery = std::move(gallery);
    set.shareSheet = std::make_unique<RecordingShareSheet>();
    set.shell = std::make_unique<RecordingShell>();
    return set;
}

ServiceMaker servicesFor(const AppOptions& options) {
    if (options.script.empty()) return desktopServices;
    return scriptedServices;
}

StandIns::StandIns(GameServices& services)
    : clock(dynamic_cast<ManualLocalClock*>(&services.clock())),
      permissions(dynamic_cast<ScriptedPermissions*>(&services.permissions())),
      gallery(dynamic_cast<ScriptedPhotoGallery*>(&services.gallery())),
      shareSheet(dynamic_cast<RecordingShareSheet*>(&services.shareSheet())),
      shell(dynamic_cast<RecordingShell*>(&services.shell())) {}

}  // namespace lirabelle
