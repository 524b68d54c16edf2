// Whether a rectangle of a picture file is one plain colour: every pixel within a
// tolerance of it on each of red, green and blue (or, when an alpha is asked for, of that
// opacity alone). The autopilot's `expect-pixels` and `expect-alpha` use it to look at
// what a saved picture shows (no control in a scene picture, clear corners around a figure).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/media/Texture.hpp"

namespace lirabelle {

struct PictureRegion {
    // A rectangle in pixels, origin at the picture's top-left corner.
    int x = 0, y = 0, width = 0, height = 0;
    // The colour every pixel should have, 8-bit channels, and the allowed difference.
    int red = 0, green = 0, blue = 0;
    int tolerance = 0;
    // 0-255: the opacity every pixel should have, compared instead of the colour.
    std::optional<int> alpha;

    struct Result {
        std::string error;        // the file cannot be read, or the rectangle leaves the picture
        long pixelsOff = 0;       // pixels further than the tolerance from the colour
        int firstX = 0, firstY = 0;  // the first of them, in reading order
        int firstRed = 0, firstGreen = 0, firstBlue = 0, firstAlpha = 0;
        bool ok() const { return error.empty() && pixelsOff == 0; }
    };

    // On a decoded picture (premultiplied ARGB; opaque pictures are what files hold).
    Result check(const Texture& picture) const;
    // On a PNG or JPEG file.
    Result checkFile(const std::string& path) const;
};

}  // namespace lirabelle
