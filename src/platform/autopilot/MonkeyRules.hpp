// What the monkey player is told about the game it plays, read from a rules file: where
// "back home" is, which controls lead there, which objects are dragged, which logged
// errors the game's rules allow, and the pictures and texts it may pick and type.
// Read by the Autopilot for a `monkey` line; the MonkeyPlayer only reads it.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/autopilot/AutopilotScript.hpp"

namespace lirabelle {

struct MonkeyRules {
    // Lines of the file, one rule each ("#" starts a note):
    //   home NAME...   the player is home when every NAME of the line is shown and a touch
    //                  at its centre reaches it (several lines: any one of them)
    //   away NAME      ... and NAME is not shown (a panel open over home)
    //   back NAME      a control that leads towards home, tried in the order written
    //   drag-tag TAG   objects with this tag are dragged around
    //   allow REGEX    a logged error that the rules allow (ECMAScript, searched in the line)
    //   pick FILE      a picture the photo pick may answer (beside the rules file), or `pick cancel`
    //   text TEXT      a text the player may type (the rest of the line, exactly)
    //   burst N        events between two checks of the way home and of the log (default 25)
    std::vector<std::vector<NameRef>> home;
    std::vector<NameRef> away;
    std::vector<NameRef> back;
    std::vector<std::string> dragTags;
    struct Allowed {
        std::string pattern;
        std::regex regex;
    };
    std::vector<Allowed> allowed;
    std::vector<std::string> picks;  // absolute paths, or "cancel"
    std::vector<std::string> texts;
    int burst = 25;

    // The rules of the file at path; nullopt with error naming the line that does not read.
    static std::optional<MonkeyRules> load(const std::string& path, std::string& error);
    static std::optional<MonkeyRules> parse(const std::string& text, const std::string& folder, std::string& error);

    // The first allowed pattern the error line fits, or null.
    const Allowed* allows(const std::string& line) const;
};

}  // namespace lirabelle
