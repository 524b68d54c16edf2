// The system clipboard's text, for copy, cut and paste in text fields. In a window it is
// SDL's (the desktop's clipboard); without a video system (headless runs, tests) it is a
// text of the running engine, which the autopilot's clipboard line sets.
#pragma once

#include <string>

namespace lirabelle {

class Clipboard {
public:
    // UTF-8; empty when the clipboard holds no text.
    static std::string text();
    static void setText(const std::string& utf8);
};

}  // namespace lirabelle
