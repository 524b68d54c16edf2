/*
 * Builds the desktop implementation of each service and hands the set to the caller, who then owns
 * them all; permissions and gallery share the caller's queue.
 */
#include "platform/services/ServiceSet.hpp"

#include "platform/services/DesktopLocalClock.hpp"
#include "platform/services/DesktopPermissions.hpp"
#include "platform/services/DesktopPhotoGallery.hpp"
#include "platform/services/DesktopShareSheet.hpp"
#include "platform/services/DesktopShell.hpp"
#include "platform/services/GameServices.hpp"

namespace lirabelle {

ServiceSet desktopServices(MainThreadQueue& queue, const std::filesystem::path& galleryDir) {
    ServiceSet set;
    set.kind = ServiceSet::Kind::Desktop;
    set.clock = std::make_unique<DesktopLocalClock>();
    set.permissions = std::make_unique<DesktopPermissions>(queue);
    // Kept in a local until its album folder is set, then moved into the set. An empty galleryDir
    // skips that call and leaves the gallery's own choice in place.
    auto gallery = std::make_unique<DesktopPhotoGallery>(queue);
    if (!galleryDir.empty()) gallery->keepAlbumIn(GameServices::kAlbum, galleryDir);
    set.gallery = std::move(gallery);
    set.shareSheet = std::make_unique<DesktopShareSheet>();
    set.shell = std::make_unique<DesktopShell>();
    return set;
}

}  // namespace lirabelle
