// The system photo gallery: its read permission, saving an encoded picture into a named
// album, letting the user pick one image, and loading an image file scaled to a maximum
// size. An interface: DesktopPhotoGallery uses a pictures folder and a file chooser,
// ScriptedPhotoGallery is driven by tests and the autopilot's `pick` line. The picture
// capture and the background picker call it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/media/ImageDecoder.hpp"

namespace lirabelle {

class PhotoGallery {
public:
    using PickDone = std::function<void(std::optional<std::string> path)>;
    // How a pick was opened: a chooser the user answers (or a scripted answer), or, when
    // no chooser program could be started, only a file dropped onto the window answers
    // it; the caller tells the user so.
    enum class PickStart { Chooser, DropOnly };

    virtual ~PhotoGallery() = default;
    virtual bool readPermissionGranted() const = 0;
    // Album and file name are plain names (see DataFolder::isSafeName); false (logged)
    // when refused or not written.
    virtual bool saveImage(std::span<const uint8_t> encoded, const std::string& album, const std::string& fileName) = 0;
    // True when the album already holds a picture of that name (saving it again would
    // replace it); false when it does not, or when the gallery cannot tell.
    virtual bool holds(const std::string& album, const std::string& fileName) const {
        (void)album;
        (void)fileName;
        return false;
    }
    // The folder on disk that holds `album`'s files, for a writer that streams a file
    // straight into the album (the GIF recorder); none when the album is not a folder.
    virtual std::optional<std::filesystem::path> albumFolderOnDisk(const std::string& album) const {
        (void)album;
        return std::nullopt;
    }
    // Runs on the main thread when the chooser a pick opened fails (it could not run, was
    // killed, or ended with an error rather than a cancel); the pick stays open for a
    // dropped file, and `done` has not run.
    using ChooserFailed = std::function<void()>;

    // `done` runs on the main thread with the chosen file, or none when cancelled.
    virtual PickStart pickImage(const std::string& title, const std::string& mimeType, PickDone done,
                                ChooserFailed failed = {}) = 0;
    virtual DecodeResult loadImage(const std::string& path, int maxSize) {
        return ImageDecoder::decodeFile(path, maxSize);
    }
};

}  // namespace lirabelle
