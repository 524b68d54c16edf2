/*
 * Samples the screen at a steady rate and hands the result over for encoding. A routine wakes at
 * the end of each frame and, when one is due, passes the current screen to offerFrame, which
 * scales it with pixman, reorders its bytes and commits it to the ring. Record starts or resumes
 * this, Pause stops the routine but keeps the frames, and Save moves them into a job for the queue
 * and goes back to Idle. The ring takes its size from the screen offered, so a change of size
 * drops the frames kept so far.
 */
#include "platform/services/GifRecorder.hpp"

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/services/DesktopLocalClock.hpp"
#include "platform/services/GameServices.hpp"

namespace lirabelle {

namespace {

// Within this of a frame's time it is due (frame times add up in floating point).
constexpr double kTimeSlack = 1e-6;

}  // namespace

GifRecorder::GifRecorder() : queue_(std::make_unique<GifEncodeQueue>()) {}

// The queue goes first: it cancels its job and waits for its thread.
GifRecorder::~GifRecorder() { queue_.reset(); }

void GifRecorder::setNotifications(Notifications n) { queue_->setNotifications(std::move(n)); }

// 15 frames per second and 4 seconds kept give 60 slots; settings of zero or less still give one.
int GifRecorder::framesCapacity() const {
    return std::max(1, static_cast<int>(std::lround(std::max(framesPerSecond, 1) * std::max(secondsKept, 0.0f))));
}

void GifRecorder::clipSize(int screenWidth, int screenHeight, int& w, int& h) const {
    // A width of 540 and no height, on a 1080 x 1920 screen, gives 540 * 1920 / 1080 = 960 rows.
    w = width > 0 ? width : screenWidth;
    h = height > 0 ? height
                   : std::max(1, static_cast<int>(std::lround(static_cast<double>(w) * screenHeight /
                                                              std::max(screenWidth, 1))));
    // GIF stores its width and height in 16 bits, and a size of zero could not be scaled to.
    w = std::clamp(w, 1, 65535);
    h = std::clamp(h, 1, 65535);
}

void GifRecorder::Record() {
    if (state_ == State::Recording) return;
    // Only a fresh start forgets the old frames; coming from Paused, the new ones are added after
    // them. The ring is given its own size back, so its slots keep their memory.
    if (state_ == State::Idle) {
        ring_.reset(framesCapacity(), ring_.width(), ring_.height());
        anyTaken_ = false;
    }
    state_ = State::Recording;
    // Without an engine there is no frame loop to wait on, and frames come only from direct calls
    // to offerFrame.
    if (!capturing_ && Engine::currentOrNull()) {
        routine_ = startRoutine(capture());
        capturing_ = true;
    }
}

void GifRecorder::Pause() {
    if (state_ != State::Recording) return;
    state_ = State::Paused;
    stopCapture();
}

void GifRecorder::stopCapture() {
    // Save and onDestroy may call this with no routine running, for instance after Pause.
    if (!capturing_) return;
    stopRoutine(routine_);
    capturing_ = false;
}

Routine GifRecorder::capture() {
    for (;;) {
        co_await WaitForEndOfFrame{};
        if (state_ != State::Recording) continue;
        const double now = Engine::current().clock().time();
        // Asked only when due: a headless run draws the screen on demand.
        if (!frameDue(now)) continue;
        if (const Texture* screen = ScreenSource::current()) offerFrame(*screen, now);
    }
}

bool GifRecorder::frameDue(double time) const { return !anyTaken_ || time + kTimeSlack >= nextDue_; }

bool GifRecorder::offerFrame(const Texture& screen, double time) {
    if (state_ != State::Recording || screen.empty() || !frameDue(time)) return false;
    const double interval = 1.0 / std::max(framesPerSecond, 1);
    // A frame that is slightly late keeps the original beat, so delays do not add up. At 10 frames
    // per second with nextDue_ 1.0, a frame at 1.04 sets 1.1; one at 1.25 is over an interval late
    // and sets 1.35.
    nextDue_ = anyTaken_ && time < nextDue_ + interval ? nextDue_ + interval : time + interval;
    anyTaken_ = true;

    int w = 0, h = 0;
    clipSize(screen.width(), screen.height(), w, h);
    // A ring never sized is 0 x 0 and w and h are at least 1, so the first frame also gets its
    // slots here.
    if (w != ring_.width() || h != ring_.height()) {
        if (ring_.size() > 0) Log::warning("gif: the screen changed size; the recording starts again");
        ring_.reset(framesCapacity(), w, h);
    }
    scaled_.resize(static_cast<std::size_t>(w) * h);
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, screen.width(), screen.height(),
                                                   const_cast<uint32_t*>(screen.pixels().data()), screen.width() * 4);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, scaled_.data(), w * 4);
    if (!src || !dst) {
        if (src) pixman_image_unref(src);
        if (dst) pixman_image_unref(dst);
        Log::error("gif: cannot scale the screen");
        return false;
    }
    pixman_transform_t t;
    // The transform leads from the clip back to the screen, so the factor is source over
    // destination: 1080 to 540 gives 2.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(screen.width()) / w),
                                pixman_double_to_fixed(static_cast<double>(screen.height()) / h));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Samples that fall past the border repeat the edge pixel instead of blending with
    // transparency.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(src);
    pixman_image_unref(dst);

    // The screen is seen over black: premultiplied channels are the colours shown.
    uint8_t* out = ring_.next();
    // 0xFF336699 becomes the bytes 33, 66, 99, FF. The ring was sized to w x h above, so the slot
    // has room for exactly these pixels.
    for (uint32_t p : scaled_) {
        *out++ = static_cast<uint8_t>(p >> 16);
        *out++ = static_cast<uint8_t>(p >> 8);
        *out++ = static_cast<uint8_t>(p);
        *out++ = 255;
    }
    ring_.commit();
    return true;
}

