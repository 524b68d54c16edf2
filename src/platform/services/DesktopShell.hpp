// Opening addresses with xdg-open (no shell) and quitting by posting SDL's quit event.
// Owned by the application.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/ChildProcess.hpp"
#include "platform/services/SystemShell.hpp"

namespace lirabelle {

class DesktopShell : public SystemShell {
public:
    bool openAddress(const std::string& address) override;
    void quit() override;
    bool quitRequested() const { return quitRequested_; }

private:
    std::vector<std::unique_ptr<ChildProcess>> launched_;
    bool quitRequested_ = false;
};

}  // namespace lirabelle
