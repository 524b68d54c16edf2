// A stand-in of the animated-GIF recorder for scenes played by scripts before a real one is
// on the scene object: it keeps no frames and writes no file, and after Save reports the
// preparation, the progress in twentieths and the saved path (or a failure when `fallar`)
// over the next frames, on the main thread. Declared by registerProbeComponents.
#pragma once

#include <string>

#include "platform/core/Component.hpp"
#include "platform/services/AnimatedGifRecorder.hpp"

namespace lirabelle {

class GifRecorderProbe : public Component, public AnimatedGifRecorder {
public:
    bool fallar = false;  // report a failed save instead of the saved path

    void setNotifications(Notifications n) override { avisos_ = std::move(n); }
    void Record() override;
    void Pause() override;
    std::string GenerateFileName() const override;
    int Save(const std::string& fileName) override;
    State state() const override { return estado_; }
    void update() override;

private:
    Notifications avisos_;
    State estado_ = State::Idle;
    int trabajos_ = 0;
    int paso_ = -1;  // -1: nothing being written; 0..20 the frames of the current job
    std::string archivo_;
};

}  // namespace lirabelle
