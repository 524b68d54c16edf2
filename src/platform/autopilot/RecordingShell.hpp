// A system shell for tests and the autopilot: keeps the addresses it was asked to open
// (refusing what the desktop one refuses) and whether quitting was asked.
#pragma once

#include <vector>

#include "platform/services/SystemShell.hpp"

namespace lirabelle {

class RecordingShell : public SystemShell {
public:
    bool openAddress(const std::string& address) override;
    void quit() override { quitRequested_ = true; }

    const std::vector<std::string>& opened() const { return opened_; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::vector<std::string> opened_;
    bool quitRequested_ = false;
};

}  // namespace lirabelle
