#include "Engine/AppWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

#include "Engine/Log.h"
#include "Engine/Settings.h"
#include "Engine/SdlRenderer.h"
#include "Engine/SoftwareRenderer.h"

namespace engine {

namespace {

constexpr int kPcWidth = 1336;
constexpr int kPcHeight = 768;
constexpr int kMaxSide = 16384;

struct WindowState {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> windowRenderer;
    std::unique_ptr<SoftwareRenderer> surfaceRenderer;
    bool open = false;
    bool headless = false;
    bool fullScreen = false;
    bool sizeAsked = false;
    std::atomic<int> width{kPcWidth};
    std::atomic<int> height{kPcHeight};
};

WindowState& State() {
    static WindowState state;
    return state;
}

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

}  // namespace

bool AppWindow::Open() {
    WindowState& s = State();
    if (s.open) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    s.headless = driver && std::strcmp(driver, "dummy") == 0;
    const bool phone = Settings::IsPhone();
    if (!s.sizeAsked) {
        // The PC window has a fixed size; the phone layout starts at the display's size and
        // is then sized by the game (W × 720).
        s.width = phone ? 1600 : kPcWidth;
        s.height = phone ? 720 : kPcHeight;
        SDL_DisplayMode mode;
        if (phone && !s.headless && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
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
        if (s.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        s.window = SDL_CreateWindow("Mây", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                    flags);
        if (!s.window) {
            Log::Error(std::string("cannot open the game window: ") + SDL_GetError());
            return false;
        }
        s.windowRenderer = SdlRenderer::ForWindow(s.window);
        if (!s.windowRenderer) {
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
    s.windowRenderer.reset();
    s.surfaceRenderer.reset();
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    s.open = false;
}

bool AppWindow::IsOpen() { return State().open; }
bool AppWindow::IsHeadless() { return State().headless; }
SDL_Window* AppWindow::Window() { return State().window; }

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
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Warning("resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    s.sizeAsked = true;
    s.fullScreen = fullScreen;
    s.width = width;
    s.height = height;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!fullScreen) SDL_SetWindowSize(s.window, width, height);
        RefreshSize();
    } else if (s.surfaceRenderer) {
        try {
            s.surfaceRenderer->Resize(width, height);
        } catch (const std::exception& e) {
            Log::Error(std::string("cannot resize the drawing surface: ") + e.what());
        }
        RefreshSize();
    }
}

void AppWindow::SetFullScreen(bool fullScreen) {
    WindowState& s = State();
    s.fullScreen = fullScreen;
    if (s.window) {
        SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        RefreshSize();
    }
}

void AppWindow::Reset() {
    Close();
    WindowState& s = State();
    s.sizeAsked = false;
    s.fullScreen = false;
    s.width = kPcWidth;
    s.height = kPcHeight;
}

}  // namespace engine
