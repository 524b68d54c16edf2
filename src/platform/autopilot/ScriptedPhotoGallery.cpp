/*
 * Plays a photo gallery by keeping pictures and pick requests in lists and posting prepared
 * answers to the queue. A save goes through the name and refusal checks, then to the album's
 * folder if it has one, and enters the memory list last. A pick uses up the next prepared answer
 * or, while the chooser is set to fail, leaves its callback open for a dropped file.
 */
#include "platform/autopilot/ScriptedPhotoGallery.hpp"

#include <fstream>
#include <utility>

#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"

namespace lirabelle {

bool ScriptedPhotoGallery::saveImage(std::span<const uint8_t> encoded, const std::string& album,
                                     const std::string& fileName) {
    // The file name is joined to a folder path below, so it has to be checked before that.
    if (!DataFolder::isSafeName(album) || !DataFolder::isSafeName(fileName)) {
        Log::error("gallery: refused the album or file name \"" + album + "\" / \"" + fileName + "\"");
        return false;
    }
    if (refuseSaves_) {
        Log::error("gallery: the album \"" + album + "\" cannot take \"" + fileName + "\" (full or read-only)");
        return false;
    }
    const auto folder = albumFolders_.find(album);
    if (folder != albumFolders_.end()) {
        // Written under a passing name and renamed, so a failed write leaves no broken
        // picture in the album.
        std::error_code ec;
        std::filesystem::create_directories(folder->second, ec);
        const std::filesystem::path target = folder->second / fileName;
        std::filesystem::path temp = target;
        temp += ".part";
        bool ok = false;
        {
            // The inner block closes the stream before the rename, since Windows may refuse to
            // rename a file that is still open.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
            ok = static_cast<bool>(out.flush());
        }
        if (ok) std::filesystem::rename(temp, target, ec);
        if (!ok || ec) {
            Log::error("gallery: cannot write " + target.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The same name again replaces the earlier picture, as in a real album folder.
    std::erase_if(saved_, [&](const Saved& s) { return s.album == album && s.fileName == fileName; });
    saved_.push_back({album, fileName, std::vector<uint8_t>(encoded.begin(), encoded.end())});
    return true;
}

bool ScriptedPhotoGallery::holds(const std::string& album, const std::string& fileName) const {
    for (const Saved& s : saved_) {
        if (s.album == album && s.fileName == fileName) return true;
    }
    // The folder is searched as well, so a picture already there before this object was made also
    // counts.
    const auto folder = albumFolders_.find(album);
    std::error_code ec;
    return folder != albumFolders_.end() && DataFolder::isSafeName(fileName) &&
           std::filesystem::exists(folder->second / fileName, ec);
}

PhotoGallery::PickStart ScriptedPhotoGallery::pickImage(const std::string& title, const std::string& mimeType,
                                                       PickDone done, ChooserFailed failed) {
    picksAsked_.push_back({title, mimeType});
    if (chooserFails_) {
        // Queued answers stay for later picks, and a newer failing pick replaces the one left
        // open.
        open_ = std::move(done);
        if (failed) queue_.post(std::move(failed));
        return PickStart::Chooser;
    }
    std::optional<std::string> answer;
    if (!picks_.empty()) {
        answer = std::move(picks_.front());
        picks_.pop_front();
    }
    // With nothing queued, answer is still empty here, which tells the callback that the user
    // cancelled.
    if (done) queue_.post([done = std::move(done), answer = std::move(answer)] { done(answer); });
    return withoutChooser_ ? PickStart::DropOnly : PickStart::Chooser;
}

bool ScriptedPhotoGallery::offerDroppedFile(const std::string& path) {
    if (!open_) return false;
    // Emptying open_ while posting makes one pick take one file; a second drop returns false until
    // another pick is left open.
    queue_.post([done = std::exchange(open_, nullptr), path] { done(path); });
    return true;
}

}  // namespace lirabelle