std::string GifRecorder::GenerateFileName() const {
    int64_t ticks = 0;
    if (GameServices* services = GameServices::currentOrNull()) {
        ticks = services->clock().nowTicks();
    } else {
        ticks = DesktopLocalClock().nowTicks();
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    LocalClock::dateFromTicks(ticks, year, month, day, hour, minute, second);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", year, month, day, hour, minute, second);
    // The next save's id keeps this recorder's names apart; a file already there (another
    // run in the same second) moves the count on.
    const std::string folderPath = albumFolder();
    for (int n = lastId_ + 1;; ++n) {
        std::string name = "lirabelle_" + std::string(stamp) + "_" + std::to_string(n) + ".gif";
        std::error_code ec;
        // With an error code exists() returns false instead of throwing, so a folder that cannot
        // be read ends the search at the current name.
        if (folderPath.empty() || !std::filesystem::exists(std::filesystem::path(folderPath) / name, ec)) return name;
    }
}

std::string GifRecorder::albumFolder() const {
    if (!folder.empty()) return folder;
    if (GameServices* services = GameServices::currentOrNull())
        if (auto path = services->gallery().albumFolderOnDisk(album)) return path->string();
    return {};
}

int GifRecorder::Save(const std::string& fileName) {
    const int id = ++lastId_;
    stopCapture();
    const std::string name = fileName.empty() ? GenerateFileName() : fileName;
    state_ = State::PreProcessing;
    GifEncodeQueue::Job job;
    job.id = id;
    // The ring's size is the one its frames were stored at; the width and height settings may have
    // changed since or be 0.
    job.settings.width = ring_.width();
    job.settings.height = ring_.height();
    job.settings.framesPerSecond = std::max(framesPerSecond, 1);
    job.settings.repeat = std::clamp(repeat, 0, 65535);
    job.settings.colorQuality = std::clamp(colorQuality, 0, 100);
    job.settings.dithering = std::clamp(dithering, 0.0f, 1.0f);
    // The frames leave the ring before the name is checked, so a refused save discards them as
    // well.
    job.frames = ring_.takeAll();
    job.folder = albumFolder();
    job.fileName = name;
    anyTaken_ = false;
    state_ = State::Idle;
    queue_->notifyPreProcessingDone();
    // The name is joined to a folder path, hence the check. The id is returned even on failure,
    // which the queue reports under the same id.
    if (!DataFolder::isSafeName(name)) {
        queue_->notifyFailed(id, "refused the file name \"" + name + "\"");
    } else if (job.frames.empty()) {
        queue_->notifyFailed(id, "there are no frames to save");
    } else {
        queue_->submit(std::move(job));
    }
    return id;
}

void GifRecorder::onDestroy() {
    // The queue is left alone here; only the destructor ends it.
    stopCapture();
    state_ = State::Idle;
}

}  // namespace lirabelle
