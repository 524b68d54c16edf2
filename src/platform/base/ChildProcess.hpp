// Starts a helper program (a file chooser, xdg-open) from an argument vector, never
// through a shell, and collects its standard output without blocking. Owned by the
// desktop service that started it, which polls it once per frame.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lirabelle {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();  // a process still running is left to finish and reaped later
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // argv[0] is looked up on PATH. False (logged) when it cannot be started.
    bool start(const std::vector<std::string>& argv, bool captureOutput);
    bool running() const { return pid_ > 0; }
    // Reads what is available; once the process has ended, its exit status (-1 when it
    // was killed by a signal or could not run).
    std::optional<int> poll();
    // Blocks until the process ends; its exit status.
    int wait();
    // Asks the process and those it started to end (SIGTERM to its process group);
    // poll() or wait() still collect it.
    void terminate();
    const std::string& output() const { return output_; }

    // Whether an executable of that name is on PATH.
    static bool onPath(const std::string& program);

private:
    void readAvailable();
    pid_t pid_ = -1;
    int outFd_ = -1;
    std::string output_;
};

}  // namespace lirabelle
