#pragma once
// The loop's drawing target: the game window, or a memory surface when there is no display
// (the dummy video driver). Lives while the loop runs; before that it only remembers the
// size the game asked for. Main thread only, but for the size, which any thread may read.
#include <memory>
#include <string>

#include "Engine/Render.h"

struct SDL_Window;

namespace engine {

class AppWindow {
public:
    // The size a window opens at when the game has neither configured nor asked one.
    static constexpr int kDefaultWidth = 800;
    static constexpr int kDefaultHeight = 600;

    // Before opening: the title, and the size the window opens at unless a size is asked
    // (Resize); fillDisplay opens it at the display's size instead (width × height when headless).
    static void Configure(const std::string& title, int width, int height, bool fillDisplay);
    // Opens the window (or the surface) at the size asked for so far; false, with a log line,
    // when it cannot be made. SDL's video must be up.
    static bool Open();
    static void Close();
    static bool IsOpen();
    static bool IsHeadless();
    static SDL_Window* Window();
    static Renderer* Target();

    static int Width();
    static int Height();
    // Size of the physical display; the window size when headless or closed.
    static int DisplayWidth();
    static int DisplayHeight();
    static void Resize(int width, int height, bool fullScreen);
    static void SetFullScreen(bool fullScreen);
    // Back to the engine's defaults: no title, kDefaultWidth × kDefaultHeight, nothing asked (tests).
    static void Reset();
};

}  // namespace engine
