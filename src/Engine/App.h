#pragma once
// The application callbacks the engine drives, and the loop that drives them.
//
// The loop: SDL events are gathered once per rendered frame (target 60 frames a second);
// fixed ticks run on a 20 ms period scaled by the time scale (0 stops them); then every
// gathered key event is delivered as a GUI event, followed by one repaint event.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class GuiEventType { Repaint, KeyDown, KeyUp, Other };

struct GuiEvent {
    GuiEventType type = GuiEventType::Other;
    // For KeyDown and KeyUp: the key's engine code (engine::keys in Engine/Input.h); 0 when the
    // key has none.
    int key = 0;
    // For KeyDown and KeyUp: Shift or Ctrl (left or right) held when this key went down or up.
    bool shift = false;
    bool ctrl = false;
};

class AppCallbacks {
public:
    virtual ~AppCallbacks() = default;
    virtual void OnStart() = 0;
    virtual void OnFixedTick() = 0;
    virtual void OnGuiEvent(const GuiEvent& event) = 0;
    virtual void OnQuit() = 0;
    // After each frame has been presented.
    virtual void OnPresented() {}
};

class App {
public:
    static constexpr int kFixedTickMillis = 20;

    // Opens the window (or the headless surface), calls OnStart, runs the loop until quit is
    // asked (window closed, SIGINT, SIGTERM, RequestQuit), then calls OnQuit. Returns the exit
    // status. maxFrames > 0 stops after that many frames (smoke runs).
    static int Run(AppCallbacks& callbacks, int64_t maxFrames = 0);
    // Asks the loop to end; the first cause given is kept for the log.
    static void RequestQuit(std::string_view cause);
    static bool IsQuitRequested();
    // Why the loop was asked to end: a termination signal (with its sender), the window closed, or
    // the cause given to RequestQuit; empty while nothing asked.
    static std::string QuitCause();

    // Queue input as if the platform had sent it, to be read in the next frame (tests and
    // tools; only while the loop runs). Key codes are SDL's; positions are top-down pixels.
    static void InjectKey(int sdlKeyCode, bool down, bool repeat = false);
    static void InjectPointer(int x, int y, bool down);
    static void InjectWheel(int notches);
};

}  // namespace engine
