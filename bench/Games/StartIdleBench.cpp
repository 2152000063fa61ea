// The start and the idle load of the whole client as processes, headless, on the scripted world
// (127.0.0.1) with every table already cached:
//   start: the built client started until it logs "first frame after N ms" (its first frame of
//     the login screen), timed from the spawn; against a bare engine start (this program opening
//     the same headless window and presenting one empty frame), measured in the same run;
//   idle: the share of one core the client uses over a while on the login screen, and in the
//     world after a login (this program running the client's Main in the engine's loop and typing
//     the login); against the engine's loop presenting empty frames, measured alongside.
//   bench_start_idle [--starts=7] [--seconds=20] [--only=start|idle|cache] [--cache=<folder>]
// --cache keeps the filled data folder there (--only=cache stops once it is filled), so that the
// client can be started by hand, or under a profiler, with the tables cached.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchClient.h"
#include "Engine/App.h"
#include "TestEnv.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

std::string Flag(int argc, char** argv, const char* name, const std::string& fallback) {
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, n) == 0 && argv[i][n] == '=') return argv[i] + n + 1;
    return fallback;
}

double Millis(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A child process whose standard output and error come to this one through a pipe.
class Process {
public:
    Process(const std::vector<std::string>& args, const std::map<std::string, std::string>& extraEnv) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        read_ = fds[0];
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!extraEnv.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
        }
        for (const auto& [key, value] : extraEnv) env.push_back(key + "=" + value);
        std::vector<char*> argv, envp;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
        started_ = Steady::now();
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
    }
    ~Process() {
        Stop();
        if (read_ >= 0) ::close(read_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return pid_ > 0; }
    Steady::time_point StartedAt() const { return started_; }
    // The first line holding mark within the time, and when it came; empty when none did.
    std::string LineWith(const std::string& mark, int timeoutMs, Steady::time_point* seen = nullptr) {
        const auto end = Steady::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            for (size_t eol; (eol = text_.find('\n')) != std::string::npos;) {
                std::string line = text_.substr(0, eol);
                text_.erase(0, eol + 1);
                if (line.find(mark) != std::string::npos) {
                    if (seen) *seen = Steady::now();
                    return line;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Steady::now()).count();
            if (left <= 0 || read_ < 0) return {};
            pollfd readable{read_, POLLIN, 0};
            if (::poll(&readable, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(read_, chunk, sizeof chunk);
            if (n <= 0) return {};
            text_.append(chunk, static_cast<size_t>(n));
        }
    }
    // Waits for the exit (at most timeoutMs) and returns when it came.
    Steady::time_point WaitExit(int timeoutMs) {
        const auto end = Steady::now() + std::chrono::milliseconds(timeoutMs);
        while (pid_ > 0 && Steady::now() < end) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return Steady::now();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return Steady::now();
    }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        WaitExit(5000);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    // User and system CPU seconds used so far (the 14th and 15th fields of /proc/<pid>/stat).
    double CpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
        std::string line;
        std::getline(in, line);
        const size_t close = line.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        double ticks = 0;
        for (int index = 3; index <= 15 && fields >> field; ++index)
            if (index >= 14) ticks += std::strtod(field.c_str(), nullptr);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = -1;
    int read_ = -1;
    std::string text_;
    Steady::time_point started_;
};

// ---- What the children of this program run ---------------------------------------------

// Nothing but the engine: the headless window and empty frames.
class EmptyFrames : public engine::AppCallbacks {
public:
    void OnStart() override {}
    void OnFixedTick() override {}
    void OnGuiEvent(const engine::GuiEvent&) override {}
    void OnQuit() override {}
};

// The client's Main in the engine's loop; once the login screen is up it types the login as a
// player does and says "in the world" when the login's answer has opened the map.
class LoggingIn : public engine::AppCallbacks {
public:
    LoggingIn(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {}
    void OnStart() override { main_.OnStart(); }
    void OnFixedTick() override { main_.OnFixedTick(); }
    void OnGuiEvent(const engine::GuiEvent& event) override {
        main_.OnGuiEvent(event);
        if (event.type != engine::GuiEventType::Repaint) return;
        if (!typed_ && benchclient::Client::AtLogin()) {
            typed_ = true;
            // The key codes of Tab and Return are their ASCII codes, as are the letters'.
            Type("\t" + user_ + "\t" + password_ + "\r");
        }
        if (typed_ && !inWorld_ && benchclient::Client::InWorld() && !Player::isLoadingMap) {
            inWorld_ = true;
            std::printf("in the world\n");
            std::fflush(stdout);
        }
    }
    void OnQuit() override { main_.OnQuit(); }
    void OnPresented() override { main_.OnPresented(); }

private:
    static void Type(const std::string& keys) {
        for (char c : keys) {
            engine::App::InjectKey(c, true);
            engine::App::InjectKey(c, false);
        }
    }
    Main main_;
    std::string user_, password_;
    bool typed_ = false, inWorld_ = false;
};

int RunChild(const std::string& mode) {
    if (mode == "bare-frame") {
        EmptyFrames empty;
        return engine::App::Run(empty, 1);
    }
    if (mode == "bare-loop") {
        EmptyFrames empty;
        return engine::App::Run(empty);
    }
    if (mode == "play") {
        Main::ConfigureWindow();
        LoggingIn client("may01", "matkhau9");
        return engine::App::Run(client);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}

// ---- The measures ------------------------------------------------------------------------

struct Setup {
    std::string self;
    std::string client;
    std::map<std::string, std::string> env;
};

std::map<std::string, std::string> WithData(const Setup& setup, const fs::path& folder) {
    auto env = setup.env;
    env["GAME_DATA_DIR"] = folder.string();
    return env;
}

void MeasureStart(const Setup& setup, const fs::path& cache, const fs::path& base, int starts) {
    std::vector<double> bare, client, logged;
    for (int run = 0; run < starts; ++run) {
        {
            Process child({setup.self, "--child=bare-frame"}, setup.env);
            const auto exited = child.WaitExit(10000);
            bare.push_back(Millis(exited - child.StartedAt()));
        }
        const fs::path folder = base / ("start" + std::to_string(run));
        fs::copy(cache, folder, fs::copy_options::recursive);
        {
            Process child({setup.client}, WithData(setup, folder));
            Steady::time_point seen;
            const std::string line = child.LineWith("first frame after", 20000, &seen);
            if (line.empty()) {
                std::fprintf(stderr, "start %d: the client never showed the login screen\n", run);
                continue;
            }
            client.push_back(Millis(seen - child.StartedAt()));
            const size_t at = line.find("first frame after");
            logged.push_back(std::strtod(line.c_str() + at + std::strlen("first frame after"), nullptr));
        }
        fs::remove_all(folder);
    }
    std::printf("start to the first login frame, %zu starts (medians):\n", client.size());
    std::printf("  client, from its spawn           %8.1f ms\n", Median(client));
    std::printf("  client, as it logs it            %8.1f ms\n", Median(logged));
    std::printf("  bare engine start to one frame   %8.1f ms\n", Median(bare));
    std::printf("  ratio client / bare              %8.2f\n", Median(bare) > 0 ? Median(client) / Median(bare) : 0);
}

// The share of a core the client uses once it shows what `mark` says, next to the bare loop's
// over the same seconds.
void MeasureIdle(const char* what, const Setup& setup, const std::vector<std::string>& args, const char* mark,
                 const fs::path& folder, int seconds) {
    Process client(args, WithData(setup, folder));
    Process bare({setup.self, "--child=bare-loop"}, setup.env);
    if (client.LineWith(mark, 30000).empty()) {
        std::fprintf(stderr, "idle %s: the client never got there\n", what);
        return;
    }
    // Settled: what the arrival started has finished.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double clientFrom = client.CpuSeconds(), bareFrom = bare.CpuSeconds();
    const auto from = Steady::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double wall = Millis(Steady::now() - from) / 1000;
    const double clientShare = (client.CpuSeconds() - clientFrom) / wall * 100;
    const double bareShare = (bare.CpuSeconds() - bareFrom) / wall * 100;
    std::printf("idle on %s over %.0f s:\n", what, wall);
    std::printf("  client                           %8.1f %% of a core\n", clientShare);
    std::printf("  bare engine loop                 %8.1f %% of a core\n", bareShare);
    std::printf("  ratio client / bare              %8.2f\n", bareShare > 0 ? clientShare / bareShare : 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string child = Flag(argc, argv, "--child", "");
    if (!child.empty()) return RunChild(child);
    const int starts = std::max(1, std::atoi(Flag(argc, argv, "--starts", "7").c_str()));
    const int seconds = std::max(1, std::atoi(Flag(argc, argv, "--seconds", "20").c_str()));
    const std::string only = Flag(argc, argv, "--only", "");

    testserver::ScriptedWorld world;
    world.Start();
    testenv::TempDir base;
    Setup setup;
    setup.self = fs::read_symlink("/proc/self/exe").string();
    setup.client = GAME_CLIENT_PATH;
    setup.env = {{"SDL_VIDEODRIVER", "dummy"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"GAME_RESOURCE_DIR", GAME_RESOURCE_PACK_DIR},
                 {"GAME_SERVER_LIST_URL", world.ListUrl()},
                 {"GAME_BROWSER", "true"},
                 {"GAME_LOG_LEVEL", "info"}};
    // One start of the client fills the cache of tables that every measured start copies.
    const std::string kept = Flag(argc, argv, "--cache", "");
    const fs::path cache = kept.empty() ? fs::path(base.path()) / "cache" : fs::path(kept);
    fs::create_directories(cache);
    benchclient::UseWorld(world, cache.string());
    Rms::SaveInt("index_server", 0);
    {
        Process first({setup.client}, WithData(setup, cache));
        if (first.LineWith("first frame after", 30000).empty()) {
            std::fprintf(stderr, "the client never showed the login screen\n");
            return 1;
        }
    }
    if (only == "cache") return 0;
    if (only.empty() || only == "start") MeasureStart(setup, cache, base.path(), starts);
    if (only.empty() || only == "idle") {
        const fs::path login = fs::path(base.path()) / "idle-login", map = fs::path(base.path()) / "idle-map";
        fs::copy(cache, login, fs::copy_options::recursive);
        fs::copy(cache, map, fs::copy_options::recursive);
        MeasureIdle("the login screen", setup, {setup.client}, "first frame after", login, seconds);
        MeasureIdle("the map", setup, {setup.self, "--child=play"}, "in the world", map, seconds);
    }
    world.Stop();
    return 0;
}
