#pragma once
// A real X server for the window tests: Xvfb started on a display it picks itself (free at that
// moment), the client and the input tool run against it as child processes.
#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xsession {

// A child process with its own environment; killed and reaped by the destructor if still running.
class Child {
public:
    // Starts `args` (args[0] looked up on the PATH) with the environment given; extraFd, when
    // >= 0, stays open in the child under its own number. Throws when it cannot start.
    Child(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, int extraFd = -1);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    bool Running();
    void Signal(int sig) const;
    // Waits up to timeoutMs for the exit; the exit status (128 + signal when killed), or -1 when
    // still running then.
    int Wait(int timeoutMs);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// This process's environment without the variables that steer SDL, the display and the client
// (so that a child sees only what the test sets).
std::map<std::string, std::string> CleanEnvironment();

// Runs a command to its end (at most timeoutMs) and returns its standard output; `ok` tells
// whether it exited with status 0.
std::string Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, bool& ok,
                int timeoutMs = 10000);

class XServer {
public:
    // Starts Xvfb with one screen of that size; `error` tells why when it could not.
    XServer(int width, int height);
    // Stops the server (SIGTERM, so that it removes its lock file).
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool Started() const { return !display_.empty(); }
    const std::string& Error() const { return error_; }
    // ":<n>"
    const std::string& Display() const { return display_; }

private:
    std::unique_ptr<Child> server_;
    std::string display_;
    std::string error_;
};

}  // namespace xsession
