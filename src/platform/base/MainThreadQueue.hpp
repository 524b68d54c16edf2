// Calls handed over from system services (ads, the picker, the share sheet) to run on
// the main thread: any thread posts, the frame loop drains once per frame. Owned by the
// application; every service that reports back holds a reference.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lirabelle {

class MainThreadQueue {
public:
    void post(std::function<void()> call);
    // Runs the calls posted before this drain began, in order; calls they post wait for
    // the next drain. Returns how many ran.
    int drain();
    bool empty() const;
    // Drops every call not yet run (their callers are gone); returns how many.
    int discard();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace lirabelle
