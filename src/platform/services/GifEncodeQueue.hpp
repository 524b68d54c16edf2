// The GIF recorder's encoding thread and its jobs, one after another in the order saved:
// each job owns its frames, its temporary file in the album folder and its id, so a save
// made while another encodes waits its turn and never shares a file. Owned by GifRecorder,
// which submits the jobs on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/AnimatedGifRecorder.hpp"
#include "platform/services/GifEncoder.hpp"

namespace lirabelle {

class GifEncodeQueue {
public:
    struct Job {
        int id = 0;
        std::vector<GifEncoder::Frame> frames;
        GifEncoder::Settings settings;
        std::filesystem::path folder;  // the album's folder
        std::string fileName;
    };
    // Writes bytes to the open temporary file, returning how many were written; the
    // default is fwrite. Tests put a short writer here, as a full disk would be.
    using Writer = std::function<std::size_t(std::FILE* file, const uint8_t* data, std::size_t size)>;

    GifEncodeQueue() = default;
    // The notifications run on the encoding thread, one at a time, under a lock that the
    // destructor takes first: once it has begun no notification starts, and none is still
    // running. It then cancels the job in progress and drops the waiting ones, removing
    // their temporary files (no half file is left), and joins the thread.
    ~GifEncodeQueue();
    GifEncodeQueue(const GifEncodeQueue&) = delete;
    GifEncodeQueue& operator=(const GifEncodeQueue&) = delete;

    void setNotifications(AnimatedGifRecorder::Notifications notifications);
    // Set before the first job.
    void setWriter(Writer writer);
    void submit(Job job);
    // Runs a notification on the calling thread, under the notifications' lock.
    void notifyPreProcessingDone();
    void notifyFailed(int id, const std::string& error);
    // Whether a job runs or waits.
    bool busy() const;
    // Blocks until no job runs or waits (tests, the benchmarks).
    void waitIdle();

    // The temporary name of `fileName` while it is written.
    static std::string temporaryName(const std::string& fileName) { return "." + fileName + ".part"; }

private:
    void run();
    void runJob(Job& job);
    void notifyProgress(int id, float fraction);
    void notifySaved(int id, const std::string& path);

    mutable std::mutex mutex_;  // jobs_, running_, stopping_
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    Writer writer_;

    std::mutex notifyMutex_;
    AnimatedGifRecorder::Notifications notifications_;

    std::thread thread_;  // started with the first job
};

}  // namespace lirabelle
