// Sharing on the desktop: the file is opened with xdg-open (started without a shell), so
// the user's picture viewer or file manager offers what the desktop can do with it.
// Owned by the application.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/ChildProcess.hpp"
#include "platform/services/ShareSheet.hpp"

namespace lirabelle {

class DesktopShareSheet : public ShareSheet {
public:
    bool share(const ShareRequest& request) override;

private:
    std::vector<std::unique_ptr<ChildProcess>> launched_;
};

}  // namespace lirabelle
