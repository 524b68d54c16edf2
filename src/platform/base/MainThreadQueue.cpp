#include "platform/base/MainThreadQueue.hpp"

#include <exception>

#include "platform/base/Log.hpp"

namespace lirabelle {

void MainThreadQueue::post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

int MainThreadQueue::drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        calls.swap(pending_);
    }
    for (auto& call : calls) {
        // A failing handler ends its own operation only, as every game operation does.
        try {
            call();
        } catch (const std::exception& e) {
            Log::error(std::string("main thread call failed: ") + e.what());
        }
    }
    return static_cast<int>(calls.size());
}

int MainThreadQueue::discard() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        calls.swap(pending_);
    }
    // Destroyed outside the lock: a call's captures may post from their destructors.
    return static_cast<int>(calls.size());
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace lirabelle
