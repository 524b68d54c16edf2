/*
 * Encodes GIF jobs on one background thread and reports how each one went. submit() queues a job
 * and wakes run(), which takes it out and passes it to runJob(); that encodes into a temporary
 * file and renames it once complete. mutex_ guards the queue and its flags, while notifyMutex_
 * guards the callbacks, so a slow callback does not hold up submit() or busy().
 */
#include "platform/services/GifEncodeQueue.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace fs = std::filesystem;

GifEncodeQueue::~GifEncodeQueue() {
    {
        // Taking this lock waits for a running callback to return; later ones find empty functions
        // and do nothing.
        std::lock_guard lock(notifyMutex_);
        notifications_ = {};
    }
    {
        std::lock_guard lock(mutex_);
        // Changed under mutex_, so the thread cannot test its wait condition and then miss the
        // wake-up below.
        stopping_ = true;
        jobs_.clear();
    }
    // Makes a running encode give up, so the join does not wait for the whole clip.
    cancel_ = true;
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void GifEncodeQueue::setNotifications(AnimatedGifRecorder::Notifications notifications) {
    // The lock is held while a callback runs and is not recursive, so a callback must not call
    // this or a notify method.
    std::lock_guard lock(notifyMutex_);
    notifications_ = std::move(notifications);
}

void GifEncodeQueue::setWriter(Writer writer) {
    std::lock_guard lock(mutex_);
    writer_ = std::move(writer);
}

void GifEncodeQueue::submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The thread starts while mutex_ is held, so run() waits at its first lock until submit()
        // lets go.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

bool GifEncodeQueue::busy() const {
    std::lock_guard lock(mutex_);
    return running_ || !jobs_.empty();
}

void GifEncodeQueue::waitIdle() {
    std::unique_lock lock(mutex_);
    // A queue that is shutting down also ends the wait.
    changed_.wait(lock, [this] { return stopping_ || (!running_ && jobs_.empty()); });
}

void GifEncodeQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so busy() cannot see a moment with the job neither
        // waiting nor running.
        running_ = true;
        // runJob() locks mutex_ itself to read writer_, so holding it here would deadlock; it
        // would also block submit() for the whole encode.
        lock.unlock();
        runJob(job);
        job = Job{};  // the frames go before the next job's
        lock.lock();
        running_ = false;
        // waitIdle() shares this condition variable with the thread, so all waiters are woken.
        changed_.notify_all();
    }
}

void GifEncodeQueue::runJob(Job& job) {
    const fs::path target = job.folder / job.fileName;
    // For "clip.gif" this is ".clip.gif.part" beside the target, so the rename stays within one
    // file system.
    const fs::path temp = job.folder / temporaryName(job.fileName);
    std::error_code ec;
    if (job.folder.empty()) {
        notifyFailed(job.id, "the gallery has no album folder to save the GIF into");
        return;
    }
    fs::create_directories(job.folder, ec);
    if (ec || !fs::is_directory(job.folder, ec)) {
        notifyFailed(job.id, "cannot use the album folder " + job.folder.string() +
                                 (ec ? ": " + ec.message() : ": it is not a folder"));
        return;
    }
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        notifyFailed(job.id, "cannot write into the album folder " + job.folder.string() + ": " + std::strerror(errno));
        return;
    }
    Writer writer;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the encode can use the writer without holding the lock.
        writer = writer_;
    }
    const GifEncoder::Write write = [&](const uint8_t* data, std::size_t size) -> std::size_t {
        return writer ? writer(file, data, size) : std::fwrite(data, 1, size, file);
    };
    // The encoder's 0 to 1 is scaled to 0.98, so its 0.9 is told as 0.882. The rest is kept for
    // flushing and renaming, and 1.0 is told only once the file has its final name.
    std::string error = GifEncoder::encode(
        job.frames, job.settings, write, [&](float f) { notifyProgress(job.id, 0.98f * f); }, &cancel_);
    // A full disk may only show when the buffered bytes go out.
    if (std::fflush(file) != 0 && error.empty()) error = std::string("the file could not be written: ") + std::strerror(errno);
    // The file is closed even after an error, but the first error is the one kept.
    if (std::fclose(file) != 0 && error.empty()) error = std::string("the file could not be written: ") + std::strerror(errno);
    // Catches a cancel that arrived after the encoder had finished, before the file gets its final
    // name.
    if (error.empty() && cancel_) error = "the save was cancelled";
    if (error.empty()) {
        fs::rename(temp, target, ec);
        if (ec) error = "cannot save " + target.string() + ": " + ec.message();
    }
    if (!error.empty()) {
        // Every failure after the file was opened comes through here, so no partial file is left
        // under the temporary name by design of this path.
        fs::remove(temp, ec);
        notifyFailed(job.id, error);
        return;
    }
    notifyProgress(job.id, 1.0f);
    notifySaved(job.id, target.string());
}

void GifEncodeQueue::notifyPreProcessingDone() {
    std::lock_guard lock(notifyMutex_);
    if (notifications_.preProcessingDone) notifications_.preProcessingDone();
}

void GifEncodeQueue::notifyProgress(int id, float fraction) {
    std::lock_guard lock(notifyMutex_);
    if (notifications_.fileSaveProgress) notifications_.fileSaveProgress(id, fraction);
}

void GifEncodeQueue::notifySaved(int id, const std::string& path) {
    Log::info("gif: saved " + path);
    std::lock_guard lock(notifyMutex_);
    if (notifications_.fileSaved) notifications_.fileSaved(id, path);
}

void GifEncodeQueue::notifyFailed(int id, const std::string& error) {
    Log::error("gif: " + error);
    std::lock_guard lock(notifyMutex_);
    if (notifications_.fileSaveFailed) notifications_.fileSaveFailed(id, error);
}

}  // namespace lirabelle
