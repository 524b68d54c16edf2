// The animated-GIF recorder: while recording it keeps the composed screen, scaled down, in a
// ring of the latest frames; Save hands them to its encoding thread (GifEncodeQueue) for a
// GIF in the gallery's album (docs/gif-recorder.md). A component declared in a scene; the
// record button's controller finds it through AnimatedGifRecorder.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Routine.hpp"
#include "platform/services/AnimatedGifRecorder.hpp"
#include "platform/services/GifEncodeQueue.hpp"
#include "platform/services/GifFrameRing.hpp"

namespace lirabelle {

class Texture;

class GifRecorder : public Component, public AnimatedGifRecorder {
public:
    // ---- Set in the scene ---------------------------------------------------------------
    int width = 540;            // of the GIF, in pixels
    int height = 0;             // 0: from the screen's aspect
    int framesPerSecond = 15;
    int repeat = 0;             // times the GIF plays; 0 loops forever
    int colorQuality = 80;      // 0 to 100
    float dithering = 1.0f;     // 0 to 1
    float secondsKept = 4.0f;   // the ring keeps this much of the recording
    std::string album = "lirabelle";
    std::string folder;         // the album's folder; empty: the one the gallery gives

    GifRecorder();
    ~GifRecorder() override;

    void setNotifications(Notifications n) override;
    void Record() override;
    void Pause() override;
    std::string GenerateFileName() const override;
    int Save(const std::string& fileName = {}) override;
    State state() const override { return state_; }

    // The screen as drawn at `time` (seconds): kept when a frame is due. The recording
    // offers every frame's screen itself; tests offer their own. True when kept.
    bool offerFrame(const Texture& screen, double time);
    // Whether a frame is due at `time`: the first one at once, then one every
    // 1/framesPerSecond; a recorder that fell behind starts counting afresh.
    bool frameDue(double time) const;

    int framesKept() const { return ring_.size(); }
    int framesCapacity() const;
    // The memory the ring holds now, in bytes.
    std::size_t bufferBytes() const { return ring_.bytesHeld(); }
    // The size a screen of `screenWidth` x `screenHeight` records at.
    void clipSize(int screenWidth, int screenHeight, int& w, int& h) const;

    // Tests: the writer of the files (a short write stands for a full disk), and waiting for
    // the encoding thread.
    void setWriter(GifEncodeQueue::Writer writer) { queue_->setWriter(std::move(writer)); }
    bool encoding() const { return queue_->busy(); }
    void waitForEncoding() { queue_->waitIdle(); }

    void onDestroy() override;

private:
    Routine capture();
    void stopCapture();
    std::string albumFolder() const;

    State state_ = State::Idle;
    GifFrameRing ring_;
    std::vector<uint32_t> scaled_;  // the scaled screen, before it goes into the ring
    double nextDue_ = 0.0;
    bool anyTaken_ = false;
    RoutineId routine_{};
    bool capturing_ = false;
    int lastId_ = 0;
    std::unique_ptr<GifEncodeQueue> queue_;
};

}  // namespace lirabelle
