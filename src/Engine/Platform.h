#pragma once
// Platform services: screen, resolution, time scale, quitting, links, clipboard, threads.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Platform {
public:
    // Current screen size in pixels (the window's drawable size, or the headless surface).
    static int ScreenWidth();
    static int ScreenHeight();
    // Size of the physical display (for the phone formula); the window size when headless.
    static int DisplayWidth();
    static int DisplayHeight();
    // Before the loop opens the window: its title and start size; fillDisplay starts it at the
    // display's size instead.
    static void ConfigureWindow(const std::string& title, int width, int height, bool fillDisplay);
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetFullScreen(bool fullScreen);
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // 1 runs fixed ticks, 0 stops them; GUI events go on.
    static void SetTimeScale(float scale);
    static float TimeScale();
    static void KeepScreenAwake();
    static bool IsScreenKeptAwake();
    static void SetLandscape();
    static void SetRunInBackground(bool run);
    // Ends the loop; the cause goes to the log with the quit.
    static void Quit(std::string_view cause);
    // Opens an http or https link in the user's browser; anything else is refused (false).
    static bool OpenUrl(const std::string& url);
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);
    static void SetCurrentThreadName(const std::string& name);
    static std::string CurrentThreadName();
    // The record store's folder (Settings::DataDir), made owner-only on first use.
    static std::string PersistentDataPath();
    // Milliseconds since this process was started by the system (since the program was loaded
    // where the system does not tell).
    static int64_t MillisSinceProcessStart();
    // Marks the calling thread as the main one (the loop does so as it starts).
    static void MarkMainThread();
    // The main thread's name as last set on it.
    static std::string MainThreadName();
    // Back to the start-up state: time scale 1, 60 frames a second (tests).
    static void Reset();
};

}  // namespace engine
