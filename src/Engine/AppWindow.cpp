/*
 * Keeps one process-wide drawing target, either an SDL window with its renderer or a memory
 * surface, chosen in Open by the video driver's name. Configure and Resize may come before Open
 * and then only record what it will use. Once a target exists, size changes go to it and
 * RefreshSize reads back the size it really got, which is what Width and Height report. Close
 * drops the target but keeps the recorded wishes, and Reset clears those too.
 */
#include "Engine/AppWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "Engine/Log.h"
#include "Engine/SdlRenderer.h"
#include "Engine/SoftwareRenderer.h"

namespace engine {

namespace {

constexpr int kMaxSide = 16384;

struct WindowState {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> windowRenderer;
    std::unique_ptr<SoftwareRenderer> surfaceRenderer;
    bool open = false;
    bool headless = false;
    bool fullScreen = false;
    // Set by an accepted Resize and cleared only by Reset, so an asked size outranks the
    // configured one even when the window is closed and opened again.
    bool sizeAsked = false;
    // What the game configured: the title and the start size.
    std::string title;
    int startWidth = AppWindow::kDefaultWidth;
    int startHeight = AppWindow::kDefaultHeight;
    bool fillDisplay = false;
    // Atomic because other threads may read the size while the main thread changes it; width and
    // height are still two separate loads, not one consistent pair.
    std::atomic<int> width{AppWindow::kDefaultWidth};
    std::atomic<int> height{AppWindow::kDefaultHeight};
};

WindowState& State() {
    static WindowState state;
    return state;
}

// Copies the target's real size into the shared one. A window reporting a zero side leaves the
// last good size in place, and with no target nothing changes.
void RefreshSize() {
    WindowState& s = State();
    if (s.window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(s.window, &w, &h);
        if (w > 0 && h > 0) {
            s.width = w;
            s.height = h;
        }
    } else if (s.surfaceRenderer) {
        s.width = s.surfaceRenderer->Width();
        s.height = s.surfaceRenderer->Height();
    }
}

// A size a window or surface may have; a refused one is logged, naming what it was for.
bool IsSizeAllowed(int width, int height, const char* what) {
    // Both bounds are inclusive: 1 and 16384 pass, 0 and 16385 do not.
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) return true;
    Log::Warning(std::string(what) + " " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return false;
}

}  // namespace

void AppWindow::Configure(const std::string& title, int width, int height, bool fillDisplay) {
    WindowState& s = State();
    // A refused size drops the whole call, so the title and the fill choice stay as they were too.
    if (!IsSizeAllowed(width, height, "window size")) return;
    s.title = title;
    s.startWidth = width;
    s.startHeight = height;
    s.fillDisplay = fillDisplay;
    // Lets Width and Height give the configured size before opening, without overriding an asked
    // size or that of an open target.
    if (!s.open && !s.sizeAsked) {
        s.width = width;
        s.height = height;
    }
}

bool AppWindow::Open() {
    WindowState& s = State();
    if (s.open) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    s.headless = driver && std::strcmp(driver, "dummy") == 0;
    if (!s.sizeAsked) {
        // The configured start size, or the display's size when the window is to fill it.
        s.width = s.startWidth;
        s.height = s.startHeight;
        SDL_DisplayMode mode;
        // The start size set above stands when the display cannot be queried.
        if (s.fillDisplay && !s.headless && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            s.width = mode.w;
            s.height = mode.h;
        }
    }
    if (s.headless) {
        try {
            s.surfaceRenderer = std::make_unique<SoftwareRenderer>(s.width.load(), s.height.load());
        } catch (const std::exception& e) {
            Log::Error(std::string("cannot make the drawing surface: ") + e.what());
            return false;
        }
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN;
        // Desktop full screen takes the display's size whatever width and height are passed, which
        // is one reason for the RefreshSize after opening.
        if (s.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                    flags);
        if (!s.window) {
            Log::Error(std::string("cannot open the game window: ") + SDL_GetError());
            return false;
        }
        s.windowRenderer = SdlRenderer::ForWindow(s.window);
        if (!s.windowRenderer) {
            // Without a renderer the window is useless; destroying it and clearing the pointer
            // lets a later Open start afresh.
            SDL_DestroyWindow(s.window);
            s.window = nullptr;
            return false;
        }
    }
    s.open = true;
    RefreshSize();
    return true;
}

void AppWindow::Close() {
    WindowState& s = State();
    // The renderer goes before the window it draws into. Every step accepts an absent target, so
    // closing twice, or after a failed Open, does no harm.
    s.windowRenderer.reset();
    s.surfaceRenderer.reset();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    s.open = false;
}

bool AppWindow::IsOpen() { return State().open; }
bool AppWindow::IsHeadless() { return State().headless; }
SDL_Window* AppWindow::Window() { return State().window; }

// Null while nothing is open. The pointer belongs to the state and dies with Close, so callers
// fetch it again rather than keep it.
Renderer* AppWindow::Target() {
    WindowState& s = State();
    if (s.windowRenderer) return s.windowRenderer.get();
    return s.surfaceRenderer.get();
}

int AppWindow::Width() { return State().width; }
int AppWindow::Height() { return State().height; }

int AppWindow::DisplayWidth() {
    SDL_DisplayMode mode;
    if (State().window && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0) return mode.w;
    return Width();
}

int AppWindow::DisplayHeight() {
    SDL_DisplayMode mode;
    if (State().window && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) return mode.h;
    return Height();
}

void AppWindow::Resize(int width, int height, bool fullScreen) {
    WindowState& s = State();
    if (!IsSizeAllowed(width, height, "resolution")) return;
    s.sizeAsked = true;
    s.fullScreen = fullScreen;
    s.width = width;
    s.height = height;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // The size is applied only when windowed, because desktop full screen keeps the display's
        // size.
        if (!fullScreen) SDL_SetWindowSize(s.window, width, height);
        RefreshSize();
    } else if (s.surfaceRenderer) {
        try {
            s.surfaceRenderer->Resize(width, height);
        } catch (const std::exception& e) {
            Log::Error(std::string("cannot resize the drawing surface: ") + e.what());
        }
        // Runs after a failure too, so the size noted above gives way to the one the surface
        // actually has.
        RefreshSize();
    }
}

void AppWindow::SetFullScreen(bool fullScreen) {
    WindowState& s = State();
    // Remembered even with no window, for Open to apply.
    s.fullScreen = fullScreen;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        RefreshSize();
    }
}

void AppWindow::Reset() {
    // Closing first means the defaults below are not set under a live target of another size.
    Close();
    WindowState& s = State();
    s.sizeAsked = false;
    s.fullScreen = false;
    s.title.clear();
    s.startWidth = kDefaultWidth;
    s.startHeight = kDefaultHeight;
    s.fillDisplay = false;
    s.width = kDefaultWidth;
    s.height = kDefaultHeight;
}

}  // namespace engine
