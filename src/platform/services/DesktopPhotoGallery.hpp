// The photo gallery on the desktop: albums are folders under the user's pictures folder;
// picking opens zenity or kdialog (whichever is installed, started without a shell), or
// takes an image file dropped onto the window while a pick is open (the only answer when
// neither can be started: the pick then reports PickStart::DropOnly). Owned by the
// application, which calls pump() once per frame and forwards dropped files.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/base/ChildProcess.hpp"
#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/PhotoGallery.hpp"

namespace lirabelle {

class DesktopPhotoGallery : public PhotoGallery {
public:
    DesktopPhotoGallery(MainThreadQueue& queue, std::filesystem::path galleryRoot = defaultRoot());

    // XDG_PICTURES_DIR from the user's directories file, else ~/Pictures.
    static std::filesystem::path defaultRoot();
    const std::filesystem::path& root() const { return root_; }
    // Pictures of `album` go straight into `folder` instead of root()/album (the game's
    // own album in the folder chosen by --gallery-dir).
    void keepAlbumIn(const std::string& album, std::filesystem::path folder) { albumFolders_[album] = std::move(folder); }
    std::filesystem::path albumFolder(const std::string& album) const;
    bool holds(const std::string& album, const std::string& fileName) const override;
    std::optional<std::filesystem::path> albumFolderOnDisk(const std::string& album) const override {
        return albumFolder(album);
    }

    bool readPermissionGranted() const override { return true; }
    bool saveImage(std::span<const uint8_t> encoded, const std::string& album, const std::string& fileName) override;
    PickStart pickImage(const std::string& title, const std::string& mimeType, PickDone done,
                        ChooserFailed failed = {}) override;

    // Finishes a pick whose chooser has closed.
    void pump();
    // A file dropped onto the window: answers an open pick. False when none is open.
    bool offerDroppedFile(const std::string& path);
    bool picking() const { return static_cast<bool>(pending_); }

private:
    void finish(std::optional<std::string> path);

    MainThreadQueue& queue_;
    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path> albumFolders_;
    std::unique_ptr<ChildProcess> chooser_;
    PickDone pending_;
    ChooserFailed failed_;  // of the open pick
};

}  // namespace lirabelle
