// A share sheet for tests and the autopilot: each request is kept with the bytes the
// file held at that moment (a later share may overwrite the same file).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/services/ShareSheet.hpp"

namespace lirabelle {

class RecordingShareSheet : public ShareSheet {
public:
    struct Shared {
        ShareRequest request;
        std::vector<uint8_t> fileBytes;  // empty when the file was missing
    };

    bool share(const ShareRequest& request) override;
    // A machine with nothing to share through: every share fails and nothing is kept.
    void setAvailable(bool available) { available_ = available; }
    const std::vector<Shared>& shared() const { return shared_; }
    void clear() { shared_.clear(); }

private:
    std::vector<Shared> shared_;
    bool available_ = true;
};

}  // namespace lirabelle
