#pragma once
// Platform services: screen, resolution, time scale, quitting, links, clipboard, threads.
#include <string>

namespace engine {

class Platform {
public:
    // Current screen size in pixels (the window's drawable size, or the headless surface).
    static int ScreenWidth();
    static int ScreenHeight();
    // Size of the physical display (for the phone formula); the window size when headless.
    static int DisplayWidth();
    static int DisplayHeight();
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetFullScreen(bool fullScreen);
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // 1 runs fixed ticks, 0 stops them; GUI events go on.
    static void SetTimeScale(float scale);
    static float TimeScale();
    static void KeepScreenAwake();
    static void SetLandscape();
    static void SetRunInBackground(bool run);
    static void Quit();
    // Opens an http or https link in the user's browser; anything else is refused (false).
    static bool OpenUrl(const std::string& url);
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    static void SetCurrentThreadName(const std::string& name);
    static std::string CurrentThreadName();
    static std::string PersistentDataPath();
};

}  // namespace engine
