/*
 * Stands in for a photo gallery with prepared behaviour: saved pictures are kept in memory, and
 * also written to disk for albums that have a folder. Pick requests are recorded and answered in
 * order from a prepared list.
 */
#include "platform/ScriptedPhotoGallery.hpp"

#include <fstream>

#include "platform/DataFolder.hpp"
#include "platform/Log.hpp"

namespace lirabelle {

bool ScriptedPhotoGallery::saveImage(std::span<const uint8_t> encoded, const std::string& album,
                                     const std::string& fileName) {
    // Both names are checked before anything is stored, since the file name becomes part of a path
    // below.
    if (!DataFolder::isSafeName(album) || !DataFolder::isSafeName(fileName)) {
        Log::error("gallery: refused the album or file name \"" + album + "\" / \"" + fileName + "\"");
        return false;
    }
    // The same name again replaces the earlier picture, as in a real album folder.
    std::erase_if(saved_, [&](const Saved& s) { return s.album == album && s.fileName == fileName; });
    // Recorded before the disk is touched, so the picture stays in the list even when writing
    // fails and the result is false.
    saved_.push_back({album, fileName, std::vector<uint8_t>(encoded.begin(), encoded.end())});
    const auto folder = albumFolders_.find(album);
    if (folder == albumFolders_.end()) return true;
    // The folder error is not examined: without a folder the file cannot open, and the check after
    // writing reports that.
    std::error_code ec;
    std::filesystem::create_directories(folder->second, ec);
    const std::filesystem::path target = folder->second / fileName;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Flushing here brings out errors of buffered data that would otherwise appear only when the
    // stream closes.
    if (!out.flush()) {
        Log::error("gallery: cannot write " + target.string());
        return false;
    }
    return true;
}

void ScriptedPhotoGallery::pickImage(const std::string& title, const std::string& mimeType, PickDone done) {
    picksAsked_.push_back({title, mimeType});
    std::optional<std::string> answer;
    // The answer is taken when the pick is asked for, even without a callback; an empty list
    // answers with no picture.
    if (!picks_.empty()) {
        answer = std::move(picks_.front());
        picks_.pop_front();
    }
    if (done) queue_.post([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

}  // namespace lirabelle
