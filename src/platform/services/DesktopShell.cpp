/*
 * Starts xdg-open for web addresses and turns a quit request into an SDL event.
 */
#include "platform/services/DesktopShell.hpp"

#include <SDL.h>

#include "platform/base/Log.hpp"

namespace lirabelle {

bool DesktopShell::openAddress(const std::string& address) {
    if (!isWebAddress(address)) {
        Log::error("shell: refused to open \"" + forLog(address) + "\": not an http or https address");
        return false;
    }
    // Children that have ended are dropped here, before another is added.
    std::erase_if(launched_, [](const auto& p) { return p->poll().has_value() || !p->running(); });
    auto process = std::make_unique<ChildProcess>();
    if (!process->start({"xdg-open", address}, false)) return false;
    launched_.push_back(std::move(process));
    return true;
}

void DesktopShell::quit() {
    // Set before the event is pushed, so the request stays visible even if SDL's queue refuses the
    // event.
    quitRequested_ = true;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

}  // namespace lirabelle
