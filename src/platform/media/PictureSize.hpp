// Reads the pixel size of a PNG or JPEG file from its header without decoding it. The
// autopilot's `expect-file ... WxH` uses it.
#pragma once

#include <optional>
#include <string>

namespace lirabelle {

struct PictureSize {
    int width = 0;
    int height = 0;
    // Empty when the file is missing or not a PNG or JPEG picture.
    static std::optional<PictureSize> read(const std::string& path);
};

}  // namespace lirabelle
