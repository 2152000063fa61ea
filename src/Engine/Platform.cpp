/*
 * Connects the engine's platform calls to SDL, AppWindow and the operating system. Window calls
 * are forwarded, while frame rate, time scale and two flags live here as atomics that Reset
 * returns to their defaults. OpenUrl starts the browser through two forks and learns of a failed
 * exec over a pipe. The main thread's name is a locked copy that other threads can read once
 * MarkMainThread has run.
 */
#include "Engine/Platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <mutex>
#include <vector>

#include "Engine/App.h"
#include "Engine/AppWindow.h"
#include "Engine/Log.h"
#include "Engine/Settings.h"

namespace engine {

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kMaxFrameRate = 1000;

std::atomic<float> timeScale{1.0f};
std::atomic<int> frameRate{kDefaultFrameRate};
std::atomic<bool> keepAwake{false};
std::atomic<bool> runInBackground{true};

// Holds the full name, which the system would cut; empty until the thread names itself.
thread_local std::string threadName;
std::mutex mainNameLock;
// Guarded by mainNameLock; a copy is needed because other threads cannot reach the main thread's
// threadName.
std::string mainName;
std::atomic<pthread_t> mainThread{};
// Set after mainThread is stored, so whoever sees true also reads a valid handle.
std::atomic<bool> mainThreadKnown{false};

bool StartsWithIgnoringCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() < length) return false;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Makes every missing folder on the way, owner-only. Folders that already exist keep
// their permissions.
bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    // Starting at 1 skips a leading slash, which would give an empty part. For "/a/b" the parts
    // made are "/a" at i = 2 and "/a/b" at i = 4.
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const std::string part = path.substr(0, i);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // mkdir reports EEXIST for a plain file too, so the final path is checked to be a folder.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int Platform::ScreenWidth() { return AppWindow::Width(); }
int Platform::ScreenHeight() { return AppWindow::Height(); }
int Platform::DisplayWidth() { return AppWindow::DisplayWidth(); }
int Platform::DisplayHeight() { return AppWindow::DisplayHeight(); }

void Platform::ConfigureWindow(const std::string& title, int width, int height, bool fillDisplay) {
    AppWindow::Configure(title, width, height, fillDisplay);
}
void Platform::SetResolution(int width, int height, bool fullScreen) { AppWindow::Resize(width, height, fullScreen); }
void Platform::SetFullScreen(bool fullScreen) { AppWindow::SetFullScreen(fullScreen); }

void Platform::SetTargetFrameRate(int framesPerSecond) {
    // The platform default stands in for "no preference" (0 or less).
    frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kMaxFrameRate) : kDefaultFrameRate;
}
int Platform::TargetFrameRate() { return frameRate; }

// Zero, negative and NaN scales all fail the comparison and become 0.
void Platform::SetTimeScale(float scale) { timeScale = (scale > 0) ? scale : 0.0f; }
float Platform::TimeScale() { return timeScale; }

void Platform::KeepScreenAwake() {
    keepAwake = true;
    // Before SDL's video is up only the flag is kept.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}
bool Platform::IsScreenKeptAwake() { return keepAwake; }

// A desktop window has no orientation to fix.
void Platform::SetLandscape() {}
// The loop never pauses in the background; the flag is only kept.
void Platform::SetRunInBackground(bool run) { runInBackground = run; }
void Platform::Quit(std::string_view cause) { App::RequestQuit(cause); }

bool Platform::OpenUrl(const std::string& url) {
    const bool web = StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
    // c_str() would end at an embedded NUL, so the browser would get a shorter address than the
    // one checked here.
    if (!web || url.find('\0') != std::string::npos) {
        Log::Warning("link refused (only http and https open): " + url.substr(0, 200));
        return false;
    }
    const std::string browser = Settings::BrowserCommand();
    // Everything the child needs is made before fork; the URL is one argument, no shell.
    std::vector<char*> argv{const_cast<char*>(browser.c_str()), const_cast<char*>(url.c_str()), nullptr};
    // The pipe closes by itself when exec succeeds; a failed exec writes its error into it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Error(std::string("cannot start the browser: ") + std::strerror(errno));
        return false;
    }
    // True from here on means the browser program was started, not that it showed the page.
    const pid_t child = fork();
    if (child < 0) {
        Log::Error(std::string("cannot start the browser: ") + std::strerror(errno));
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the browser and is adopted by init, so nothing is left to reap.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            // Returns only on failure, so the lines after it run only when the browser did not
            // start.
            execvp(argv[0], argv.data());
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            // _exit skips the exit handlers and the stdio buffers that fork copied from the
            // parent.
            _exit(127);
        }
        // The child ends at once, which keeps the parent's wait short; code 1 reports that the
        // second fork failed.
        _exit(grandchild < 0 ? 1 : 0);
    }
    // The parent must drop its own write end, or the read below would never see the end of the
    // pipe.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got = 0;
    do {
        // Blocks until exec closes the last write end, giving 0 bytes, or until the grandchild
        // sends its errno.
        got = read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("cannot start the browser " + browser);
        return false;
    }
    if (got > 0) {
        Log::Error("cannot start the browser " + browser + ": " + std::strerror(execError));
        return false;
    }
    return true;
}

