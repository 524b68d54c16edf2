// The commands of the store inspector (lirabelle-prefs): list, read, replace and delete the
// values of the preference store, for players and maintainers looking at or repairing a save.
// Called by the program entry src/app/lirabelle-prefs.cpp and by its tests.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lirabelle {

class PreferenceTool {
public:
    enum Exit { Ok = 0, KeyMissing = 1, BadUsage = 2, StoreFailed = 3 };

    // args are the command-line arguments after the program name. Results go to out,
    // every complaint as one line to err. Returns the exit status.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();

    // A value of the list, one line: backslash, line breaks and tabs written as \\, \n, \r, \t.
    static std::string escapeLine(const std::string& text);
};

}  // namespace lirabelle
