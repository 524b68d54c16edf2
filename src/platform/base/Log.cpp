/*
 * One process-wide state behind one mutex serves the whole log. Writing formats the line first,
 * then under the lock sends it to standard error, to the open file and to a bounded queue in
 * memory; the reading and clearing calls work on that queue alone. Quiet mutes standard error
 * only, so the file and the queue still get the line.
 */
#include "platform/base/Log.hpp"

#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

namespace lirabelle {
namespace {

constexpr std::size_t kMaxKeptLines = 5000;

struct LogState {
    std::mutex mutex;
    std::deque<std::string> kept;
    std::ofstream file;
    bool quiet = false;
};

// Built on the first call, so even another file's static initialiser can log; C++ makes that first
// construction thread-safe.
LogState& state() {
    static LogState s;
    return s;
}

const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return "INFO";
        case Log::Level::Warning: return "WARNING";
        case Log::Level::Error: return "ERROR";
    }
    return "INFO";
}

}  // namespace

void Log::write(Level level, std::string_view line) {
    LogState& s = state();
    std::string text = std::string(levelName(level)) + ": " + std::string(line);
    std::lock_guard lock(s.mutex);
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (s.file.is_open()) {
        s.file << text << '\n';
        // Flushed per line, so what was logged before a crash is not left in the stream's buffer.
        s.file.flush();
    }
    s.kept.push_back(std::move(text));
    if (s.kept.size() > kMaxKeptLines) {
        s.kept.pop_front();
    }
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) {
        s.file.close();
    }
    if (!path.empty()) {
        s.file.open(path, std::ios::app);
    }
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

std::vector<std::string> Log::lines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return {s.kept.begin(), s.kept.end()};
}

bool Log::contains(std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    for (const auto& l : s.kept) {
        if (l.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Log::printable(std::string_view text, std::size_t maxLength) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: as negative chars, UTF-8 bytes would fall below 0x20 and be
    // escaped. A newline becomes \x0a.
    for (unsigned char ch : text.substr(0, maxLength)) {
        if (ch < 0x20 || ch == 0x7f) {
            out += "\\x";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

void Log::clearLines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.kept.clear();
}

}  // namespace lirabelle
