#pragma once
// The loop's drawing target: the game window, or a memory surface when there is no display
// (the dummy video driver). Lives while the loop runs; before that it only remembers the
// size the game asked for. Main thread only, but for the size, which any thread may read.
#include <memory>

#include "Engine/Render.h"

struct SDL_Window;

namespace engine {

class AppWindow {
public:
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
    // Back to the size a new run starts with (tests).
    static void Reset();
};

}  // namespace engine
