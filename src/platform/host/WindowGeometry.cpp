/*
 * Turns the desktop window's remembered geometry into lines of one key and one whole number, and
 * back. read takes the whole file or nothing: the first fault is logged and ends the reading, so
 * no half-filled geometry reaches the caller. placedOn then fits a copy of the geometry to the
 * displays, choosing the one that shows the most of the title strip as visibleTop measures it.
 */
#include "platform/host/WindowGeometry.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/Log.hpp"

namespace lirabelle {
namespace {

constexpr const char* kKeys[] = {"x", "y", "width", "height", "maximised"};

// The whole text must be one int: from_chars reports an overflow through ec, and an r.ptr short of
// the end catches trailing characters, as in "12px".
bool number(const std::string& text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

// How much of the window's title strip (its top 40 units) lies on the area: a window
// whose top lies off every display cannot be dragged back.
long long visibleTop(const WindowGeometry& g, const WindowGeometry::Area& a) {
    const long long x0 = std::max(g.x, a.x), x1 = std::min<long long>(static_cast<long long>(g.x) + g.width, static_cast<long long>(a.x) + a.w);
    const long long y0 = std::max(g.y, a.y), y1 = std::min<long long>(static_cast<long long>(g.y) + 40, static_cast<long long>(a.y) + a.h);
    return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0;
}

}  // namespace

std::optional<WindowGeometry> WindowGeometry::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::map<std::string, int> values;
    std::string line;
    int n = 0;
    auto damaged = [&](const std::string& why) {
        Log::error("WindowGeometry: " + path + " line " + std::to_string(n) + ": " + why + "; the window opens at its default size");
        return std::nullopt;
    };
    while (std::getline(file, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, value, extra;
        words >> key >> value;
        if (words >> extra) return damaged("more than a key and a value");
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) return damaged("unknown key \"" + Log::printable(key) + "\"");
        int v = 0;
        if (!number(value, v)) return damaged("\"" + key + "\" is not a whole number");
        values[key] = v;
    }
    for (const char* key : kKeys) {
        if (!values.count(key)) {
            // A missing key has no line of its own, so the message names the line after the last:
            // 5 for a file of four lines.
            ++n;
            return damaged(std::string("no \"") + key + "\"");
        }
    }
    WindowGeometry g{values["x"], values["y"], values["width"], values["height"], values["maximised"] != 0};
    if (g.width < kMinimumSide || g.height < kMinimumSide || g.width > 65536 || g.height > 65536) {
        return damaged("a size of " + std::to_string(g.width) + "x" + std::to_string(g.height));
    }
    if (values["maximised"] != 0 && values["maximised"] != 1) return damaged("\"maximised\" is neither 0 nor 1");
    return g;
}

bool WindowGeometry::write(const std::string& path) const {
    std::ofstream file(path, std::ios::trunc);
    file << "x " << x << "\ny " << y << "\nwidth " << width << "\nheight " << height << "\nmaximised " << (maximised ? 1 : 0)
         << "\n";
    // Closing flushes the buffer, so that a full disk shows in the stream's state before it is
    // tested.
    file.close();
    if (!file) {
        Log::error("WindowGeometry: cannot write " + path);
        return false;
    }
    return true;
}

WindowGeometry WindowGeometry::placedOn(const std::vector<Area>& displays) const {
    WindowGeometry g = *this;
    if (displays.empty()) return g;
    std::size_t on = 0;
    long long best = 0;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const long long v = visibleTop(g, displays[i]);
        // Strictly greater, so a tie stays with the earlier display; when no display shows the
        // strip, index 0, the main display, is kept.
        if (v > best) {
            best = v;
            on = i;
        }
    }
    const Area& a = displays[on];
    const bool shrunk = g.width > a.w || g.height > a.h;
    g.width = std::min(g.width, std::max(1, a.w));
    g.height = std::min(g.height, std::max(1, a.h));
    if (best == 0) {
        g.x = a.x + (a.w - g.width) / 2;
        g.y = a.y + (a.h - g.height) / 2;
    } else if (shrunk) {
        // Shrunk to the display, it is moved onto it as a whole.
        g.x = std::clamp(g.x, a.x, a.x + a.w - g.width);
        // A best above zero means the area is not empty, and the sides now fit it, so clamp's
        // bounds are in order. A window 2000 high at y 50, on an area 1040 high from 0, becomes
        // 1040 high and moves to y 0.
        g.y = std::clamp(g.y, a.y, a.y + a.h - g.height);
    }
    return g;
}

}  // namespace lirabelle
