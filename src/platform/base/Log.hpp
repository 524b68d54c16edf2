// The platform log: diagnostic lines at three levels, written to standard error and,
// once a file is set, to the log file in the data folder. Never shown on screen.
// Every subsystem writes here; the autopilot reads the lines of the current run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lirabelle {

class Log {
public:
    enum class Level { Info, Warning, Error };

    static void info(std::string_view line) { write(Level::Info, line); }
    static void warning(std::string_view line) { write(Level::Warning, line); }
    static void error(std::string_view line) { write(Level::Error, line); }
    static void write(Level level, std::string_view line);

    // Appends every following line to this file (created when missing); empty to stop.
    static void setFile(const std::string& path);
    // Silences standard error (tests that provoke errors on purpose).
    static void setQuiet(bool quiet);

    // The lines written since the process started or since clearLines(), newest last,
    // as "LEVEL: text". Bounded: the oldest lines are dropped past a few thousand.
    static std::vector<std::string> lines();
    static bool contains(std::string_view text);

    // Outside text made safe for one log line: at most maxLength bytes, control
    // characters written as \xNN.
    static std::string printable(std::string_view text, std::size_t maxLength = 200);
    static void clearLines();
};

}  // namespace lirabelle
