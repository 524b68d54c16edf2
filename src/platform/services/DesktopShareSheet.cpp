/*
 * Hands an existing regular file to xdg-open and keeps the child process in launched_ until a
 * later share finds it finished; a true result means the process started, not that a viewer
 * opened.
 */
#include "platform/services/DesktopShareSheet.hpp"

#include <filesystem>

#include "platform/base/Log.hpp"

namespace lirabelle {

bool DesktopShareSheet::share(const ShareRequest& request) {
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(request.filePath, ec);
    if (request.filePath.empty() || ec || !std::filesystem::is_regular_file(file, ec)) {
        Log::error("share: no file to share at \"" + request.filePath + "\"");
        return false;
    }
    // Finished children are cleared at the next share, so no per-frame call is needed.
    std::erase_if(launched_, [](const auto& p) { return p->poll().has_value() || !p->running(); });
    auto process = std::make_unique<ChildProcess>();
    // An absolute path cannot be taken for an option by xdg-open.
    if (!process->start({"xdg-open", file.string()}, false)) return false;
    Log::info("share: " + request.title + " | " + request.subject + " | " + file.string());
    launched_.push_back(std::move(process));
    return true;
}

}  // namespace lirabelle