std::string Platform::ClipboardText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string result = text;
    // SDL allocated the text, so it goes back through SDL_free once copied.
    SDL_free(text);
    return result;
}

void Platform::SetClipboardText(const std::string& text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

void Platform::SetCurrentThreadName(const std::string& name) {
    threadName = name;
    // The system keeps 15 bytes of a thread's name.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    // Renaming the marked main thread also refreshes the shared copy; other threads leave it
    // alone.
    if (mainThreadKnown && pthread_equal(mainThread.load(), pthread_self())) {
        std::lock_guard<std::mutex> guard(mainNameLock);
        mainName = name;
    }
}

std::string Platform::CurrentThreadName() {
    if (!threadName.empty()) return threadName;
    // A thread that was not named through SetCurrentThreadName falls back to the system's name for
    // it.
    char buffer[32] = {};
    if (pthread_getname_np(pthread_self(), buffer, sizeof buffer) == 0) return buffer;
    return {};
}

// Must be called on the main thread itself, since both the handle and the name are taken from the
// caller.
void Platform::MarkMainThread() {
    mainThread = pthread_self();
    mainThreadKnown = true;
    std::lock_guard<std::mutex> guard(mainNameLock);
    mainName = CurrentThreadName();
}

std::string Platform::MainThreadName() {
    std::lock_guard<std::mutex> guard(mainNameLock);
    return mainName;
}

std::string Platform::PersistentDataPath() {
    const std::string path = Settings::DataDir();
    // A failure is only logged; the path is returned either way, so callers cannot tell from the
    // result.
    if (!MakeFolders(path)) Log::Error("cannot make the data folder " + path + ": " + std::strerror(errno));
    return path;
}

void Platform::Reset() {
    timeScale = 1.0f;
    frameRate = kDefaultFrameRate;
    keepAwake = false;
    runInBackground = true;
    AppWindow::Reset();
}

namespace {
// When the program was loaded, for systems that do not tell when the process started.
const std::chrono::steady_clock::time_point loadedAt = std::chrono::steady_clock::now();

// The process's start in clock ticks since boot, the 22nd field of /proc/self/stat (the command
// name, the 2nd, is in parentheses and may hold spaces); negative when it cannot be read.
double StartTicksSinceBoot() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The last parenthesis is the one to find, because the command name may itself contain some:
    // in "7 (a) b) S" the fields resume at S.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    // The first field after the name is the 3rd of the line, so counting starts at 3.
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22) return std::strtod(field.c_str(), nullptr);
    return -1;
}
}  // namespace

int64_t Platform::MillisSinceProcessStart() {
    const double ticks = StartTicksSinceBoot();
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now {};
    if (ticks >= 0 && perSecond > 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double sinceBoot = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
        // With 100 ticks a second, a start at tick 5000 is 50000 ms after boot; at 62000 ms since
        // boot the process is 12000 ms old.
        const double elapsed = sinceBoot - ticks * 1000.0 / static_cast<double>(perSecond);
        if (elapsed >= 0) return static_cast<int64_t>(elapsed);
    }
    // Used when the start cannot be read or lies ahead of the clock; it counts from loading,
    // slightly after the real start.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - loadedAt).count();
}

}  // namespace engine
