#include "Running.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "harness/Folders.h"

extern char** environ;

namespace voidhop {
namespace {

/// The program being run, and the signal that came while it ran. Who holds the lock may start,
/// signal or reap the program, so that no signal reaches a process id that has been given back.
std::mutex runningLock;
pid_t running = 0;
int endingSignal = 0;

sigset_t maskAtStart;

sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

/// As the signal would have ended it, so that the shell and make see an interruption, but without
/// the scratch folder, which holds those of the programs too.
[[noreturn]] void endBy(int signal) {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

/// With a program running, the bench ends once it has reaped it; without, at once.
void passOnSignals() {
    const sigset_t signals = endingSignals();
    for (int signal; sigwait(&signals, &signal) == 0;) {
        const std::lock_guard lock(runningLock);
        if (running == 0) endBy(signal);
        endingSignal = signal;
        kill(running, signal);
    }
}

std::string readAll(int file) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) != 0;) {
        if (count > 0) {
            text.append(buffer, count);
        } else if (errno != EINTR) {
            break;
        }
    }
    return text;
}

/// Its exit status, once it has ended; ends the bench if a signal came meanwhile.
int reap(pid_t child) {
    // Waiting without reaping keeps its process id from being given back under a signal.
    siginfo_t ended;
    while (waitid(P_PID, child, &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    const std::lock_guard lock(runningLock);
    int status = -1;
    waitpid(child, &status, 0);
    running = 0;
    if (endingSignal != 0) endBy(endingSignal);
    return status;
}

/// Its process id, or 0 if it could not start. Its standard output goes to `output`, and it takes
/// the signals as the bench had them.
pid_t start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
            int output) {
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &maskAtStart);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const std::lock_guard lock(runningLock);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, &attributes, words.data(), environ) == 0) {
        running = child;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return running;
}

}  // namespace

void endRunsOnSignals() {
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &maskAtStart);
    std::thread(passOnSignals).detach();
    // The programs' scratch folders then lie in the bench's, which a signal removes with them.
    setenv("TMPDIR", scratchFolder().c_str(), true);
}

std::optional<std::string> runToEnd(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = start(program, arguments, output[1]);
    close(output[1]);
    std::string printed = readAll(output[0]);
    close(output[0]);
    if (child == 0 || reap(child) != 0) return std::nullopt;
    return printed;
}

}  // namespace voidhop
