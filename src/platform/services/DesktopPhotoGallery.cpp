/*
 * Saves encoded pictures into album folders and runs one image pick at a time, answered by a
 * chooser program or by a dropped file. pickImage() stores the callbacks and starts the chooser;
 * pump() polls it, and offerDroppedFile() can answer in its place. Both end in finish(), which
 * posts the answer to the main-thread queue, so a callback runs when the queue is drained and not
 * inside these calls. A non-empty pending_ means a pick is open, while chooser_ is set just as
 * long as a chooser process is being watched.
 */
#include "platform/services/DesktopPhotoGallery.hpp"

#include <cstdlib>
#include <fstream>
#include <utility>

#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/UserFolders.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

namespace {

// The chooser's filter for a MIME type: "image/png" -> "*.png *.PNG".
std::string patternsFor(const std::string& mime) {
    if (mime == "application/x-lirabelle") return "*.lirabelle *.LIRABELLE";  // the game's character files
    if (mime == "image/png") return "*.png *.PNG";
    if (mime == "image/jpeg" || mime == "image/jpg") return "*.jpg *.jpeg *.JPG *.JPEG";
    return "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
}

}  // namespace

DesktopPhotoGallery::DesktopPhotoGallery(MainThreadQueue& queue, fs::path galleryRoot)
    : queue_(queue), root_(std::move(galleryRoot)) {}

fs::path DesktopPhotoGallery::defaultRoot() {
    // Without a known pictures folder the root is Pictures under the working directory, so it
    // depends on where the game was started.
    if (auto dir = UserFolders::pictures()) return *dir;
    return fs::current_path() / "Pictures";
}

fs::path DesktopPhotoGallery::albumFolder(const std::string& album) const {
    // A folder set by keepAlbumIn() is used as it stands, without the album name added: an album
    // kept in /tmp/shots saves there, any other goes to root_/album.
    const auto it = albumFolders_.find(album);
    return it != albumFolders_.end() ? it->second : root_ / album;
}

bool DesktopPhotoGallery::saveImage(std::span<const uint8_t> encoded, const std::string& album,
                                    const std::string& fileName) {
    // Both names become parts of a path, so nothing is created on disk until both have been
    // accepted.
    if (!DataFolder::isSafeName(album) || !DataFolder::isSafeName(fileName)) {
        Log::error("gallery: refused the album or file name \"" + album + "\" / \"" + fileName + "\"");
        return false;
    }
    std::error_code ec;
    const fs::path folder = albumFolder(album);
    // A folder that already exists is not an error here.
    fs::create_directories(folder, ec);
    if (ec) {
        Log::error("gallery: cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    const fs::path target = folder / fileName;
    // The bytes go to a hidden name in the target's own folder first: the rename then stays within
    // one file system, and an interrupted save leaves the earlier picture as it was.
    const fs::path temp = folder / (".saving-" + std::to_string(std::hash<std::string>{}(fileName)) + ".part");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
        // A failed open or write leaves the stream in its failed state, so this one test catches
        // those as well as a failed flush. The block around the stream closes it before the
        // rename.
        if (!out.flush()) {
            Log::error("gallery: cannot write " + target.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    // An existing picture of the same name is replaced in one step.
    fs::rename(temp, target, ec);
    if (ec) {
        Log::error("gallery: cannot save " + target.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool DesktopPhotoGallery::holds(const std::string& album, const std::string& fileName) const {
    if (!DataFolder::isSafeName(album) || !DataFolder::isSafeName(fileName)) return false;
    const fs::path folder = albumFolder(album);
    std::error_code ec;
    // The error_code form returns false instead of throwing when the folder cannot be examined, so
    // a failed look counts as not held.
    return !folder.empty() && fs::exists(folder / fileName, ec);
}

PhotoGallery::PickStart DesktopPhotoGallery::pickImage(const std::string& title, const std::string& mimeType,
                                                      PickDone done, ChooserFailed failed) {
    if (pending_) {
        // The open pick goes on; this one is cancelled, and told as the open one is.
        Log::warning("gallery: a pick is already open");
        // The refused caller still gets its answer through the queue, after pickImage() has
        // returned. Its failed callback is dropped, since failed_ belongs to the open pick.
        if (done) queue_.post([done = std::move(done)] { done(std::nullopt); });
        return chooser_ ? PickStart::Chooser : PickStart::DropOnly;
    }
    std::vector<std::string> argv;
    const std::string patterns = patternsFor(mimeType);
    // zenity is preferred when both are installed; argv stays empty when neither is, which is
    // tested below.
    if (ChildProcess::onPath("zenity")) {
        argv = {"zenity", "--file-selection", "--title=" + title, "--file-filter=" + patterns};
    } else if (ChildProcess::onPath("kdialog")) {
        const char* home = std::getenv("HOME");
        argv = {"kdialog", "--title", title, "--getopenfilename", home && *home ? home : ".", patterns};
    }
    // An empty done is replaced by a function that does nothing, because pending_ also marks the
    // pick as open and an empty one would read as no pick.
    pending_ = done ? std::move(done) : [](std::optional<std::string>) {};
    failed_ = std::move(failed);
    if (argv.empty()) {
        // Without a chooser only a file dropped onto the window can answer.
        Log::warning("gallery: neither zenity nor kdialog is installed; drop an image onto the window");
        return PickStart::DropOnly;
    }
    chooser_ = std::make_unique<ChildProcess>();
    if (!chooser_->start(argv, true)) {
        // Back to null so that pump() has nothing to poll; pending_ stays set and a dropped file
        // can still answer.
        chooser_.reset();
        Log::warning("gallery: the file chooser did not start; drop an image onto the window");
        return PickStart::DropOnly;
    }
    return PickStart::Chooser;
}

void DesktopPhotoGallery::pump() {
    if (!chooser_) return;
    // No status means the chooser is still open, and the next frame asks again.
    const auto status = chooser_->poll();
    if (!status) return;
    // The output has to be taken before reset() destroys the process. The choosers end the path
    // with a line break, so "/home/a/cat.png\n" is trimmed to "/home/a/cat.png".
    std::string path = chooser_->output();
    chooser_.reset();
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    // Status 0 with no path left after trimming is treated as a cancel by the next branch.
    if (*status == 0 && !path.empty()) {
        finish(path);
    } else if (*status == 0 || *status == 1) {
        finish(std::nullopt);  // both choosers end with 1 when cancelled
    } else {
        // Not a cancel: the chooser could not run, was killed or reported an error. The
        // pick stays open for a dropped file, which the caller tells the user.
        Log::warning("gallery: the file chooser failed (exit status " + std::to_string(*status) +
                     "); drop an image onto the window");
        // The exchange empties failed_, so the failure is told once, while pending_ keeps the pick
        // open.
        if (failed_) queue_.post(std::exchange(failed_, nullptr));
    }
}

bool DesktopPhotoGallery::offerDroppedFile(const std::string& path) {
    if (!pending_) return false;
    if (chooser_) {
        // The dropped file wins over the open chooser, which is ended here so that pump() cannot
        // later answer the same pick.
        chooser_->terminate();
        chooser_.reset();
    }
    finish(path);
    return true;
}

void DesktopPhotoGallery::finish(std::optional<std::string> path) {
    if (!pending_) return;
    // The members are emptied before the answer is posted, so the callback finds no pick open and
    // may start another. A moved-from std::function has no guaranteed state, hence the explicit
    // nullptr.
    PickDone done = std::move(pending_);
    pending_ = nullptr;
    failed_ = nullptr;
    queue_.post([done = std::move(done), path = std::move(path)] { done(path); });
}

}  // namespace lirabelle
