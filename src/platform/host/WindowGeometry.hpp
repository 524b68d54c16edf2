// The desktop window's size, position and maximised state, kept between runs in a small
// file of its own in the data folder (`window.txt`): a setting of this machine's
// desktop, not of the game, so it stays out of the preference store. The Application
// reads it before the window opens and writes it when the window closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lirabelle {

struct WindowGeometry {
    // A display's usable area, in desktop coordinates.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };

    int x = 0, y = 0;           // the window's top-left corner on the desktop
    int width = 0, height = 0;  // its client area in desktop units
    bool maximised = false;

    static constexpr const char* kFileName = "window.txt";
    static constexpr int kMinimumSide = 200;

    // The stored geometry, or nothing when there is no file; a damaged file (a missing or
    // unknown key, a value that is not a number, a side below kMinimumSide) is logged and
    // ignored.
    static std::optional<WindowGeometry> read(const std::string& path);
    // False (and a log line) when the file cannot be written.
    bool write(const std::string& path) const;

    // Where the window opens on these displays (the main display first): a size larger
    // than the display it opens on shrinks to fit it, and a position off every display
    // (a monitor unplugged) falls back to centred on the main display.
    WindowGeometry placedOn(const std::vector<Area>& displays) const;

    bool operator==(const WindowGeometry&) const = default;
};

}  // namespace lirabelle
