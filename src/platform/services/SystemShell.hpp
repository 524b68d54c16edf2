// Leaving the game for the outside: opening a web or store address in the browser, and
// quitting. An interface: DesktopShell uses xdg-open and the SDL event queue,
// RecordingShell keeps the calls. Link buttons, the review prompt and the menus call it.
#pragma once

#include <string>
#include <string_view>

namespace lirabelle {

class SystemShell {
public:
    virtual ~SystemShell() = default;
    // Only http and https addresses are opened; anything else is refused and logged.
    virtual bool openAddress(const std::string& address) = 0;
    virtual void quit() = 0;

    // An absolute http or https address with a host, without spaces, control characters
    // or quotes.
    static bool isWebAddress(std::string_view address);
    // The address cut to 200 bytes with control characters escaped, for a log line.
    static std::string forLog(std::string_view address);
};

}  // namespace lirabelle
