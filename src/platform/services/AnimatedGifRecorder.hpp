// The animated-GIF recorder as its users see it: a component on a scene object that keeps
// the most recent composed frames while it records and, on Save, encodes them into a GIF
// in the gallery on a thread of its own. GifRecorder implements it; the record button's
// controller (Record) finds it on its own object, and tests put a double there.
#pragma once

#include <functional>
#include <string>

namespace lirabelle {

class AnimatedGifRecorder {
public:
    enum class State { Idle, Recording, Paused, PreProcessing };

    // The notifications. They may run on the encoder's thread: a handler only stores plain
    // values (safe to share) for the main thread to poll, or restarts the recording.
    struct Notifications {
        std::function<void()> preProcessingDone;                       // the frames are copied out
        std::function<void(int id, float fraction)> fileSaveProgress;  // 0 to 1
        std::function<void(int id, const std::string& path)> fileSaved;
        std::function<void(int id, const std::string& error)> fileSaveFailed;  // nothing left behind
    };

    virtual ~AnimatedGifRecorder() = default;

    virtual void setNotifications(Notifications n) = 0;
    // Starts recording, or resumes a paused recording; the ring buffer keeps the last frames.
    virtual void Record() = 0;
    virtual void Pause() = 0;
    // A new file name (no folder) for the next save, unique among this recorder's saves.
    virtual std::string GenerateFileName() const = 0;
    // Stops recording and encodes the kept frames under `fileName` (GenerateFileName() when
    // empty), as job number `id` of the notifications; returns that id.
    virtual int Save(const std::string& fileName = {}) = 0;
    virtual State state() const = 0;
};

}  // namespace lirabelle
