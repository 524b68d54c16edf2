/*
 * Spawns a program and follows it without blocking: start() sets up the pipe and the process, and
 * repeated poll() calls gather output until the exit status is collected. A positive pid_ means a
 * child that is still to be collected. Children left behind by a destroyed object go to a shared
 * list that the next start() of any object goes through.
 */
#include "platform/base/ChildProcess.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/base/Log.hpp"

extern char** environ;

namespace lirabelle {

namespace {
// Children never waited for (their owner went away) are reaped on later polls.
std::vector<pid_t>& orphans() {
    static std::vector<pid_t> list;
    return list;
}
void reapOrphans() {
    auto& list = orphans();
    for (auto it = list.begin(); it != list.end();) {
        int status = 0;
        // Zero means still running, so the entry stays; a collected child or an error removes it.
        it = waitpid(*it, &status, WNOHANG) != 0 ? list.erase(it) : std::next(it);
    }
}
}  // namespace

ChildProcess::~ChildProcess() {
    if (outFd_ >= 0) close(outFd_);
    if (pid_ > 0) orphans().push_back(pid_);
}

bool ChildProcess::start(const std::vector<std::string>& argv, bool captureOutput) {
    reapOrphans();
    // One object follows one child at a time; a second start is refused until poll() or wait() has
    // collected the first.
    if (argv.empty() || pid_ > 0) return false;
    int fds[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of spawned programs; the copy that dup2 makes on
    // standard output does not carry the flag.
    if (captureOutput && pipe2(fds, O_CLOEXEC) != 0) {
        Log::error(std::string("process: cannot make a pipe: ") + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Its own process group, so terminate() also reaches what it starts in turn.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read end would never report end of file.
    if (captureOutput) close(fds[1]);
    if (rc != 0) {
        if (captureOutput) close(fds[0]);
        Log::error("process: cannot start " + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    pid_ = pid;
    output_.clear();
    if (captureOutput) {
        outFd_ = fds[0];
        fcntl(outFd_, F_SETFL, fcntl(outFd_, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

void ChildProcess::readAvailable() {
    if (outFd_ < 0) return;
    char buf[4096];
    // Output beyond the cap is still read but dropped, so the child does not stall on a full pipe.
    for (;;) {
        const ssize_t n = read(outFd_, buf, sizeof buf);
        if (n > 0) {
            // A file path or an answer, never megabytes.
            if (output_.size() < (1u << 20)) output_.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        // Zero is end of file. A negative result, such as an empty non-blocking pipe, leaves the
        // descriptor open for the next poll.
        if (n == 0) {
            close(outFd_);
            outFd_ = -1;
        }
        return;
    }
}

std::optional<int> ChildProcess::poll() {
    if (pid_ <= 0) return std::nullopt;
    readAvailable();
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return std::nullopt;
    pid_ = -1;
    if (outFd_ >= 0) {
        fcntl(outFd_, F_SETFL, fcntl(outFd_, F_GETFL) & ~O_NONBLOCK);
        readAvailable();
    }
    return r > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::wait() {
    while (pid_ > 0) {
        // Polling instead of a blocking waitpid keeps emptying the pipe; a child stuck on a full
        // one could not exit.
        if (auto status = poll()) return *status;
        usleep(2000);
    }
    return -1;
}

void ChildProcess::terminate() {
    // The negative number addresses the process group, whose id equals the child's pid because
    // start() made it the leader.
    if (pid_ > 0) kill(-pid_, SIGTERM);
}

bool ChildProcess::onPath(const std::string& program) {
    if (program.empty() || program.find('/') != std::string::npos) return false;
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // An empty PATH entry traditionally means the current directory; it is skipped here.
        if (dir.empty()) continue;
        const std::string full = dir + "/" + program;
        if (access(full.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace lirabelle
