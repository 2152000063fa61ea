/*
 * Starts child processes with an explicit argument list and environment, and follows them by
 * polling waitpid against a deadline. A Child keeps the process id and, once the process has been
 * reaped, its status; signalling and waiting both go by that status. Run is a separate path that
 * collects a command's standard output through a pipe. XServer builds on Child: its constructor
 * blocks until Xvfb reports a display number, and on failure it leaves an error text instead of
 * throwing.
 */
#include "XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace xsession {

namespace {

// The pointers lead into the strings themselves, so the vector passed in must outlive the result
// and stay unchanged. The closing null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// The child sees exactly the variables in env and inherits none besides. The args must hold at
// least the program's name, which is looked up along PATH when it has no slash. Throws if the
// process cannot be started.
pid_t Spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int extraFd,
            int stdoutFd) {
    std::vector<std::string> argv = args;
    std::vector<std::string> envp;
    for (const auto& [name, value] : env) envp.push_back(name + "=" + value);
    auto argvPtr = Pointers(argv);
    auto envPtr = Pointers(envp);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not carry close-on-exec, so the child keeps its standard output
    // even when the pipe itself was opened with that flag. Standard error is not redirected.
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    // The extra descriptor is opened without close-on-exec by the caller; nothing to do for it.
    (void)extraFd;
    pid_t pid = -1;
    // The error comes back as the return value and not through errno.
    const int error = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, argvPtr.data(), envPtr.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    return pid;
}

// Follows the shell's convention: exit code 3 gives 3, death by SIGKILL (9) gives 137. The result
// is never negative, which leaves -1 free for "not ended yet".
int StatusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

Child::Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int extraFd)
    : pid_(Spawn(args, env, extraFd, -1)) {}

Child::~Child() {
    // The wait after the kill also reaps the process, so that no zombie stays behind.
    if (Running()) {
        Signal(SIGKILL);
        Wait(5000);
    }
}

bool Child::Running() {
    if (pid_ <= 0 || status_ >= 0) return false;
    int raw = 0;
    // Asking has a side effect: the call that finds the process ended reaps it and stores its
    // status. The id may belong to another process from then on, which is why the check above
    // returns before waitpid is called again.
    if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        status_ = StatusOf(raw);
        return false;
    }
    return true;
}

void Child::Signal(int sig) const {
    // Nothing is sent once the status is known, since the system may have given the id to a new
    // process.
    if (pid_ > 0 && status_ < 0) ::kill(pid_, sig);
}

// Returns the exit status, or -1 when the time is up; the child is then left running and can be
// waited for again. Even a timeout of 0 checks once.
int Child::Wait(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Running()) {
        if (std::chrono::steady_clock::now() > end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

std::map<std::string, std::string> CleanEnvironment() {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = entry.substr(0, eq);
        // Display and SDL_ or GAME_ settings of the calling shell are dropped, so they cannot
        // steer the programs under test; callers add the ones they want.
        if (name.rfind("SDL_", 0) == 0 || name.rfind("GAME_", 0) == 0 || name == "DISPLAY" || name == "XAUTHORITY")
            continue;
        env[name] = entry.substr(eq + 1);
    }
    return env;
}

std::string Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, bool& ok,
                int timeoutMs) {
    ok = false;
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child, which gets only the copy on
    // its standard output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    pid_t pid = -1;
    try {
        pid = Spawn(args, env, -1, pipeFds[1]);
    } catch (const std::exception&) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return {};
    }
    ::close(pipeFds[1]);
    std::string out;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The time left is worked out anew each round, so the limit covers the whole output and
        // not each single read.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd pfd{pipeFds[0], POLLIN, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[512];
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        // A read of 0 means that every write end is closed. This works only because the parent
        // closed its own end right after the start; otherwise the loop would last until the
        // deadline.
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int raw = 0;
    // A process may close its output shortly before it ends, so it gets up to one more second.
    // After that it is killed and reaped, and the output so far is returned with ok still false.
    if (::waitpid(pid, &raw, WNOHANG) == 0) {
        const auto stop = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
        while (::waitpid(pid, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > stop) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &raw, 0);
                return out;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ok = WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
    return out;
}

XServer::XServer(int width, int height) {
    // Xvfb writes the number of the display it took to this pipe once it accepts clients.
    int pipeFds[2];
    // Made without close-on-exec because Xvfb must inherit the write end under the very number
    // given to -displayfd. Only the read end is marked afterwards.
    if (::pipe(pipeFds) != 0) {
        error_ = "cannot make a pipe";
        return;
    }
    ::fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    try {
        server_ = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                     "tcp", "-noreset"},
            CleanEnvironment(), pipeFds[1]);
    } catch (const std::exception& e) {
        // Control goes on after a failed start: the loop below is skipped as there is no server,
        // and the empty number leads to the error exit.
        error_ = e.what();
    }
    ::close(pipeFds[1]);
    std::string number;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (server_ && std::chrono::steady_clock::now() < end && number.find('\n') == std::string::npos) {
        pollfd pfd{pipeFds[0], POLLIN, 0};
        // Waiting in steps of 100 ms lets the loop notice a server that has died, instead of
        // sitting out the full 15 s.
        if (::poll(&pfd, 1, 100) <= 0) {
            if (!server_->Running()) break;
            continue;
        }
        char c;
        if (::read(pipeFds[0], &c, 1) != 1) break;
        number += c;
    }
    ::close(pipeFds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        // An error from the start is kept. Dropping the Child then kills a server that is running
        // but never reported.
        if (error_.empty()) error_ = "Xvfb did not report a display within 15 s";
        server_.reset();
        return;
    }
    // A report of "99" and a newline becomes ":99", the form DISPLAY takes.
    display_ = ":" + number;
}

XServer::~XServer() {
    if (!server_) return;
    // SIGTERM lets Xvfb remove its lock file and socket. If it is still running after 5 s, the
    // Child's destructor kills it.
    server_->Signal(SIGTERM);
    server_->Wait(5000);
}

}  // namespace xsession
