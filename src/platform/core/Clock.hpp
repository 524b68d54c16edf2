// The simulated clock: the time since the run started and the length of the current
// frame, in seconds. Owned by the Engine; the application loop advances it once per frame
// (the autopilot by exactly 1/60 s); game code reads it through Engine::clock().
#pragma once

namespace lirabelle {

class Clock {
public:
    double time() const { return time_; }
    float deltaTime() const { return delta_; }
    long long frameCount() const { return frames_; }

    void advance(float seconds) {
        delta_ = seconds > 0.0f ? seconds : 0.0f;
        time_ += delta_;
        ++frames_;
    }

private:
    double time_ = 0.0;
    float delta_ = 0.0f;
    long long frames_ = 0;
};

}  // namespace lirabelle
