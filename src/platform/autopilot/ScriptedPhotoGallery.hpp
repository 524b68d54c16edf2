// A photo gallery for tests and the autopilot: the read permission and the answer of the
// next picks are set (`pick` line); saved pictures are kept in memory, and an album given
// a folder is written there as well, so that scripts can check the files.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/base/MainThreadQueue.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"

namespace lirabelle {

class ScriptedPhotoGallery : public PhotoGallery {
public:
    struct Saved {
        std::string album;
        std::string fileName;
        std::vector<uint8_t> bytes;
    };
    struct PickAsked {
        std::string title;
        std::string mimeType;
    };

    // With `permissions`, the read permission is theirs (Permissions::kReadGallery), so
    // one `permission` line sets it for everyone; otherwise setReadPermission() does.
    explicit ScriptedPhotoGallery(MainThreadQueue& queue, const Permissions* permissions = nullptr)
        : queue_(queue), permissions_(permissions) {}

    bool readPermissionGranted() const override {
        return permissions_ ? permissions_->granted(Permissions::kReadGallery) : readPermission_;
    }
    bool saveImage(std::span<const uint8_t> encoded, const std::string& album, const std::string& fileName) override;
    PickStart pickImage(const std::string& title, const std::string& mimeType, PickDone done,
                        ChooserFailed failed = {}) override;
    bool holds(const std::string& album, const std::string& fileName) const override;
    // The folder given with keepAlbumIn(); none for an album kept in memory only.
    std::optional<std::filesystem::path> albumFolderOnDisk(const std::string& album) const override {
        const auto folder = albumFolders_.find(album);
        if (folder == albumFolders_.end()) return std::nullopt;
        return folder->second;
    }

    void setReadPermission(bool granted) { readPermission_ = granted; }
    // A full or read-only album: every save fails (logged) and nothing is kept.
    void refuseSaves(bool refuse) { refuseSaves_ = refuse; }
    // Pictures saved into `album` are also written to `folder` under their file name.
    void keepAlbumIn(const std::string& album, std::filesystem::path folder) { albumFolders_[album] = std::move(folder); }
    // The answer of the next pick; none means the user cancels. Picks with no answer
    // queued are cancelled.
    void queuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
    // As a desktop without a chooser program: picks report PickStart::DropOnly; a queued
    // answer still comes, as a file dropped onto the window would.
    void setWithoutChooser(bool without) { withoutChooser_ = without; }
    // As a chooser that opens and then fails: the next picks report their failure instead
    // of an answer, and stay open for a file dropped with offerDroppedFile().
    void setChooserFails(bool fails) { chooserFails_ = fails; }
    // Answers the pick left open by a failing chooser; false when none is open.
    bool offerDroppedFile(const std::string& path);

    const std::vector<Saved>& saved() const { return saved_; }
    const std::vector<PickAsked>& picksAsked() const { return picksAsked_; }

private:
    MainThreadQueue& queue_;
    const Permissions* permissions_;
    bool readPermission_ = true;
    bool refuseSaves_ = false;
    bool withoutChooser_ = false;
    bool chooserFails_ = false;
    PickDone open_;  // the pick a failing chooser left open
    std::map<std::string, std::filesystem::path> albumFolders_;
    std::deque<std::optional<std::string>> picks_;
    std::vector<Saved> saved_;
    std::vector<PickAsked> picksAsked_;
};

}  // namespace lirabelle
