// Writes a texture as an 8-bit RGBA PNG (straight alpha) with libpng. The autopilot's
// `shot` uses it; anything else that saves a PNG may too.
#pragma once

#include <string>

#include "platform/media/Texture.hpp"

namespace lirabelle {

class PngWriter {
public:
    // False (and an error in the log) when the file cannot be written.
    static bool write(const Texture& texture, const std::string& path);
};

}  // namespace lirabelle
