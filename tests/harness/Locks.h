#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

/// What the lock on a shared file leans on, made to give way.
namespace voidhop {

/// Makes this process answer the system call `number` as `action` says, for good.
inline void filterSystemCall(int number, std::uint32_t action) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        _exit(2);
    }
}

/// Runs `body` in a child process in which every `flock` fails with `failure`, as on a network
/// file system whose lock service is down. What the child expects and misses fails the test.
inline void withoutFileLocks(int failure, const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        filterSystemCall(__NR_flock, SECCOMP_RET_ERRNO | (failure & SECCOMP_RET_DATA));
        if (flock(STDIN_FILENO, LOCK_SH | LOCK_NB) == 0 || errno != failure) _exit(3);
        body();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended with " << status;
}

/// Another copy of the game, in a child process that stops itself, as by Ctrl-Z or a debugger,
/// until `letGo` ends it or `goOn` lets it finish.
class StoppedCopy {
public:
    StoppedCopy(const StoppedCopy&) = delete;
    StoppedCopy& operator=(const StoppedCopy&) = delete;
    ~StoppedCopy() { letGo(); }

    void letGo() {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        child_ = -1;
    }

    /// Lets it finish what it was doing, and waits for it to end.
    void goOn() {
        kill(child_, SIGCONT);
        int status = 0;
        waitpid(child_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it ended with " << status;
        child_ = -1;
    }

protected:
    /// Runs `body` in the child, which ends with it; returns once the child is stopped.
    StoppedCopy(const std::function<void()>& body, std::string_view stopsWhere) : child_(fork()) {
        if (child_ == 0) {
            try {
                body();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child_, &status, WUNTRACED);
        EXPECT_TRUE(WIFSTOPPED(status)) << "it never stopped " << stopsWhere << ": " << status;
    }

private:
    pid_t child_;
};

/// Holds the lock on a file and stops. Given a store and a save, it is stopped in the middle of
/// saving: the draft is written, and `goOn` lets it rename the draft onto the store.
class StoppedHolder : public StoppedCopy {
public:
    explicit StoppedHolder(const std::filesystem::path& lockFile,
                           const std::filesystem::path& store = {}, std::string_view save = {})
        : StoppedCopy([&] { holdAndStop(lockFile, store, save); }, "with the lock") {}

private:
    static void holdAndStop(const std::filesystem::path& lockFile,
                            const std::filesystem::path& store, std::string_view save) {
        const int number = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (number < 0 || flock(number, LOCK_EX) != 0) _exit(1);
        const std::string draft = store.string() + ".voidhop-draft-stoPd0";
        if (!store.empty()) {
            const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (file < 0 || flock(file, LOCK_EX) != 0 ||
                write(file, save.data(), save.size()) != static_cast<long>(save.size())) {
                _exit(1);
            }
        }
        raise(SIGSTOP);
        _exit(store.empty() || rename(draft.c_str(), store.c_str()) == 0 ? 0 : 1);
    }
};

/// Does `body` and is stopped just before its first rename of any file: all that it wrote before
/// is in place, and the draft that the rename would put in place is written.
class StoppedAtRename : public StoppedCopy {
public:
    explicit StoppedAtRename(const std::function<void()>& body)
        : StoppedCopy(
              [&] {
                  struct sigaction action {};
                  action.sa_sigaction = renameOnceGoneOn;
                  action.sa_flags = SA_SIGINFO;
                  sigaction(SIGSYS, &action, nullptr);
                  // Every rename traps into the handler, which makes it as another call.
                  filterSystemCall(__NR_rename, SECCOMP_RET_TRAP);
                  body();
              },
              "at a rename") {}

private:
    static void renameOnceGoneOn(int, siginfo_t*, void* context) {
        static bool stopped = false;
        if (!std::exchange(stopped, true)) raise(SIGSTOP);
        auto& state = static_cast<ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
        greg_t &from = state.gregs[REG_RDI], &to = state.gregs[REG_RSI],
               &result = state.gregs[REG_RAX];
#elif defined(__aarch64__)
        auto &from = state.regs[0], &to = state.regs[1], &result = state.regs[0];
#else
#error "the registers of a system call are not known for this processor"
#endif
        const long renamed = syscall(SYS_renameat, AT_FDCWD, reinterpret_cast<const char*>(from),
                                     AT_FDCWD, reinterpret_cast<const char*>(to));
        result = renamed < 0 ? -errno : renamed;
    }
};

}  // namespace voidhop
