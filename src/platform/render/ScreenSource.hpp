// The screen as drawn for the current frame, for captures taken at the end of a frame.
// The Application installs the source into its engine (drawing the frame on demand when a
// headless run skipped drawing it); tests install a fixture. The picture capture reads it.
// The source is the current engine's and goes with it.
#pragma once

#include <functional>

#include "platform/media/Texture.hpp"

namespace lirabelle {

class ScreenSource {
public:
    // Returns the drawn screen, or null when there is none.
    using Source = std::function<const Texture*()>;

    // Replaces the current engine's source (an empty one removes it); throws
    // std::logic_error with no engine running.
    static void set(Source source);
    // The screen of this frame, or null (logged by the caller) when no source is set or
    // no engine runs.
    static const Texture* current();
};

}  // namespace lirabelle
